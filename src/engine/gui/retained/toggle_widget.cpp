/*
 * Holds an on or off state and keeps a check mark in step with it. Clicks and submits both go
 * through SetOn, which stores the value, updates the mark and then calls the listeners.
 */
#include "engine/gui/retained/toggle_widget.h"

#include "engine/gui/retained/listener_call.h"
#include "engine/gui/retained/widget.h"

namespace Engine {

QARN_CLASS(ToggleWidget, InteractiveWidget) {
    QARN_STORED(checkMark, onValueChanged, isOn);
    QARN_HOLDS(valueChanged);
    QARN_MEANS(checkMark, "The widget shown while the toggle is on and hidden while it is off.");
    QARN_MEANS(onValueChanged, "The methods called, with the new on or off, each time a click or submit flips it.");
    QARN_MEANS(isOn, "Whether the toggle starts on.");
}

void ToggleWidget::SetOn(bool value) {
    // The new value is stored before it is compared, so listeners already read it from IsOn(), and
    // setting the same value again calls nobody.
    if (std::exchange(isOn, value) != value) {
        ShowValue();
        ListenerCall::InvokeAll(onValueChanged, value);
        valueChanged(value);
    }
}

void ToggleWidget::Submit() {
    SetOn(!isOn);
}

void ToggleWidget::OnEnabled() {
    InteractiveWidget::OnEnabled();
    // Enabling shows the state without calling listeners, since the value has not changed.
    ShowValue();
}

void ToggleWidget::OnClick(Ref<PointerRecord> pointer) {
    if (Accepts(pointer)) {
        SetOn(!isOn);
    }
}

void ToggleWidget::ShowValue() {
    if (checkMark) {
        checkMark->SetEnabled(isOn);
    }
}

}  // namespace Engine
