#include "framework/battle/turns/combatant_battle.h"

namespace QarnFramework {

QARN_CLASS(CombatantBattle, Managed) {
    QARN_HOLDS(owner, battleMenu, combatantLinks, reuseBlock, removeTemporaryAbility, battleStateChangedHandler,
               battleStatistic, turnStateChangedHandler, turnValueChangedHandler, actionBarChangedHandler,
               simpleActionBarChangedHandler, actionTimeChangedHandler, delayTimeChangedHandler, lastTargets,
               attackedByCombatant, killedByCombatant, gridMoveRangeChangedHandler, simpleGridMoveRangeChangedHandler);
}

}  // namespace QarnFramework
