#include "framework/battle/systems/system_records.h"

namespace QarnFramework {

QARN_CLASS(BattleSystemCheck, BaseData) {
    QARN_STORED(turnBased, activeTime, realTime, phase, gridBattles);
}

QARN_CLASS(ActionTimeSettings, BaseData) {
    QARN_STORED(useActionTime, keepUnusedTime, decreaseType, actionTime);
}

QARN_CLASS(ActionsPerTurnSettings, BaseData) {
    QARN_STORED(actionsPerTurn, addActionsPerTurn, defaultActionCostSetting, ownAbilityCost, defaultAbilityCostSetting,
                ownItemCost, defaultItemCostSetting, ownDefendCost, defendCostSetting, ownEscapeCost, escapeCostSetting,
                ownNoneCost, noneCostSetting, ownChangeMemberCost, changeMemberCostSetting, ownGridMoveCost,
                gridMoveCostSetting);
}

}  // namespace QarnFramework
