/*
 * Measures and places one row or column of contents in two passes. UpdateSizes finds the cell
 * size, sets the group's bounds and advances the caller's position, so that successive groups
 * stack up. UpdatePlacement must come after it, because it reads the cell size found there. With
 * align, a content takes up a whole cell along the line; without it, just its own size.
 */
#include "framework/gui/layouts/gui_layout_alignment.h"

namespace QarnFramework {

QARN_CLASS(GUILayoutBaseAlignment, Managed) {
    QARN_HOLDS(content);
}

QARN_CLASS(GUILayoutRowAlignment, GUILayoutBaseAlignment) {}

QARN_CLASS(GUILayoutColumnAlignment, GUILayoutBaseAlignment) {}

void GUILayoutBaseAlignment::UpdateSizes(Vector2 minimum, Vector2& /*position*/, Vector2 /*spacing*/, bool /*align*/) {
    // Starts from the minimum and not from the last result, so that a group can shrink again when
    // its contents do.
    cellSize = minimum;
    for (const auto& item : content) {
        const Rect size = item->Bounds();
        cellSize.x = std::max(cellSize.x, size.width);
        cellSize.y = std::max(cellSize.y, size.height);
    }
}

Vector2 GUILayoutBaseAlignment::ContentSum() {
    Vector2 sum;
    for (const auto& item : content) {
        sum = sum + item->Bounds().Size();
    }
    return sum;
}

void GUILayoutRowAlignment::UpdateSizes(Vector2 minimum, Vector2& position, Vector2 spacing, bool align) {
    GUILayoutBaseAlignment::UpdateSizes(minimum, position, spacing, align);
    const int count = Count();
    const float filled = align ? cellSize.x * count : ContentSum().x;
    // Spacing lies between contents only, hence count - 1: three cells 50 wide with a spacing of
    // 10 give 20 + 150 = 170.
    bounds = Rect(position.x, position.y, spacing.x * (count - 1) + filled, cellSize.y);
    position.y += spacing.y + cellSize.y;
}

void GUILayoutRowAlignment::UpdatePlacement(Vector2 position, Vector2 spacing, AnchorPoint anchor, bool align) {
    float x = position.x;
    for (const auto& item : content) {
        const Rect size = item->Bounds();
        // Without align there is no spare room along the row, so the anchor shifts a content only
        // up or down.
        const float inCell = align ? GUIHelper::GetXAnchor(cellSize.x - size.width, anchor) : 0;
        GUIBaseLayout::Place(*item, x + inCell, position.y + GUIHelper::GetYAnchor(cellSize.y - size.height, anchor));
        x += spacing.x + (align ? cellSize.x : size.width);
    }
}

void GUILayoutColumnAlignment::UpdateSizes(Vector2 minimum, Vector2& position, Vector2 spacing, bool align) {
    GUILayoutBaseAlignment::UpdateSizes(minimum, position, spacing, align);
    const int count = Count();
    const float filled = align ? cellSize.y * count : ContentSum().y;
    bounds = Rect(position.x, position.y, cellSize.x, spacing.y * (count - 1) + filled);
    // Columns stand side by side, so the next one starts to the right of this one.
    position.x += spacing.x + cellSize.x;
}

void GUILayoutColumnAlignment::UpdatePlacement(Vector2 position, Vector2 spacing, AnchorPoint anchor, bool align) {
    float y = position.y;
    for (const auto& item : content) {
        const Rect size = item->Bounds();
        const float inCell = align ? GUIHelper::GetYAnchor(cellSize.y - size.height, anchor) : 0;
        GUIBaseLayout::Place(*item, position.x + GUIHelper::GetXAnchor(cellSize.x - size.width, anchor), y + inCell);
        y += spacing.y + (align ? cellSize.y : size.height);
    }
}

}  // namespace QarnFramework
