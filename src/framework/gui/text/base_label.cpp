/*
 * Holds the positioning shared by laid-out labels: moves go through the subclass's `ChangeX` and
 * `ChangeY`, resizing obeys `allowResize`.
 */
#include "framework/gui/text/base_label.h"

#include "engine/gui/retained/rectangle_transform.h"

namespace QarnFramework {

QARN_CLASS(BaseLabel, Managed) {
    QARN_HOLDS(uiRect);
}

void BaseLabel::SetPosition(Vector2 position) {
    ChangeX(position.x - bounds.x);
    ChangeY(position.y - bounds.y);
}

void BaseLabel::SetSize(float width, float height) {
    if (allowResize) {
        bounds.width = width;
        bounds.height = height;
    }
}

void BaseLabel::SetHeight(float height) {
    if (allowResize) {
        bounds.height = height;
    }
}

void BaseLabel::CheckLabelBounds(Ref<BaseLabel> check) {
    if (!check) {
        return;
    }
    const Rect& other = check->bounds;
    // The left edge moves first and the right edge stays: x 10, width 20 against x 5, width 35
    // gives x 5, width 25, which the maximum below raises to 35.
    if (bounds.x > other.x) {
        bounds.width += bounds.x - other.x;
        bounds.x = other.x;
    }
    if (bounds.y > other.y) {
        bounds.height += bounds.y - other.y;
        bounds.y = other.y;
    }
    bounds.width = Math::Max(bounds.width, other.x - bounds.x + other.width);
    bounds.height = Math::Max(bounds.height, other.y - bounds.y + other.height);
}

void BaseLabel::MoveWidget(float x, float y) {
    if (uiRect) {
        // Bounds count y downwards, the anchored position upwards, hence the sign.
        uiRect->anchoredPosition += Vector2(x, -y);
    }
}

}  // namespace QarnFramework
