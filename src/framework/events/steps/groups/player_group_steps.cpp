#include "framework/events/steps/groups/player_group_steps.h"

#include "framework/core/data/data_object.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeActiveGroupStep, InstantStep) {
    QARN_STORED(id);
}

QARN_CLASS(ChangeGroupSizeLimitStep, InstantStep) {
    QARN_STORED(groupSelection, simpleOperator, value);
}

QARN_CLASS(ChangeBattleSizeStep, InstantStep) {
    QARN_STORED(reset, simpleOperator, value);
}

QARN_CLASS(ChangeMaxBattleGroupStep, ChangeBattleSizeStep) {}

QARN_CLASS(ChangeMaxBattleReserveStep, ChangeBattleSizeStep) {}

QARN_CLASS(CheckGroupSizeLimitStep, ConditionStep) {
    QARN_STORED(groupSelection, check);
}

QARN_CLASS(CheckGroupStep, ConditionStep) {
    QARN_STORED(id, isActive);
}

QARN_CLASS(CheckMaxBattleGroupStep, ConditionStep) {
    QARN_STORED(includeChanges, check);
}

QARN_CLASS(CheckMaxBattleReserveStep, ConditionStep) {
    QARN_STORED(check);
}

QARN_CLASS(CreateGroupStep, InstantStep) {
    QARN_STORED(id);
}

QARN_CLASS(RemoveGroupStep, InstantStep) {
    QARN_STORED(id);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void CheckMaxBattleGroupStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
}

}  // namespace QarnFramework::Events::Steps
