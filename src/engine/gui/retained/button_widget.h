#pragma once

#include "engine/gui/retained/interactive_widget.h"

namespace Engine {

class ButtonWidget : public InteractiveWidget, public virtual IClickReceiver {
    QARN_DECLARE(ButtonWidget);

public:
    List<Ref<ListenerCall>> onClick;

    Callback<void()>& Clicked() { return clicked; }
    /// Calls the listeners, whether or not the button may be used.
    void FireClick();

    void Submit() override;
    void OnClick(Ref<PointerRecord> pointer) override;

private:
    Callback<void()> clicked;
};

}  // namespace Engine
