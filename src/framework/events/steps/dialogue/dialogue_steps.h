#pragma once

#include "framework/core/enums.h"
#include "framework/events/core/event_step.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/journal/fwd.h"

// The steps that put dialogues on the screen and go on by the player's answer.

namespace QarnFramework::Events::Steps {

/// Shows a message, a notification, an auto-closing text or a choice, and goes on at the answer's exit.
class ShowDialogueStep : public BaseEventStep {
    QARN_DECLARE(ShowDialogueStep);

public:
    Ref<DialogueChoice> dialogue = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    void EventStopped(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;

    // Exit 0 is `next`; with `allowCancel` exit 1 is the cancel; then one exit for each option of a choice.
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;

private:
    /// The option behind an exit, or -1.
    int OptionAt(int index);
};

/// Offers the teleports whose conditions hold; a chosen one is used when the event ends.
class TeleportChoiceStep : public BaseEventStep {
    QARN_DECLARE(TeleportChoiceStep);

public:
    Ref<TeleportChoice> choice = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;

private:
    bool HasCancelExit();
};

/// Presents a quest, and goes on by whether it was accepted or cancelled.
class QuestChoiceStep : public BaseEventStep {
    QARN_DECLARE(QuestChoiceStep);

public:
    Ref<QuestChoice> dialogue = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
};

/// Offers the entries of one selected-data list and stores the chosen one in another.
class SelectedDataChoiceStep : public BaseEventStep {
    QARN_DECLARE(SelectedDataChoiceStep);

public:
    Ref<SelectedDataChoice> dialogue = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    void EventStopped(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
};

/// Asks the player for the values of game variables and goes on when the dialogue is accepted or cancelled.
class ValueInputDialogueStep : public BaseEventStep {
    QARN_DECLARE(ValueInputDialogueStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<ValueInputChoice> dialogue = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    void EventStopped(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
};

enum class CombatantSelectionDialogueType : int {
    Defined,
    BattleGroup,
    NonBattleGroup,
    LockedBattleGroup,
    Members,
    InactiveMembers,
    HiddenMembers,
    BattleReserve
};

/// Lets the player pick one of the selected combatants, or of their groups, and puts it into a selected-data list.
class CombatantSelectionDialogueStep : public BaseEventCheckStep {
    QARN_DECLARE(CombatantSelectionDialogueStep);

public:
    int selectionID = 0;
    bool canCancel = false;
    CombatantSelectionDialogueType type = CombatantSelectionDialogueType::Defined;
    Ref<EventSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNextName(int index) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;

private:
    List<Ref<Combatant>> Offered(Ref<BaseEvent> event);
    void CombatantChosen(Ref<Combatant> combatant);

    Ref<BaseEvent> baseEvent;
};

/// Closes every box that the event has opened and that is still open. It also runs while the event stops.
class CloseAllDialoguesStep : public BaseEventStep {
    QARN_DECLARE(CloseAllDialoguesStep);

public:
    void Execute(Ref<BaseEvent> event) override;
    bool ExecuteOnStop() override;
    EventStepInfo Info() override;
};

/// Closes the item box dialogue, or the item collection dialogue, optionally accepting it.
class CloseItemCollectionStep : public BaseEventStep {
    QARN_DECLARE(CloseItemCollectionStep);

public:
    bool itemBox = false;
    bool accept = false;

    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

}  // namespace QarnFramework::Events::Steps
