#include "framework/battle/systems/sequenced_battle.h"

namespace QarnFramework {

QARN_CLASS(SequencedBattle, BaseBattle) {
    QARN_STORED(dynamicCombat, minTimeBetween, autoCallBattleMenu, battleMenuCancelCloses, battleMenuKeyCloses,
                selectingControlMap, actionTime);
}

QARN_CLASS(ActionPointBattle, SequencedBattle) {
    QARN_STORED(actionsPerTurn);
    QARN_HOLDS(selectingCombatant, performedOrder);
}

}  // namespace QarnFramework
