#include "framework/battle/systems/active_time_battle.h"

namespace QarnFramework {

QARN_CLASS(ActiveTimeBattle, SequencedBattle) {
    QARN_STORED_WITH(timeFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(startFormulaID, Id(QarnDataType::Formula));
}

}  // namespace QarnFramework
