#include "framework/battle/arena/battle_areas.h"

namespace QarnFramework {

QARN_CLASS(RandomBattleArea, BaseConditionComponent) {
    QARN_STORED(battleComponentObject, setBCPos, setBCRot, useNearestArena, arenaRange, battleType, battleChance,
                checkInterval, ignoreHeightDistance, minMoveCheckDistance, minBattleDistance, maxBattleDistance,
                combatant, chance);
    QARN_HOLDS(battleComponent);
}

QARN_CLASS(RealTimeBattleArea, BaseConditionComponent) {
    QARN_HOLDS(colliderComponent, collider2DComponent);
}

}  // namespace QarnFramework
