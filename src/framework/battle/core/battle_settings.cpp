#include "framework/battle/core/battle_settings.h"

#include "framework/core/data_type.h"
#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(BattleSettings, BaseSettings) {
    QARN_STORED_WITH(defaultActionCombo, Id(QarnDataType::ActionCombo));
    QARN_HOLDS(defendRate, counterChance, blockChance, escapeChance, experienceFactor, randomBattleFactor, battleRange,
               aiRange, moveAIRange, autoJoin, autoStartBattles, useRange, abilityCastTime, itemCastTime,
               defendCastTime, escapeCastTime, noneCastTime, gridMoveCastTime, lvlUp, cLvlUp, playerAdvantage,
               enemyAdvantage, battleMenu, initEvents, spawnEvents, turnStartEvents, turnEndEvents, customEvents,
               battleAnimations, autoAnimation);
    QARN_HOLDS(findGround, battleStatistics);
    QARN_STORED(enemyCounter, enemyCounterType, playDamageAnim, playVictoryAnimation, clearCombatantLinksBattleEnd,
                autoClearDeadCombatantLinks, useBattleRange, useAIRange, aiRecheckTime, useMoveAIRange, bmDrag, bmClick,
                bmClickCount, bmTooltip);
}

}  // namespace QarnFramework
