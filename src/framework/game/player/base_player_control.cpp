#include "framework/game/player/base_player_control.h"

namespace QarnFramework {

QARN_CLASS(BasePlayerControl, Component) {
    QARN_STORED(moveDead, useCharacterSpeed, runSpeed, gravity, speedSmoothing);
    QARN_HOLDS(combatant);
}

QARN_CLASS(NoPlayerControl, Component) {}

}  // namespace QarnFramework
