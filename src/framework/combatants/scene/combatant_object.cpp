#include "framework/combatants/scene/combatant_object.h"

namespace QarnFramework {

QARN_CLASS(CombatantObject, Managed) {
    QARN_HOLDS(owner, battleSpot, combatantTriggers, componentData, modelInstance, combatantComponent, moveAIComponent,
               renderer, cursorInstance, customBattleSpot);
}

}  // namespace QarnFramework
