/*
 * Gives widgets their shared parts: the rectangle they fill, the renderer that tints or culls
 * them, and the shadow and outline effects that say where extra copies go. The accessors look the
 * parts up on the widget's object, so the widget itself keeps no reference to them.
 */
#include "engine/gui/retained/widget.h"

#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"

namespace Engine {

QARN_CLASS(Widget, Component) {
    QARN_STORED(color, pointerTarget);
    QARN_MEANS(color,
               "The colour the widget is drawn in, multiplied by its `WidgetRenderer`'s tint and the canvas groups' "
               "alpha; its alpha also fades the widget's shadows.");
    QARN_MEANS(pointerTarget,
               "The pointer can hit, press and hover over the widget; off, the pointer goes through it to what lies "
               "beneath.");
}

Ref<RectangleTransform> Widget::Rectangle() const {
    return RectangleTransform::Of(Object());
}

Ref<WidgetRenderer> Widget::Renderer() const {
    return Object()->GetOrAddComponent<WidgetRenderer>();
}

void Widget::OnWake() {
    // Asking for the two parts is enough to add them, so their results are dropped. They are then
    // present from waking on.
    Rectangle();
    Renderer();
}

QARN_CLASS(ShadowEffect, Component) {
    QARN_STORED(color, distance);
    QARN_MEANS(color, "The colour of the copy of the widget drawn beneath it, faded by the widget's own alpha.");
    QARN_MEANS(distance,
               "How far the copy is moved from the widget, with y up; an outline draws it in all "
               "four diagonal directions.");
}

List<Vector2> ShadowEffect::Offsets() {
    return {distance};
}

QARN_CLASS(OutlineEffect, ShadowEffect) {}

List<Vector2> OutlineEffect::Offsets() {
    // The default distance (1, -1) gives (1, -1), (-1, 1), (1, 1) and (-1, -1), one copy towards
    // each corner.
    return {distance, -distance, Vector2(distance.x, -distance.y), Vector2(-distance.x, distance.y)};
}

}  // namespace Engine

namespace Engine {

QARN_CLASS(WidgetRenderer, Component) {
    QARN_STORED(color, culled);
    QARN_MEANS(color,
               "A tint over the widget's own `color` and its shadows; an interactive widget fades its target's tint "
               "between its states.");
    QARN_MEANS(culled, "The widget is neither drawn nor hit by the pointer; its children still are.");
}

}  // namespace Engine
