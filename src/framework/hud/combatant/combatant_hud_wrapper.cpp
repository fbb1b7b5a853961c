#include "framework/hud/combatant/combatant_hud_wrapper.h"

namespace QarnFramework {

QARN_CLASS(CombatantHUDWrapper, HUDWrapper) {
    QARN_HOLDS(combatant, beforeTargetChange, afterTargetChange);
}

}  // namespace QarnFramework
