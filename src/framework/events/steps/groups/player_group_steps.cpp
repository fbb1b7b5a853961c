#include "framework/events/steps/groups/player_group_steps.h"

#include "framework/battle/core/battle.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/value_helper.h"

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

void CheckMaxBattleGroupStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
}

void ChangeActiveGroupStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Game()->PlayerHandler()->SetActiveGroup(id);
}

void ChangeGroupSizeLimitStep::Apply(Ref<BaseEvent> event) {
    auto group = groupSelection->GetGroup(event);
    int limit = group->SizeLimit();
    ValueHelper::UseSimpleOperator(limit, ToInt(value->GetValue(event)), simpleOperator);
    group->SetSizeLimit(limit);
}

void ChangeBattleSizeStep::Apply(Ref<BaseEvent> event) {
    if (reset) {
        SetSize(InitialSize());
        return;
    }
    int size = CurrentSize();
    ValueHelper::UseSimpleOperator(size, ToInt(value->GetValue(event)), simpleOperator);
    SetSize(size);
}

int ChangeMaxBattleGroupStep::CurrentSize() {
    return Qarn::Battle()->PlayerMaxBattleGroupSize();
}

int ChangeMaxBattleGroupStep::InitialSize() {
    return Qarn::GameSettings()->playerGroup->maxBattleGroup;
}

void ChangeMaxBattleGroupStep::SetSize(int size) {
    Qarn::Battle()->SetPlayerMaxBattleGroupSize(size);
}

int ChangeMaxBattleReserveStep::CurrentSize() {
    return Qarn::Battle()->PlayerMaxBattleReserveSize();
}

int ChangeMaxBattleReserveStep::InitialSize() {
    return Qarn::GameSettings()->playerGroup->maxBattleReserve;
}

void ChangeMaxBattleReserveStep::SetSize(int size) {
    Qarn::Battle()->SetPlayerMaxBattleReserveSize(size);
}

bool CheckGroupSizeLimitStep::Holds(Ref<BaseEvent> event) {
    return check->Check(groupSelection->GetGroup(event)->SizeLimit(), event);
}

bool CheckGroupStep::Holds(Ref<BaseEvent> /*event*/) {
    auto players = Qarn::Game()->PlayerHandler();
    return isActive ? players->IsActiveGroup(id) : players->GroupExists(id);
}

bool CheckMaxBattleGroupStep::Holds(Ref<BaseEvent> event) {
    const int size =
        includeChanges ? Qarn::Game()->ActiveGroup()->MaxBattleSize() : Qarn::Battle()->PlayerMaxBattleGroupSize();
    return check->Check(size, event);
}

bool CheckMaxBattleReserveStep::Holds(Ref<BaseEvent> event) {
    return check->Check(Qarn::Battle()->PlayerMaxBattleReserveSize(), event);
}

void CreateGroupStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Game()->PlayerHandler()->AddGroup(id);
}

void RemoveGroupStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Game()->PlayerHandler()->RemoveGroup(id);
}

}  // namespace QarnFramework::Events::Steps
