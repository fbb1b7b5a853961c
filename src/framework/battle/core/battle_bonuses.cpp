#include "framework/battle/core/battle_bonuses.h"

namespace QarnFramework {

QARN_CLASS(BattleBonuses, BaseData) {
    QARN_STORED(startSetter, startEffect, turnSetter, turnEffect, endSetter, endEffect, reviveAfterBattle, reviveSetter,
                reviveEffect);
}

QARN_CLASS(GroupAdvantage, BaseData) {
    QARN_STORED(firstMove, firstMoveRounds, setTimebar, timebar, firstPhase, firstPhaseRounds, status, effect);
}

QARN_CLASS(BattleAdvantage, BaseData) {
    QARN_STORED(enabled, blockEscape, chanceValue, playerGroupCondition, enemyGroupCondition);
}

}  // namespace QarnFramework
