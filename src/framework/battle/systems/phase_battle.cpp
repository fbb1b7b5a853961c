#include "framework/battle/systems/phase_battle.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(PhaseBattle, ActionPointBattle) {
    QARN_STORED_WITH(phaseFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(combatantOrderFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(calculateSecondaryFormulaID, Id(QarnDataType::Formula));
    QARN_STORED(activeCommand, autoStartTurn, battleMenuKeyBack, combatantChoice, calculatePhase, initialValuePhase,
                sumValues, sorter, calculateCombatantOrder, initialValueCombatantOrder, calculateUseSecondaryCheck,
                initialValue2nd, combatantSorter, groupLeadersFirst);
    QARN_HOLDS(phaseOrder, currentFaction, phaseEvent, playerControlled);
}

}  // namespace QarnFramework
