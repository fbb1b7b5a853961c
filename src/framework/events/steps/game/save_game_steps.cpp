#include "framework/events/steps/game/save_game_steps.h"

#include "framework/battle/actions/battle_flow_events.h"
#include "framework/core/data/data_object.h"
#include "framework/events/core/game_event.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AutoLoadGameStep, EventEndingStep) {
    QARN_STORED(retry);
}

QARN_CLASS(AutoSaveGameStep, InstantStep) {
    QARN_STORED(retry);
}

QARN_CLASS(CallSaveLoadMenuStep, BaseEventStep) {
    QARN_STORED(savePoint, loadMenu);
}

QARN_CLASS(CanContinueStep, ConditionStep) {}

QARN_CLASS(CheckAutoSlotStep, ConditionStep) {
    QARN_STORED(check);
}

QARN_CLASS(ContinueStep, EventEndingStep) {}

QARN_CLASS(DeleteAutoSaveStep, InstantStep) {
    QARN_STORED(retry);
}

QARN_CLASS(DeleteSaveGameStep, InstantStep) {
    QARN_STORED(index, isAutoSave);
}

QARN_CLASS(HasAutoSaveGameStep, ConditionStep) {
    QARN_STORED(retry);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

namespace {

/// Saving and loading is for the events of the field and of a battle's start and end.
EventStepInfo SaveGameStepInfo(BaseEventStep& step) {
    return InFamily(step, "Game/Save Game",
                    {&GameEvent::classInfo, &BattleStartEvent::classInfo, &BattleEndEvent::classInfo});
}

}  // namespace

EventStepInfo AutoLoadGameStep::Info() {
    return SaveGameStepInfo(*this);
}

EventStepInfo AutoSaveGameStep::Info() {
    return SaveGameStepInfo(*this);
}

EventStepInfo CallSaveLoadMenuStep::Info() {
    return InFamily(*this, "Game/Save Game", {&GameEvent::classInfo});
}

EventStepInfo CanContinueStep::Info() {
    return SaveGameStepInfo(*this);
}

void CheckAutoSlotStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventInteger(data, "check", "slot");
}

EventStepInfo ContinueStep::Info() {
    return SaveGameStepInfo(*this);
}

EventStepInfo HasAutoSaveGameStep::Info() {
    return SaveGameStepInfo(*this);
}

}  // namespace QarnFramework::Events::Steps
