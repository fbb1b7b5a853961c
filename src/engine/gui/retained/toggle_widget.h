#pragma once

#include "engine/gui/retained/interactive_widget.h"

namespace Engine {

class ToggleWidget : public InteractiveWidget, public virtual IClickReceiver {
    QARN_DECLARE(ToggleWidget);

public:
    /// Enabled while the toggle is on.
    Ref<Widget> checkMark;
    List<Ref<ListenerCall>> onValueChanged;

    bool IsOn() const { return isOn; }
    /// A change calls the listeners.
    void SetOn(bool value);
    Callback<void(bool)>& ValueChanged() { return valueChanged; }

    void Submit() override;
    void OnEnabled() override;
    void OnClick(Ref<PointerRecord> pointer) override;

private:
    void ShowValue();

    bool isOn = false;
    Callback<void(bool)> valueChanged;
};

}  // namespace Engine
