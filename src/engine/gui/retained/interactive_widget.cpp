/*
 * Turns pointer and selection events into hovered, pressed and selected flags, and those flags
 * into a colour on a target widget. The hover and press handlers leave the drawing to OnFrame,
 * which compares the colour the flags call for with the one being faded to and moves the fade
 * along. A press asks PointerEventSystem for the selection, whose notice comes back through
 * OnSelected and sets the flag.
 */
#include "engine/gui/retained/interactive_widget.h"

#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/widget.h"
#include "engine/scene/time.h"

namespace Engine {

QARN_CLASS(InteractiveWidget, Component) {
    QARN_STORED(interactable, transition, targetWidget, normalColor, hoverColor, pressedColor, selectedColor,
                disabledColor, fadeDuration);
    QARN_MEANS(interactable,
               "The widget takes clicks and selection and shows its state; off, it ignores them and shows "
               "`disabledColor`.");
    QARN_MEANS(transition,
               "How the widget shows its state: by tinting `targetWidget` with the state's colour, or not at all.");
    QARN_MEANS(targetWidget, "The widget whose colour shows the state; none, the one on this object.");
    QARN_MEANS(normalColor, "The colour while the widget is neither pointed at, pressed, selected nor disabled.");
    QARN_MEANS(hoverColor, "The colour while the pointer is over the widget.");
    QARN_MEANS(pressedColor, "The colour while the widget is held down.");
    QARN_MEANS(selectedColor, "The colour while the widget is selected and not pressed.");
    QARN_MEANS(disabledColor, "The colour while the widget, or a canvas group above it, does not allow interaction.");
    QARN_MEANS(fadeDuration, "The seconds, in real time, a change of state's colour takes to fade in; 0 at once.");
}

bool InteractiveWidget::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

Ref<Widget> InteractiveWidget::TargetWidget() const {
    return targetWidget ? targetWidget : GetComponent<Widget>();
}

void InteractiveWidget::Select() {
    if (auto system = PointerEventSystem::Current()) {
        system->Select(Object());
    }
}

void InteractiveWidget::ShowSelected(bool value) {
    selected = value;
    UpdateTint(0);
}

void InteractiveWidget::OnEnabled() {
    // Starts at the end of a fade, so a control that has just been enabled shows its state's
    // colour at once.
    fadeTo = StateColor();
    fadeProgress = 1;
    UpdateTint(0);
}

void InteractiveWidget::OnDisabled() {
    // Events go to enabled components, so an exit or release during the disabled time would be
    // missed and a flag left set would still tint the control afterwards.
    hovered = pressed = selected = false;
}

void InteractiveWidget::OnFrame() {
    UpdateTint(Time::UnscaledDelta());
}

void InteractiveWidget::OnPointerEnter(Ref<PointerRecord>) {
    hovered = true;
}

void InteractiveWidget::OnPointerExit(Ref<PointerRecord>) {
    hovered = false;
}

void InteractiveWidget::OnPointerDown(Ref<PointerRecord> pointer) {
    if (Accepts(pointer)) {
        pressed = true;
        Select();
    }
}

void InteractiveWidget::OnPointerUp(Ref<PointerRecord>) {
    pressed = false;
}

void InteractiveWidget::OnSelected() {
    ShowSelected(true);
}

void InteractiveWidget::OnDeselected() {
    ShowSelected(false);
}

bool InteractiveWidget::Accepts(Ref<PointerRecord> pointer) const {
    return pointer->button == PointerButton::Left && IsInteractable();
}

Color InteractiveWidget::StateColor() const {
    // The order settles overlaps: a control both selected and hovered shows `selectedColor`, and a
    // disabled one `disabledColor` even while held down.
    if (!interactable || !CanvasGroup::AllowsInteraction(Object())) {
        return disabledColor;
    }
    if (pressed) {
        return pressedColor;
    }
    if (selected) {
        return selectedColor;
    }
    return hovered ? hoverColor : normalColor;
}

void InteractiveWidget::UpdateTint(float seconds) {
    const auto target = transition == StateTransition::ColorTint ? TargetWidget() : nullptr;
    if (!target) {
        return;
    }
    if (const Color wanted = StateColor(); wanted != fadeTo) {
        // A change in mid-fade goes on from the blend now showing, so the colour does not jump:
        // half-way from 1 to 0.78, the new fade starts at 0.89.
        fadeFrom = Color::Lerp(fadeFrom, fadeTo, fadeProgress);
        fadeTo = wanted;
        fadeProgress = 0;
    }
    // With a duration of 0.1, a frame of 0.025 seconds adds 0.25; a duration of zero avoids the
    // division and ends the fade at once.
    fadeProgress = fadeDuration > 0 ? Math::Min(1.0f, fadeProgress + seconds / fadeDuration) : 1;
    target->Renderer()->color = Color::Lerp(fadeFrom, fadeTo, fadeProgress);
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
