/*
 * Times the steps of a held menu axis against one stored deadline.
 */
#include "framework/gui/boxes/axis_repeat.h"

#include "engine/scene/time.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"

namespace QarnFramework {

void AxisRepeat::ReleaseIfResting(float horizontal, float vertical) {
    if (horizontal >= -kDeadZone && horizontal <= kDeadZone && vertical >= -kDeadZone && vertical <= kDeadZone) {
        holding = false;
    }
}

bool AxisRepeat::IsDue() const {
    return timeout < Engine::Time::RealNow();
}

void AxisRepeat::Arm() {
    auto controls = Qarn::GameControls();
    // `holding` is read before it is set, so the first step waits `cursorTimeout` and later ones
    // wait `cursorHoldTimeout`.
    timeout = Engine::Time::RealNow() + (holding ? controls->cursorHoldTimeout : controls->cursorTimeout);
    holding = true;
}

}  // namespace QarnFramework
