#include "framework/battle/core/battle_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BattleSettings, SINGLEBASE) {
    QARN_STORED_WITH(defaultActionCombo, Id(QarnDataType::ActionCombo));
    QARN_HOLDS(defendRate, counterChance, blockChance, escapeChance, experienceFactor, randomBattleFactor, battleRange,
               aiRange, moveAIRange, autoJoin, autoStartBattles, useRange, abilityCastTime, itemCastTime,
               defendCastTime, escapeCastTime, noneCastTime, gridMoveCastTime, lvlUp, cLvlUp, playerAdvantage,
               enemyAdvantage, battleMenu, initEvents, spawnEvents, turnStartEvents, turnEndEvents, customEvents,
               battleAnimations, autoAnimation);
    QARN_HOLDS(findGround, battleStatistics);
}

}  // namespace QarnFramework
