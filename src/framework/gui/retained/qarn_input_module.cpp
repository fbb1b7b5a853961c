/*
 * Decides when the framework's pointer module should take over the input: on a held menu key, a
 * mouse move, a mouse press or a touch. OnFirstFrame looks up the two keys, UpdateModule shifts
 * the mouse position along, and ShouldActivate compares the last two positions.
 */
#include "framework/gui/retained/qarn_input_module.h"

#include "engine/gui/retained/pointer_event_system.h"
#include "engine/input/input.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(QarnInputModule, Engine::PointerInputModule) {
    QARN_HOLDS(accept, cancel);
}

namespace {

bool InputModuleKeyHeld(Ref<InputKey> key) {
    return key && key->GetButton();
}

}  // namespace

void QarnInputModule::OnFirstFrame() {
    // Without the framework both keys stay null, which InputModuleKeyHeld counts as not held, so
    // the mouse and touches still work.
    if (!Qarn::Initialized()) {
        return;
    }
    auto controls = Qarn::GameControls()->menuControls;
    accept = Qarn::InputKeys()->Get(controls->acceptKeyID);
    cancel = Qarn::InputKeys()->Get(controls->cancelKeyID);
}

void QarnInputModule::UpdateModule() {
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = Engine::Input::MousePosition().XY();
}

bool QarnInputModule::ShouldActivate() {
    if (!PointerInputModule::ShouldActivate()) {
        return false;
    }
    return InputModuleKeyHeld(accept) || InputModuleKeyHeld(cancel) ||
           (m_MousePosition - m_LastMousePosition).SquaredLength() > 0 || Engine::Input::MousePressed(0) ||
           AnyTouchDown();
}

void QarnInputModule::Activate() {
    UpdateModule();
    // Levelling the positions makes the module start with no movement: going from (10, 10) to (15,
    // 10) would otherwise leave a squared length of 25.
    m_LastMousePosition = m_MousePosition;
    PointerInputModule::Activate();
}

bool QarnInputModule::AnyTouchDown() const {
    using enum Engine::TouchPhase;
    return Engine::Input::Touches().Any([](const Engine::Touch& touch) {
        return touch.phase == Began || touch.phase == Moved || touch.phase == Stationary;
    });
}

}  // namespace QarnFramework
