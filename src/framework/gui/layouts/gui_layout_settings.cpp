/*
 * Declares the settings of each kind of layout, with a meaning for each field, and creates the
 * layouts from them. Each concrete settings class has a Create that pairs it with one layout class
 * and passes itself along with the bounds. The layout goes on reading these settings while it
 * works, with one exception: padding is taken off the bounds once, at construction, so a later
 * change of it does not reach a layout that already exists.
 */
#include "framework/gui/layouts/gui_layout_settings.h"

#include "framework/gui/layouts/gui_layouts.h"

namespace QarnFramework::UI {

// The layouts only hand these three on through their getters; the positions they work out do not
// depend on them.
QARN_CLASS(GUIBaseLayoutSettings, BaseTypeData) {
    QARN_STORED(useMove, moveTime, moveInterpolation);
    QARN_MEANS(useMove, "Boxes glide to their new places when the layout changes, instead of jumping.");
    QARN_MEANS(moveTime, "Seconds a box takes to glide to its place, with `useMove`.");
    QARN_MEANS(moveInterpolation, "The easing of the glide, with `useMove`.");
}

// With `useFixedOffset` on, `degree` has no effect. With it off, 180 degrees over five boxes leave
// 45 between neighbours, as both ends of the arc are taken, while 360 over four leave 90.
QARN_CLASS(GUICircleLayoutSettings, GUIBaseLayoutSettings) {
    QARN_STORED(anchor, padding, radius, degree, firstOffset, useFixedOffset, fixedOffset, contentAnchor, invert);
    QARN_MEANS(anchor, "Where in the layout's area the circle's centre lies.");
    QARN_MEANS(padding, "The margins of the layout's area (left, top, right, bottom).");
    QARN_MEANS(radius, "The circle's radius.");
    QARN_MEANS(degree, "How much of the circle, in degrees, the boxes spread over.");
    QARN_MEANS(firstOffset, "The angle in degrees of the first box, counted from the top of the circle.");
    QARN_MEANS(useFixedOffset, "The boxes stand `fixedOffset` degrees apart instead of spreading over `degree`.");
    QARN_MEANS(fixedOffset, "Degrees between two boxes, with `useFixedOffset`.");
    QARN_MEANS(contentAnchor, "Which point of a box stands on the circle.");
    QARN_MEANS(invert, "The boxes go round the circle the other way.");
}

// Has no Create of its own, so a layout comes only from the derived kinds. `fillCount` is the
// length of a group when boxes fill along it, but the number of groups when they are dealt out
// across them.
QARN_CLASS(GUIGroupLayoutSettings, GUIBaseLayoutSettings) {
    QARN_STORED(anchor, padding, spacing, filling, fillCount, invertHorizontal, invertVertical, contentAnchor);
    QARN_MEANS(anchor, "Where in the layout's area the group of boxes lies.");
    QARN_MEANS(padding, "The margins of the layout's area (left, top, right, bottom).");
    QARN_MEANS(spacing, "The space between boxes, across and down.");
    QARN_MEANS(filling, "Whether the boxes fill across first or down first.");
    QARN_MEANS(fillCount, "How many boxes a row or column takes before the next one starts.");
    QARN_MEANS(invertHorizontal, "The boxes are placed from right to left.");
    QARN_MEANS(invertVertical, "The boxes are placed from bottom to top.");
    QARN_MEANS(contentAnchor, "Where a smaller box sits within its cell.");
}

// The tallest and widest box are sought in the whole layout, not in one column, so that rows line
// up from column to column. If the tallest is 50 high, a box 20 high takes up 50 with
// `alignRowHeight`.
QARN_CLASS(GUIColumnLayoutSettings, GUIGroupLayoutSettings) {
    QARN_STORED(columnAlignment, alignRowHeight, alignColumnWidth);
    QARN_MEANS(columnAlignment, "How columns of different heights line up: at the top, the middle or the bottom.");
    QARN_MEANS(alignRowHeight, "Every box of a column takes the height of the tallest box.");
    QARN_MEANS(alignColumnWidth, "Every column takes the width of the widest box.");
}

// With `alignColumnWidth` off, boxes follow each other at their own widths; with `alignRowHeight`
// off, a row is as high as its own tallest box.
QARN_CLASS(GUIRowLayoutSettings, GUIGroupLayoutSettings) {
    QARN_STORED(rowAlignment, alignRowHeight, alignColumnWidth);
    QARN_MEANS(rowAlignment, "How rows of different widths line up: left, centred or right.");
    QARN_MEANS(alignRowHeight, "Every row takes the height of the tallest box.");
    QARN_MEANS(alignColumnWidth, "Every box of a row takes the width of the widest box.");
}

// Adds no field to those of the group. Here `filling` also decides whether the groups are rows or
// columns.
QARN_CLASS(GUIGridLayoutSettings, GUIGroupLayoutSettings) {}

// Without `alignSize`, `fillAnchor` acts only at right angles to the line: in a row it moves a low
// box up or down, never sideways.
QARN_CLASS(GUIListLayoutSettings, GUIBaseLayoutSettings) {
    QARN_STORED(anchor, padding, spacing, fill, fillAnchor, alignSize, invert);
    QARN_MEANS(anchor, "Where in the layout's area the list of boxes lies.");
    QARN_MEANS(padding, "The margins of the layout's area (left, top, right, bottom).");
    QARN_MEANS(spacing, "The space between two boxes.");
    QARN_MEANS(fill, "Whether the boxes follow each other across or down.");
    QARN_MEANS(fillAnchor, "Where a smaller box sits beside the largest.");
    QARN_MEANS(alignSize, "Every box takes as much room as the largest.");
    QARN_MEANS(invert, "The boxes are placed in the reverse order.");
}

// The offset runs from the `relativeTo` point of one box to the top-left corner of the next. With
// the middle centre, an offset of 5 after a box 40 wide starts the next one 25 further right.
QARN_CLASS(GUIOffsetLayoutSettings, GUIBaseLayoutSettings) {
    QARN_STORED(anchor, padding, offset, relativeTo, invert);
    QARN_MEANS(anchor, "Where in the layout's area the boxes lie.");
    QARN_MEANS(padding, "The margins of the layout's area (left, top, right, bottom).");
    QARN_MEANS(offset, "How far each box stands from the one before.");
    QARN_MEANS(relativeTo, "Which point of the box before `offset` is counted from.");
    QARN_MEANS(invert, "The boxes are placed in the reverse order.");
}

// Makes a new layout on each call and keeps no record of it, so the caller has to hold on to the
// result.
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
