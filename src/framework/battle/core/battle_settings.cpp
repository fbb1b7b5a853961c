#include "framework/battle/core/battle_settings.h"

#include "framework/core/data_type.h"
#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(BattleSettings, BaseSettings) {
    QARN_STORED_WITH(defaultActionCombo, Id(QarnDataType::ActionCombo));
    QARN_STORED(enemyCounter, enemyCounterType, playDamageAnim, playVictoryAnimation, clearCombatantLinksBattleEnd,
                autoClearDeadCombatantLinks, defendRate, counterChance, blockChance, escapeChance, experienceFactor,
                randomBattleFactor, useBattleRange, battleRange, useAIRange, aiRecheckTime, aiRange, useMoveAIRange,
                moveAIRange, autoJoin, autoStartBattles, useRange, abilityCastTime, itemCastTime, defendCastTime,
                escapeCastTime, noneCastTime, gridMoveCastTime, lvlUp, cLvlUp);
    QARN_STORED(playerAdvantage, enemyAdvantage, battleMenu, bmDrag, bmClick, bmClickCount, bmTooltip, initEvents,
                spawnEvents, turnStartEvents, turnEndEvents, customEvents, battleAnimations, autoAnimation, findGround,
                battleStatistics);
}

}  // namespace QarnFramework
