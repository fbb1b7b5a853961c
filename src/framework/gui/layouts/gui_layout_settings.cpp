#include "framework/gui/layouts/gui_layout_settings.h"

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

}  // namespace QarnFramework::UI
