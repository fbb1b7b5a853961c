#include "framework/battle/systems/active_time_battle.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ActiveTimeBattle, SequencedBattle) {
    QARN_STORED_WITH(timeFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(startFormulaID, Id(QarnDataType::Formula));
    QARN_STORED(initialValueTime, timeSkip, initialValueStart, menuBorder, actionBorder, maxTimebar, tickInterval,
                separateTicks, menuPause, menuPauseCastTime, choosingPause, choosingPauseCastTime, actionPause,
                actionPauseCastTime, multiChoice, useAllActions, useTimebarAction, battleMenuKeyEndsTurn, canAutoAttack,
                blockAutoAttackMenu, itemEndTurn, itemTimebarUse, defendEndTurn, defendTimebarUse, escapeEndTurn,
                escapeTimebarUse, noneEndTurn, noneTimebarUse, changeEndTurn, changeTimebarUse);
    QARN_STORED(gridMoveEndTurn, gridMoveTimebarUse);
    QARN_HOLDS(selectingCombatant, updateHUDHandler);
}

}  // namespace QarnFramework
