#include "framework/combatants/effects/status_effect.h"

namespace QarnFramework {

QARN_CLASS(StatusEffect, Managed) {
    QARN_HOLDS(condition, castLocalVariables, castSelectedData, spawnedModels, setting, user, target, source);
}

}  // namespace QarnFramework
