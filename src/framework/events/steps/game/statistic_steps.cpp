#include "framework/events/steps/game/statistic_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/events/kit/step_upgrades.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CheckStatisticStep, ConditionStep) {
    QARN_STORED(selection, check);
}

QARN_CLASS(ClearStatisticStep, InstantStep) {
    QARN_STORED(all, selection);
}

QARN_CLASS(CustomStatisticStep, InstantStep) {
    QARN_STORED(index, add);
}

QARN_CLASS(StatisticToVariableStep, InstantStep) {
    QARN_STORED(selection, variableOrigin, key, floatOperator);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void CheckStatisticStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventInteger(data, "check", "value");
}

void StatisticToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

}  // namespace QarnFramework::Events::Steps
