#include "framework/hud/combatant/combatant_hud_instances.h"

namespace QarnFramework {

QARN_CLASS(CombatantSingleHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings, individualCombatant);
}

QARN_CLASS(CombatantMultiHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings, boxList, combatants);
}

}  // namespace QarnFramework
