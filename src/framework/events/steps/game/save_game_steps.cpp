#include "framework/events/steps/game/save_game_steps.h"

#include "framework/battle/actions/battle_flow_events.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/game_event.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"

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

namespace {

/// The retry save game when asked for, else the auto save of the slot in use.
int SaveGameStepSlot(bool retry) {
    return retry ? SaveGameHandler::RETRY_INDEX : SaveGameHandler::AUTOSAVE_INDEX - Qarn::Game()->AutoSaveSlot();
}

}  // namespace

void AutoLoadGameStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::SaveGame()->Load(SaveGameStepSlot(retry && Qarn::SaveGame()->RetryAvailable()));
}

void AutoSaveGameStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::SaveGame()->Save(SaveGameStepSlot(retry));
}

void CallSaveLoadMenuStep::Execute(Ref<BaseEvent> event) {
    // The dialogue ends the step when it closes, and the event goes on there.
    event->SetNextStep(next);
    auto menus = Qarn::SaveGameMenu();
    if (savePoint) {
        menus->savePoint->Show(event);
    } else if (loadMenu) {
        menus->loadMenu->Show(nullptr, event);
    } else {
        menus->saveMenu->Show(nullptr, nullptr, event);
    }
}

bool CanContinueStep::Holds(Ref<BaseEvent> /*event*/) {
    return Qarn::SaveGame()->HasContinue();
}

bool CheckAutoSlotStep::Holds(Ref<BaseEvent> event) {
    return check->Check(Qarn::Game()->AutoSaveSlot(), event);
}

void ContinueStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::SaveGame()->Continue();
}

void DeleteAutoSaveStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::SaveGame()->DeleteFile(SaveGameStepSlot(retry));
}

void DeleteSaveGameStep::Apply(Ref<BaseEvent> event) {
    const int slot = index->GetValue(event);
    if (slot >= 0) {
        Qarn::SaveGame()->DeleteFile(isAutoSave ? SaveGameHandler::AUTOSAVE_INDEX - slot : slot);
    }
}

bool HasAutoSaveGameStep::Holds(Ref<BaseEvent> /*event*/) {
    if (retry) {
        return Qarn::SaveGame()->RetryAvailable();
    }
    return Qarn::SaveGame()->FileExists(SaveGameStepSlot(/*retry=*/false));
}

}  // namespace QarnFramework::Events::Steps
