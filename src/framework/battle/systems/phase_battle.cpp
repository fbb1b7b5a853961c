#include "framework/battle/systems/phase_battle.h"

namespace QarnFramework {

QARN_CLASS(PhaseBattle, ActionPointBattle) {
    QARN_STORED_WITH(phaseFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(combatantOrderFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(calculateSecondaryFormulaID, Id(QarnDataType::Formula));
}

}  // namespace QarnFramework
