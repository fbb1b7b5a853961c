#include "framework/combatants/scene/combatant_despawner.h"

namespace QarnFramework {

QARN_CLASS(CombatantDespawner, Component) {
    QARN_STORED(settings, serialize_settings);
    QARN_HOLDS(combatants, despawnedCombatants, time);
}

QARN_CLASS(CombatantDespawner::Settings, BaseData) {
    QARN_STORED(despawnAllies, despawnEnemies, checkDistance, range, respawn, useDestroyRange, destroyRange, afterTime,
                resetTime, time);
}

}  // namespace QarnFramework
