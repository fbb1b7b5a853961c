/*
 * Turns a nine-way anchor or a text alignment into an offset within a size. The anchor is split
 * into a column and a row, and each axis then takes none, half or all of its length. The rectangle
 * methods add that offset to the corner or subtract it again.
 */
#include "framework/core/helpers/gui_helper.h"

namespace QarnFramework {

namespace {

/// The column of an anchor, 0 to 2 from the left, and its row, 0 to 2 from the top; -1 for a value that is no anchor.
int ColumnOf(AnchorPoint anchor) {
    const int value = static_cast<int>(anchor);
    // Anchors are numbered row by row, so 5 is column 2 and row 1: in a size of 100 by 60 its
    // offset is (100, 30).
    return value >= 0 && value <= 8 ? value % 3 : -1;
}

int RowOf(AnchorPoint anchor) {
    const int value = static_cast<int>(anchor);
    return value >= 0 && value <= 8 ? value / 3 : -1;
}

float Share(float size, int third) {
    // Anything but 1 or 2 gives 0, including the -1 of an invalid anchor.
    return third == 1 ? size / 2 : third == 2 ? size : 0;
}

}  // namespace

float GUIHelper::GetXAnchor(float width, AnchorPoint anchor) {
    return Share(width, ColumnOf(anchor));
}

float GUIHelper::GetYAnchor(float height, AnchorPoint anchor) {
    return Share(height, RowOf(anchor));
}

Vector2 GUIHelper::GetVector2Anchor(Vector2 size, AnchorPoint anchor) {
    return {GetXAnchor(size.x, anchor), GetYAnchor(size.y, anchor)};
}

float GUIHelper::GetAlignment(float width, HorizontalTextAlignment alignment) {
    return Share(width, static_cast<int>(alignment));
}

float GUIHelper::GetAlignment(float height, VerticalTextAlignment alignment) {
    return Share(height, static_cast<int>(alignment));
}

Vector2 GUIHelper::GetRectAnchor(Rect rect, AnchorPoint anchor) {
    // An invalid anchor gives the zero vector here, not the rectangle's own corner.
    if (ColumnOf(anchor) < 0) {
        return Vector2::Zero();
    }
    return {rect.x + GetXAnchor(rect.width, anchor), rect.y + GetYAnchor(rect.height, anchor)};
}

void GUIHelper::GetRectAnchor(Rect& rect, float width, float height, AnchorPoint anchor) {
    rect.x += GetXAnchor(width, anchor);
    rect.y += GetYAnchor(height, anchor);
}

void GUIHelper::GetRectAnchorReverse(Rect& rect, float width, float height, AnchorPoint anchor) {
    rect.x -= GetXAnchor(width, anchor);
    rect.y -= GetYAnchor(height, anchor);
}

}  // namespace QarnFramework
