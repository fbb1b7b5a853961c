#include "engine/gui/retained/widget.h"

#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"

namespace Engine {

QARN_CLASS(Widget, Component) {
    QARN_STORED(color, pointerTarget);
}

Ref<RectangleTransform> Widget::Rectangle() const {
    return RectangleTransform::Of(Object());
}

Ref<WidgetRenderer> Widget::Renderer() const {
    return Object()->GetOrAddComponent<WidgetRenderer>();
}

void Widget::OnWake() {
    Rectangle();
    Renderer();
}

QARN_CLASS(ShadowEffect, Component) {
    QARN_STORED(color, distance);
}

List<Vector2> ShadowEffect::Offsets() {
    return {distance};
}

QARN_CLASS(OutlineEffect, ShadowEffect) {}

List<Vector2> OutlineEffect::Offsets() {
    return {distance, -distance, Vector2(distance.x, -distance.y), Vector2(-distance.x, distance.y)};
}

}  // namespace Engine

namespace Engine {

QARN_CLASS(WidgetRenderer, Component) {
    QARN_STORED(color, culled);
}

}  // namespace Engine
