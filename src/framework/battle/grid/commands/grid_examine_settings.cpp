#include "framework/battle/grid/commands/grid_examine_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridExamineSettings, GridCommand) {
    QARN_STORED(allowCancel, blockActionUse, alwaysActive, alwaysActiveDuringTargetSelection, alwaysActiveDuringActions,
                alwaysActiveOnlyPlayerPhase, targetExamineCell, targetExamineCellCombatant, cellInfo, showMoveRange,
                moveRangeMaxEnemy, moveRangeMaxAlly, moveRangeAuto, moveRangeAudio, channelMoveRange, moveRangeVolume,
                showAttackRange, useCounterRange, attackRangeAuto, attackRangeAudio, channelAttackRange,
                attackRangeVolume, combatantInfoDisplay);
    QARN_STORED_WITH(moveRangeKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(attackRangeKeyID, Id(QarnDataType::InputKey));
    QARN_HOLDS(notify, path, useRangeCells);
}

}  // namespace QarnFramework
