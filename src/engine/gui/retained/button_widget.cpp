/*
 * Runs a button's click: pointer clicks must pass `Accepts`, submits go straight on, and both end
 * in `FireClick`, which calls the stored listeners before the callback that code has set.
 */
#include "engine/gui/retained/button_widget.h"

#include "engine/gui/retained/listener_call.h"

namespace Engine {

QARN_CLASS(ButtonWidget, InteractiveWidget) {
    QARN_STORED(onClick);
    QARN_HOLDS(clicked);
    QARN_MEANS(onClick, "The methods called, in order, when the button is clicked or submitted.");
}

void ButtonWidget::FireClick() {
    ListenerCall::InvokeAll(onClick);
    clicked();
}

void ButtonWidget::Submit() {
    FireClick();
}

void ButtonWidget::OnClick(Ref<PointerRecord> pointer) {
    if (Accepts(pointer)) {
        FireClick();
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
