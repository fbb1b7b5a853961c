#include "framework/combatants/scene/combatant_spawner.h"

namespace QarnFramework {

QARN_CLASS(CombatantSpawner, BaseBattleComponent) {
    QARN_STORED(repeatCheckSpawn, repeatCheckTime, useAppearingChance, appearingChance, appearingChanceFailSetID,
                layerMask, spawnRandom, useChanceSelection, respawnRandom, roundSpawnPosition, rememberCombatants,
                destroySpawned, spawnerID, spawnAtPosition, spawnPoint, battleComponentObject, setBCPos, setBCRot,
                useNearestArena, arenaRange, battleType, combatant, combatantChance, quantity, randomRotation, setScale,
                scale, spawnAll, respawn, respawnTime);
    QARN_STORED(despawn, despawnTime, blockMoveAI, ownMoveAI, moveAIID, randomWaypointOrder, waypoints);
    QARN_HOLDS(colliderComponent, collider2DComponent, spawned);
}

}  // namespace QarnFramework
