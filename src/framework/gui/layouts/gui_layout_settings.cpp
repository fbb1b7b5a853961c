#include "framework/gui/layouts/gui_layout_settings.h"

#include "framework/gui/layouts/gui_layouts.h"

namespace QarnFramework::UI {

QARN_CLASS(GUIBaseLayoutSettings, BaseTypeData) {
    QARN_STORED(useMove, moveTime, moveInterpolation);
}

QARN_CLASS(GUICircleLayoutSettings, GUIBaseLayoutSettings) {
    QARN_STORED(anchor, padding, radius, degree, firstOffset, useFixedOffset, fixedOffset, contentAnchor, invert);
}

QARN_CLASS(GUIGroupLayoutSettings, GUIBaseLayoutSettings) {
    QARN_STORED(anchor, padding, spacing, filling, fillCount, invertHorizontal, invertVertical, contentAnchor);
}

QARN_CLASS(GUIColumnLayoutSettings, GUIGroupLayoutSettings) {
    QARN_STORED(columnAlignment, alignRowHeight, alignColumnWidth);
}

QARN_CLASS(GUIRowLayoutSettings, GUIGroupLayoutSettings) {
    QARN_STORED(rowAlignment, alignRowHeight, alignColumnWidth);
}

QARN_CLASS(GUIGridLayoutSettings, GUIGroupLayoutSettings) {}

QARN_CLASS(GUIListLayoutSettings, GUIBaseLayoutSettings) {
    QARN_STORED(anchor, padding, spacing, fill, fillAnchor, alignSize, invert);
}

QARN_CLASS(GUIOffsetLayoutSettings, GUIBaseLayoutSettings) {
    QARN_STORED(anchor, padding, offset, relativeTo, invert);
}

Ref<GUIBaseLayout> GUICircleLayoutSettings::Create(Rect bounds) {
    return Make<GUICircleLayout>(this, bounds);
}

Ref<GUIBaseLayout> GUIColumnLayoutSettings::Create(Rect bounds) {
    return Make<GUIColumnLayout>(this, bounds);
}

Ref<GUIBaseLayout> GUIRowLayoutSettings::Create(Rect bounds) {
    return Make<GUIRowLayout>(this, bounds);
}

Ref<GUIBaseLayout> GUIGridLayoutSettings::Create(Rect bounds) {
    return Make<GUIGridLayout>(this, bounds);
}

Ref<GUIBaseLayout> GUIListLayoutSettings::Create(Rect bounds) {
    return Make<GUIListLayout>(this, bounds);
}

Ref<GUIBaseLayout> GUIOffsetLayoutSettings::Create(Rect bounds) {
    return Make<GUIOffsetLayout>(this, bounds);
}

}  // namespace QarnFramework::UI
