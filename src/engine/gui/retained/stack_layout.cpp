/*
 * Restacks the active children from the top at each frame's end, reading their heights from
 * `sizeDelta`, then fits its own height to them.
 */
#include "engine/gui/retained/stack_layout.h"

#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"

namespace Engine {

QARN_CLASS(StackLayout, Component) {
    QARN_STORED(spacing);
    QARN_MEANS(spacing,
               "The gap between two shown children, stacked from the top at full width; the object grows or shrinks "
               "to hold them.");
}

void StackLayout::OnFrameEnd() {
    float top = 0;
    for (auto child : GetTransform()->Children()) {
        const auto row = child->GetComponent<RectangleTransform>();
        if (row && child->Object()->IsActiveSelf()) {
            row->AnchorAt({0, 1});
            row->anchorMax.x = 1;
            row->anchoredPosition = Vector2(0, -top);
            row->sizeDelta.x = 0;
            top += row->sizeDelta.y + spacing;
        }
    }
    const auto own = RectangleTransform::Of(Object());
    // Adding the difference works with stretched anchors too. Rows of 30 and 20 with a spacing of
    // 5 give 60 - 5 = 55; no rows give 0.
    own->sizeDelta.y += Math::Max(0.0f, top - spacing) - own->Size().y;
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
