#include "framework/combatants/effects/combatant_effects.h"

namespace QarnFramework {

QARN_CLASS(CombatantEffects, Managed) {
    QARN_HOLDS(owner, effect, changedHandler, addedHandler, removedHandler);
}

}  // namespace QarnFramework
