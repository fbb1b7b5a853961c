#include "framework/battle/arena/battle_component.h"

namespace QarnFramework {

QARN_CLASS(BattleComponent, BaseBattleComponent) {
    QARN_STORED(battleType, canEscape, setLooks, keepAtCenter, useAppearingChance, appearingChance,
                appearingChanceFailSetID, gridUseType, gridObject, allGroups, useFactionGroups, useChanceSelection,
                noBattleSetID, combatant, combatantChance, useCombatantPositionSpots, ownSpots, playerSpot,
                playerSpotPA, playerSpotEA, allySpot, allySpotPA, allySpotEA, enemySpot, enemySpotPA, enemySpotEA,
                enablePA, overridePAChance, paChance, enableEA);
    QARN_STORED(overrideEAChance, eaChance, itemGains, useDefaultStart, startEventAsset, useDefaultEnd,
                victoryEventAsset, escapeEventAsset, defeatEventAsset, leaveArenaEventAsset, useDefaultAutoJoin,
                autoJoin);
    QARN_HOLDS(startEvent, endEvent, initialCamParent, starter, playerSpotList, allySpotList, enemySpotList, startGroup,
               joined);
}

}  // namespace QarnFramework
