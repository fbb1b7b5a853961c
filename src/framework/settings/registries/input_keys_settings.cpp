/*
 * Updates the input keys and clears their state on request. `Tick` takes all keys through two
 * passes and then lets the drag handler check its cancel key. The two resets differ in reach: one
 * touches only keys with HUD axis input, the other ends drags and touches as well and resets every
 * key.
 */
#include "framework/settings/registries/input_keys_settings.h"

#include "engine/input/input.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/touch_control.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/pointer/drag_handler.h"

namespace QarnFramework {

QARN_CLASS(InputKeysSettings, Registry<InputKey>) {}

InputKeysSettings::InputKeysSettings()
    : Registry({.file = "inputKeys",
                .label = "InputKey",
                .defaults = {"None", "Horizontal", "Vertical", "Accept", "Cancel"}}) {}

// Builds the same five names, in the same order, as `.defaults` in the constructor, but with key
// codes and handling: the two axes use `Hold`, "Accept" and "Cancel" use `Down`.
void InputKeysSettings::AddDefaultEntries() {
    data.Add(Make<InputKey>("None"));
    data.Add(Make<InputKey>("Horizontal", KeyCode::Right, KeyCode::Left, InputHandling::Hold));
    data.Add(Make<InputKey>("Vertical", KeyCode::Up, KeyCode::Down, InputHandling::Hold));
    data.Add(Make<InputKey>("Accept", KeyCode::Return, KeyCode::None, InputHandling::Down));
    data.Add(Make<InputKey>("Cancel", KeyCode::RightControl, KeyCode::None, InputHandling::Down));
}

void InputKeysSettings::Tick() {
    for (auto key : data) {
        key->Tick();
    }
    // Combined keys read the others only once all of them have this frame's input.
    for (auto key : data) {
        key->TickCollection();
    }
    if (auto gui = Qarn::GUI()) {
        gui->Drag()->CheckCancelDragKey();
    }
}

void InputKeysSettings::ResetAxisHUD() {
    for (auto key : data) {
        if (key->AxisHUD() != 0) {
            key->ResetInput();
        }
    }
}

void InputKeysSettings::ResetInputAxes(bool resetEngineInputs) {
    if (auto gui = Qarn::GUI()) {
        gui->Drag()->CancelDrag();
    }
    // The engine's own axes are cleared only on request; the framework's keys are reset either
    // way.
    if (resetEngineInputs) {
        Input::ResetAxes();
    }
    if (auto control = Qarn::Control()) {
        control->Touch()->Clear();
    }
    for (auto key : data) {
        key->ResetInput();
    }
}

}  // namespace QarnFramework
