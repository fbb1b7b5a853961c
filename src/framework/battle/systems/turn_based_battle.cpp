#include "framework/battle/systems/turn_based_battle.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TurnBasedBattle, ActionPointBattle) {
    QARN_STORED_WITH(turnFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(turnSecondaryFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(turnOrderSelectingInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(turnOrderNoneInfo, Per(QarnDataType::Language));
    QARN_STORED(mode, autoStartTurn, initialValueTurn, invertTurnOrder, turnUseSecondaryCheck, initialValue2nd,
                groupLeadersFirst, battleMenuKeyEndsTurn, canAutoAttack, blockAutoAttackMenu, turnOrderCounter);
    QARN_HOLDS(turnOrder, updateHUDHandler);
}

QARN_CLASS(TurnBasedOrderChanges, BaseData) {
    QARN_STORED(removeTurnOrder, changeOrder, changeValue, changeRounding);
}

}  // namespace QarnFramework
