/*
 * Carries out the event steps that save, load, continue and delete save games, and that open the
 * save dialogues. They hold no state of their own while running: each turns its settings into a
 * slot index or a dialogue call and passes it to the shared save game handler or menu settings.
 * The retry save and the auto saves lie under special indexes, which SaveGameStepSlot works out
 * for the steps with a `retry` setting. The dialogue step is the one that stays open after its
 * Execute returns.
 */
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
    QARN_MEANS(retry, "Loads the retry save, when there is one, in place of the auto save of the slot in use.");
}

QARN_CLASS(AutoSaveGameStep, InstantStep) {
    QARN_STORED(retry);
    QARN_MEANS(retry, "Writes the retry save, in place of the auto save of the slot in use.");
}

QARN_CLASS(CallSaveLoadMenuStep, BaseEventStep) {
    QARN_STORED(savePoint, loadMenu);
    QARN_MEANS(savePoint,
               "Shows the save point's choice, in place of the save or load menu; the event goes on when it closes.");
    QARN_MEANS(loadMenu, "Without `savePoint`, shows the load menu; off, the save menu.");
}

QARN_CLASS(CanContinueStep, ConditionStep) {}

QARN_CLASS(CheckAutoSlotStep, ConditionStep) {
    QARN_STORED(check);
    QARN_MEANS(check, "How the number of the auto save slot in use is compared, and with what.");
}

QARN_CLASS(ContinueStep, EventEndingStep) {}

QARN_CLASS(DeleteAutoSaveStep, InstantStep) {
    QARN_STORED(retry);
    QARN_MEANS(retry, "Deletes the retry save, in place of the auto save of the slot in use.");
}

QARN_CLASS(DeleteSaveGameStep, InstantStep) {
    QARN_STORED(index, isAutoSave);
    QARN_MEANS(index, "The number of the save slot deleted, cut to a whole number; below 0 nothing is.");
    QARN_MEANS(isAutoSave, "`index` is the number of an auto save slot, not of a save slot.");
}

QARN_CLASS(HasAutoSaveGameStep, ConditionStep) {
    QARN_STORED(retry);
    QARN_MEANS(retry, "Tests for a retry save, in place of the auto save of the slot in use.");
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
    // Narrower than SaveGameStepInfo: the events of a battle's start and end are left out, so the
    // dialogues are offered to game events alone.
    return InFamily(*this, "Game/Save Game", {&GameEvent::classInfo});
}

EventStepInfo CanContinueStep::Info() {
    return SaveGameStepInfo(*this);
}

// The base call runs first, and `check` then takes over older data, in which the number compared
// with lay under `slot`.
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
    // Auto saves are numbered downwards from AUTOSAVE_INDEX: auto slot 0 is AUTOSAVE_INDEX itself,
    // auto slot 2 is AUTOSAVE_INDEX - 2. DeleteSaveGameStep counts the same way, so the two must
    // change together.
    return retry ? SaveGameHandler::RETRY_INDEX : SaveGameHandler::AUTOSAVE_INDEX - Qarn::Game()->AutoSaveSlot();
}

}  // namespace

void AutoLoadGameStep::Apply(Ref<BaseEvent> /*event*/) {
    // The retry index is used only when a retry save is available. With `retry` on and none there,
    // the argument is false and the auto save of the slot in use is loaded instead.
    Qarn::SaveGame()->Load(SaveGameStepSlot(retry && Qarn::SaveGame()->RetryAvailable()));
}

void AutoSaveGameStep::Apply(Ref<BaseEvent> /*event*/) {
    // Needs no test for an existing retry save, as loading does, since this call writes it.
    Qarn::SaveGame()->Save(SaveGameStepSlot(retry));
}

// Returns with the step still open: StepFinished is not called here, and `event` is handed to the
// dialogue. The next step is set before Show, so it is in place however soon the dialogue closes.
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
    // Does not fall back as loading does: with `retry` on and no retry save there, the auto save
    // is left alone.
    Qarn::SaveGame()->DeleteFile(SaveGameStepSlot(retry));
}

void DeleteSaveGameStep::Apply(Ref<BaseEvent> event) {
    const int slot = index->GetValue(event);
    // Keeps a negative number from naming some other file: as an auto slot, -1 would become
    // AUTOSAVE_INDEX + 1, and as a save slot it would reach DeleteFile unchanged. Slot 0 passes
    // the test.
    if (slot >= 0) {
        Qarn::SaveGame()->DeleteFile(isAutoSave ? SaveGameHandler::AUTOSAVE_INDEX - slot : slot);
    }
}

bool HasAutoSaveGameStep::Holds(Ref<BaseEvent> /*event*/) {
    // The retry save has its own test in the handler, the same one AutoLoadGameStep uses, so both
    // steps agree on whether there is one.
    if (retry) {
        return Qarn::SaveGame()->RetryAvailable();
    }
    return Qarn::SaveGame()->FileExists(SaveGameStepSlot(/*retry=*/false));
}

}  // namespace QarnFramework::Events::Steps
