#include "framework/combatants/scene/spawn_origin.h"

namespace QarnFramework {

QARN_CLASS(SpawnerData, Managed) {
    QARN_HOLDS(spawner, groups);
}

QARN_CLASS(SpawnOrigin, Managed) {
    QARN_HOLDS(group, spawner);
}

}  // namespace QarnFramework
