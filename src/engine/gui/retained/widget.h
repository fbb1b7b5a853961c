#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// The tint of the widget on the same object, which others may change without touching the widget's own colour.
class WidgetRenderer : public Component {
    QARN_DECLARE(WidgetRenderer);

public:
    Color color = Color::White();
    /// A culled widget is neither drawn nor hit.
    bool culled = false;
};

/// Something that fills its object's rectangle with a picture or a text. An object has one at most.
class Widget : public Component {
    QARN_DECLARE(Widget);

public:
    Color color = Color::White();
    bool pointerTarget = true;

    /// Both are added when the object lacks them.
    Ref<RectangleTransform> Rectangle() const;
    Ref<WidgetRenderer> Renderer() const;

    /// Draws in one colour; the painter's coordinates and `area` have y down.
    virtual void Paint(const Painter& painter, const Rect& area, const Color& paint) = 0;

    void OnWake() override;
};

/// Draws the object's widget once more, beneath it.
class ShadowEffect : public Component {
    QARN_DECLARE(ShadowEffect);

public:
    Color color = Color(0, 0, 0, 0.5f);
    /// With y up.
    Vector2 distance = Vector2(1, -1);

    /// Where the copies go.
    virtual List<Vector2> Offsets();
};

/// A shadow in all four diagonal directions.
class OutlineEffect : public ShadowEffect {
    QARN_DECLARE(OutlineEffect);

public:
    List<Vector2> Offsets() override;
};

}  // namespace Engine
