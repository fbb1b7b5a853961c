#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/retained/pointer_events.h"

namespace Engine {

enum class StateTransition : int { None, ColorTint };

/// A control of the retained interface: it can be hovered, pressed and selected, and shows that by tinting a widget.
class InteractiveWidget : public Component,
                          public virtual IHoverReceiver,
                          public virtual IPressReceiver,
                          public virtual ISelectReceiver {
    QARN_DECLARE(InteractiveWidget);

public:
    bool interactable = true;
    StateTransition transition = StateTransition::ColorTint;
    /// None takes the widget on the same object.
    Ref<Widget> targetWidget;
    Color normalColor = Color::White();
    Color hoverColor = Color(0.96f, 0.96f, 0.96f);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f);
    Color selectedColor = Color(0.96f, 0.96f, 0.96f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    /// In unscaled seconds.
    float fadeDuration = 0.1f;

    /// Counts the canvas groups above it too.
    bool IsInteractable() const;
    Ref<Widget> TargetWidget() const;

    /// Makes the object the event system's selected one.
    void Select();
    /// Only the look: the event system is not told. The tint is written anew even when the state stays.
    void ShowSelected(bool value);
    bool ShowsSelected() const { return selected; }

    /// The return key, and an arrow key with y up, while selected. A step that is not taken moves the selection.
    virtual void Submit() {}
    virtual bool Step(Vector2) { return false; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnPointerEnter(Ref<PointerRecord> pointer) override;
    void OnPointerExit(Ref<PointerRecord> pointer) override;
    void OnPointerDown(Ref<PointerRecord> pointer) override;
    void OnPointerUp(Ref<PointerRecord> pointer) override;
    void OnSelected() override;
    void OnDeselected() override;

protected:
    /// Whether this is the left button or a finger, and the control may be used.
    bool Accepts(Ref<PointerRecord> pointer) const;

private:
    Color StateColor() const;
    void UpdateTint(float seconds);

    Color fadeFrom;
    Color fadeTo;
    float fadeProgress = 1;
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
};

}  // namespace Engine
