#include "framework/combatants/core/combatant_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantHandler, Managed) {
    QARN_HOLDS(combatants, groups, groupCount, locked, changedHandler, addedHandler, removedHandler,
               inBattleCombatants);
}

}  // namespace QarnFramework
