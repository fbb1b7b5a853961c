#include "framework/battle/systems/turn_based_battle.h"

namespace QarnFramework {

QARN_CLASS(TurnBasedBattle, ActionPointBattle) {
    QARN_STORED_WITH(turnFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(turnSecondaryFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(turnOrderSelectingInfo, Per(QarnDataType::Language));
    QARN_STORED_WITH(turnOrderNoneInfo, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
