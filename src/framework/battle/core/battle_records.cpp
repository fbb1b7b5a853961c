#include "framework/battle/core/battle_records.h"

namespace QarnFramework {

QARN_CLASS(BattleMenuSelection, BaseData) {
    QARN_STORED_WITH(defaultMenu, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(turnBasedMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(activeTimeMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(realTimeMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(phaseMenuID, Id(QarnDataType::BattleMenu));
}

QARN_CLASS(StealContent, BaseData) {
    QARN_STORED_WITH(stealItemID, IdBy("stealItemType"));
}

}  // namespace QarnFramework
