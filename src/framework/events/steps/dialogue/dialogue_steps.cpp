/*
 * Runs the dialogue nodes of an event and tells which exits each node has. Most of the Execute
 * methods hand the event and the `next` exit to a dialogue record and leave it to that record to
 * continue the event; the two closing steps finish at once. Exits are numbered from 0, and a
 * step's name, count, get and set methods must agree on that numbering, which is why they share
 * DialogueExits. The combatant selection works differently: it keeps the running event between
 * showing its box and the callback that brings the answer.
 */
#include "framework/events/steps/dialogue/dialogue_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/game_event.h"
#include "framework/events/dialogue/dialogue_choice.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/scenes/teleport_choice.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/contents/selected_data_choice.h"
#include "framework/gui/inputs/value_input_choice.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/trade/item_box_choice.h"
#include "framework/items/trade/item_collection_choice.h"
#include "framework/journal/quests/quest_choice.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Events::Steps {

// Only `next` belongs to the step itself. The cancel exit and the exits of the options live inside
// the dialogue record.
QARN_CLASS(ShowDialogueStep, BaseEventStep) {
    QARN_STORED(dialogue);
    QARN_MEANS(dialogue,
               "The dialogue shown: its kind, box, speaker, message and choices; each choice's `next` "
               "picks the step that follows.");
}

QARN_CLASS(TeleportChoiceStep, BaseEventStep) {
    QARN_STORED(choice);
    QARN_MEANS(choice, "The box listing the teleports the player may take; with none to offer, `next` follows.");
}

QARN_CLASS(QuestChoiceStep, BaseEventStep) {
    QARN_STORED(dialogue);
    QARN_MEANS(dialogue,
               "The box offering quests to accept; accepting goes on with `next`, cancelling with its `cancelNext`.");
}

QARN_CLASS(SelectedDataChoiceStep, BaseEventStep) {
    QARN_STORED(dialogue);
    QARN_MEANS(dialogue,
               "The box offering the entries of selected data to choose from; accepting goes on with `next`, "
               "cancelling with its `cancelNext`.");
}

QARN_CLASS(ValueInputDialogueStep, BaseEventStep) {
    QARN_STORED(variableOrigin, dialogue);
    QARN_MEANS(variableOrigin, "Whose variables the values the player puts in are stored in; the first store found.");
    QARN_MEANS(dialogue, "The box with its message and the inputs the player fills in.");
}

QARN_CLASS(CombatantSelectionDialogueStep, BaseEventCheckStep) {
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED(canCancel, type, selectedData, changeType, usedObject);
    // Held while the box is open, not stored with the settings: Execute sets it and
    // CombatantChosen drops it.
    QARN_HOLDS(baseEvent);
    QARN_MEANS(selectionID, "The combatant selection box the player chooses in.");
    QARN_MEANS(canCancel, "The player may close the box without choosing, which goes on with `nextFail`.");
    QARN_MEANS(type,
               "Who is offered: the combatants of `usedObject` themselves, or members of their groups, such as those "
               "who fight or those in reserve.");
    QARN_MEANS(selectedData, "The selected data the chosen combatant goes to.");
    QARN_MEANS(changeType,
               "Whether the chosen combatant is added to the selected data, replaces it, is taken out, or the list is "
               "cleared.");
    QARN_MEANS(usedObject,
               "The combatants offered, or whose groups are, as `type` says; none offered goes on with `nextFail`.");
}

QARN_CLASS(CloseAllDialoguesStep, BaseEventStep) {}

QARN_CLASS(CloseItemCollectionStep, BaseEventStep) {
    QARN_STORED(itemBox, accept);
    QARN_MEANS(itemBox, "Closes the open item box; off, the open item collection.");
    QARN_MEANS(accept, "Without `itemBox`, a collection that asks whether to take its items is answered yes; off, no.");
}

namespace {

const List<std::string> kDialogueMenu{"UI/Dialogue"};

/// The exits of a dialogue that has a first exit and, while it can be cancelled, a cancel exit.
struct DialogueExits {
    // References, so that Set writes into the step's and the record's own fields. An instance must
    // not outlive those fields; the methods below use it as a temporary within one expression.
    int& next;
    int& cancelNext;
    // Decides whether exit 1 exists. While it is off, `cancelNext` is neither read nor written,
    // whatever it holds.
    bool hasCancel;

    /// The exits of a dialogue record that keeps its own cancel exit and says whether it can be cancelled.
    template <class Dialogue>
    static DialogueExits Of(int& next, const Ref<Dialogue>& shown) {
        // Looks at `allowCancel` alone. A dialogue that can be cancelled in another way has to
        // fill the struct itself, as the teleport choice does.
        return {next, shown->cancelNext, shown->allowCancel};
    }

    int Count() const { return hasCancel ? 2 : 1; }
    /// `first` names the first exit, "Cancel" the second.
    std::string Name(int index, const std::string& first) const {
        if (index == 0) {
            return first;
        }
        // An index past the last exit gets an empty name.
        return index == 1 && hasCancel ? "Cancel" : std::string();
    }
    // Returns -1 for an exit that does not exist. With `next` 4, `cancelNext` 7 and a cancel exit,
    // indices 0, 1 and 2 give 4, 7 and -1; without the cancel exit, index 1 gives -1 as well.
    int Get(int index) const {
        if (index == 0) {
            return next;
        }
        return index == 1 && hasCancel ? cancelNext : -1;
    }
    // A write to an exit that does not exist is dropped, so an index at or beyond Count() changes
    // nothing.
    void Set(int index, int value) const {
        if (index == 0) {
            next = value;
        } else if (index == 1 && hasCancel) {
            cancelNext = value;
        }
    }
};

}  // namespace

// Show dialogue

void ShowDialogueStep::Execute(Ref<BaseEvent> event) {
    // The step is not finished here: the dialogue receives the event and the first exit, and finds
    // the other exits in its own record.
    OrDefault(dialogue)->Show(event, next);
}

void ShowDialogueStep::EventStopped(Ref<BaseEvent> /*event*/) {
    OrDefault(dialogue)->EventStopped();
}

std::string ShowDialogueStep::GetNodeDetails() {
    return OrDefault(dialogue)->GetInfoText();
}

EventStepInfo ShowDialogueStep::Info() {
    return {"Show Dialogue", kDialogueMenu, {}};
}

// Turns an exit number into an index of `choiceOption`. The name, get and set methods rely on it,
// so a change to the order of exits has to be made here and in GetNextCount together.
int ShowDialogueStep::OptionAt(int index) {
    auto shown = OrDefault(dialogue);
    // Options can be present in the record while another type is selected; they must not appear as
    // exits then.
    if (shown->type != DialogueType::Choice) {
        return -1;
    }
    // Skips `next` and, if there is one, the cancel exit. With three options and `allowCancel`,
    // exits 2 to 4 become options 0 to 2, while exit 1 gives -1 and exit 5 gives 3, which the
    // range test rejects. Without `allowCancel`, exit 1 is option 0.
    const int option = index - (shown->allowCancel ? 2 : 1);
    return option >= 0 && option < shown->choiceOption.Count() ? option : -1;
}

std::string ShowDialogueStep::GetNextName(int index) {
    auto shown = OrDefault(dialogue);
    if (index == 0) {
        return "Next";
    }
    if (index == 1 && shown->allowCancel) {
        return "Cancel";
    }
    const int option = OptionAt(index);
    if (option < 0) {
        return {};
    }
    auto content = OrDefault(shown->choiceOption[option])->content;
    // An option without content still gets a label with its number and no text. That number is the
    // option's index, not the exit's: with a cancel exit, exit 2 is "Choice 0".
    const auto text = content.IsEmpty() ? std::string() : OrDefault(content[0])->name;
    return "Choice " + std::to_string(option) + ": " + text;
}

int ShowDialogueStep::GetNextCount() {
    auto shown = OrDefault(dialogue);
    const int options = shown->type == DialogueType::Choice ? shown->choiceOption.Count() : 0;
    // A choice with three options and a cancel exit has 1 + 1 + 3 = 5 exits; a plain message
    // without cancel has 1.
    return 1 + (shown->allowCancel ? 1 : 0) + options;
}

int ShowDialogueStep::GetNext(int index) {
    auto shown = OrDefault(dialogue);
    const int option = OptionAt(index);
    // Options are tried first. OptionAt gives -1 for `next`, for the cancel exit and for numbers
    // out of range, and DialogueExits then tells these three apart.
    if (option >= 0) {
        return OrDefault(shown->choiceOption[option])->next;
    }
    return DialogueExits::Of(next, shown).Get(index);
}

void ShowDialogueStep::SetNext(int index, int value) {
    auto shown = OrDefault(dialogue);
    const int option = OptionAt(index);
    // Has to choose between option and fixed exit in the same way as GetNext, or a link would be
    // written to one exit and read from another.
    if (option >= 0) {
        OrDefault(shown->choiceOption[option])->next = value;
    } else {
        DialogueExits::Of(next, shown).Set(index, value);
    }
}

// Teleport choice

void TeleportChoiceStep::Execute(Ref<BaseEvent> event) {
    OrDefault(choice)->Show(event, next);
}

std::string TeleportChoiceStep::GetNodeDetails() {
    return OrDefault(choice)->GetInfoText();
}

EventStepInfo TeleportChoiceStep::Info() {
    return {"Teleport Choice", kDialogueMenu, {&GameEvent::classInfo}};
}

// The cancel exit exists if either way of cancelling is set up: `allowCancel`, or a cancel button
// whose type is not None. With `allowCancel` off and such a button, the step still has two exits.
bool TeleportChoiceStep::HasCancelExit() {
    auto shown = OrDefault(choice);
    return shown->allowCancel || OrDefault(shown->cancelButton)->type != AddButtonType::None;
}

std::string TeleportChoiceStep::GetNextName(int index) {
    return DialogueExits{next, OrDefault(choice)->cancelNext, HasCancelExit()}.Name(index, "Next (No Teleports)");
}

// All four exit methods ask HasCancelExit, so changing the button's type changes name, count, get
// and set together.
int TeleportChoiceStep::GetNextCount() {
    return DialogueExits{next, OrDefault(choice)->cancelNext, HasCancelExit()}.Count();
}

int TeleportChoiceStep::GetNext(int index) {
    return DialogueExits{next, OrDefault(choice)->cancelNext, HasCancelExit()}.Get(index);
}

void TeleportChoiceStep::SetNext(int index, int value) {
    DialogueExits{next, OrDefault(choice)->cancelNext, HasCancelExit()}.Set(index, value);
}

// Selected-data choice

void QuestChoiceStep::Execute(Ref<BaseEvent> event) {
    OrDefault(dialogue)->Show(event, next);
}

EventStepInfo QuestChoiceStep::Info() {
    return {"Quest Choice", kDialogueMenu, {}};
}

std::string QuestChoiceStep::GetNextName(int index) {
    // Exit 0 is still `next`; only its label differs from the other dialogues.
    return DialogueExits::Of(next, OrDefault(dialogue)).Name(index, "Accept");
}

int QuestChoiceStep::GetNextCount() {
    return DialogueExits::Of(next, OrDefault(dialogue)).Count();
}

int QuestChoiceStep::GetNext(int index) {
    return DialogueExits::Of(next, OrDefault(dialogue)).Get(index);
}

void QuestChoiceStep::SetNext(int index, int value) {
    DialogueExits::Of(next, OrDefault(dialogue)).Set(index, value);
}

void SelectedDataChoiceStep::Execute(Ref<BaseEvent> event) {
    OrDefault(dialogue)->Show(event, next);
}

void SelectedDataChoiceStep::EventStopped(Ref<BaseEvent> /*event*/) {
    OrDefault(dialogue)->EventStopped();
}

std::string SelectedDataChoiceStep::GetNodeDetails() {
    return OrDefault(dialogue)->GetInfoText();
}

EventStepInfo SelectedDataChoiceStep::Info() {
    return {"Selected Data Choice", kDialogueMenu, {}};
}

std::string SelectedDataChoiceStep::GetNextName(int index) {
    return DialogueExits::Of(next, OrDefault(dialogue)).Name(index, "Accept");
}

// The count follows `allowCancel` as it is now. Switching it off hides the cancel exit but leaves
// its target in the record, so switching it on again brings the old link back.
int SelectedDataChoiceStep::GetNextCount() {
    return DialogueExits::Of(next, OrDefault(dialogue)).Count();
}

int SelectedDataChoiceStep::GetNext(int index) {
    return DialogueExits::Of(next, OrDefault(dialogue)).Get(index);
}

void SelectedDataChoiceStep::SetNext(int index, int value) {
    DialogueExits::Of(next, OrDefault(dialogue)).Set(index, value);
}

// Value input

void ValueInputDialogueStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    // Comes after the base call, so that what the upgrade puts into `variableOrigin` is not
    // overwritten by loading.
    UpgradeFlatOrigin(data, variableOrigin);
}

void ValueInputDialogueStep::Execute(Ref<BaseEvent> event) {
    // The store is resolved once, when the box is shown, and handed to the dialogue with the
    // event.
    OrDefault(dialogue)->Show(event, OrDefault(variableOrigin)->GetFirst(event), next);
}

void ValueInputDialogueStep::EventStopped(Ref<BaseEvent> /*event*/) {
    OrDefault(dialogue)->EventStopped();
}

std::string ValueInputDialogueStep::GetNodeDetails() {
    return OrDefault(variableOrigin)->GetInfoText() + ": " + OrDefault(dialogue)->message.GetOr(0);
}

EventStepInfo ValueInputDialogueStep::Info() {
    return {"Value Input Dialogue", kDialogueMenu, {}};
}

std::string ValueInputDialogueStep::GetNextName(int index) {
    return DialogueExits::Of(next, OrDefault(dialogue)).Name(index, "Next");
}

int ValueInputDialogueStep::GetNextCount() {
    return DialogueExits::Of(next, OrDefault(dialogue)).Count();
}

int ValueInputDialogueStep::GetNext(int index) {
    return DialogueExits::Of(next, OrDefault(dialogue)).Get(index);
}

void ValueInputDialogueStep::SetNext(int index, int value) {
    DialogueExits::Of(next, OrDefault(dialogue)).Set(index, value);
}

// Combatant selection

void CombatantSelectionDialogueStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    // Follows the base call for the same reason as in the value input step: the upgraded
    // `selectedData` has to be the one that remains.
    UpgradeSelectedKey(data, selectedData);
}

void CombatantSelectionDialogueStep::Execute(Ref<BaseEvent> event) {
    const auto offered = Offered(event);
    // With nobody to offer, no box opens and no callback would come, so the step has to finish
    // here.
    if (offered.IsEmpty()) {
        event->StepFinished(nextFail);
        return;
    }
    // Must be set before ShowSelect. If the box answered during that call, CombatantChosen would
    // otherwise find no event and return without continuing it.
    baseEvent = event;
    Qarn::CombatantSelections()->Get(selectionID)->ShowSelect(offered, QARN_BIND(this, CombatantChosen), canCancel);
}

// Collects the candidates in the order of the selection. Missing combatants are skipped, so a
// selection made up only of those gives an empty list and the step takes `nextFail`.
List<Ref<Combatant>> CombatantSelectionDialogueStep::Offered(Ref<BaseEvent> event) {
    List<Ref<Combatant>> offered;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        auto group = combatant->Group();
        // Defined adds the selected combatant alone; the other types add a whole list of its
        // group. One selected combatant whose group has three in battle gives one candidate with
        // Defined and three with BattleGroup.
        switch (type) {
            case CombatantSelectionDialogueType::Defined:
                offered.Add(combatant);
                break;
            case CombatantSelectionDialogueType::BattleGroup:
                offered.AddRange(group->GetBattle());
                break;
            case CombatantSelectionDialogueType::NonBattleGroup:
                offered.AddRange(group->GetNonBattle());
                break;
            case CombatantSelectionDialogueType::LockedBattleGroup:
                offered.AddRange(group->GetLockedBattle());
                break;
            case CombatantSelectionDialogueType::Members:
                offered.AddRange(group->GetGroup());
                break;
            case CombatantSelectionDialogueType::InactiveMembers:
                offered.AddRange(group->GetInactiveGroup());
                break;
            case CombatantSelectionDialogueType::HiddenMembers:
                offered.AddRange(group->GetHiddenGroup());
                break;
            case CombatantSelectionDialogueType::BattleReserve:
                offered.AddRange(group->GetBattleReserve()->Items());
                break;
        }
    }
    return offered;
}

// Receives the answer of the box; a null combatant means that none was chosen.
void CombatantSelectionDialogueStep::CombatantChosen(Ref<Combatant> combatant) {
    auto event = baseEvent;
    // Cleared before StepFinished is called. If finishing leads straight back to this step,
    // Execute stores the event anew, and clearing it afterwards would wipe that.
    baseEvent = nullptr;
    // Without a waiting event there is nothing to continue; this also makes a second answer from
    // the same box harmless.
    if (!event) {
        return;
    }
    if (!combatant) {
        event->StepFinished(nextFail);
        return;
    }
    auto list = OrDefault(selectedData);
    // Clearing needs no entry, so only the key is resolved and the chosen combatant is not passed
    // on. The choice then merely decides that the event goes on with `next`.
    if (changeType == ListChangeType::Clear) {
        event->SelectedData()->Change(list->key->GetValue(event), Ref<Managed>(), ListChangeType::Clear);
    } else {
        list->Change(event, Ref<Managed>(combatant), changeType);
    }
    // Comes after the change, so that the following step already finds the new selected data.
    event->StepFinished(next);
}

std::string CombatantSelectionDialogueStep::GetNextName(int index) {
    if (index == 0) {
        return "Next";
    }
    // Named whatever `canCancel` says, because `nextFail` is also taken when nobody is offered.
    return index == 1 ? "Cancel" : std::string();
}

std::string CombatantSelectionDialogueStep::GetNodeDetails() {
    return Qarn::CombatantSelections()->GetName(selectionID) + " (" + OrDefault(usedObject)->GetInfoText() + ")";
}

EventStepInfo CombatantSelectionDialogueStep::Info() {
    return {"Combatant Selection Dialogue", kDialogueMenu, {}};
}

// Closing

void CloseAllDialoguesStep::Execute(Ref<BaseEvent> event) {
    // The boxes close before the step finishes; in the other order, a box opened by the next step
    // could be closed along with them.
    event->CloseAllGUIBoxes();
    event->StepFinished(next);
}

bool CloseAllDialoguesStep::ExecuteOnStop() {
    return true;
}

EventStepInfo CloseAllDialoguesStep::Info() {
    return {"Close All Dialogues", kDialogueMenu, {}};
}

void CloseItemCollectionStep::Execute(Ref<BaseEvent> event) {
    auto settings = Qarn::InventorySettings();
    // `accept` matters only for the item collection; the item box is closed without an answer.
    if (itemBox) {
        OrDefault(settings->itemBoxCollection)->Close();
    } else {
        OrDefault(settings->itemCollection)->Close(accept);
    }
    // Goes on directly after the call to Close, without waiting for an answer from the box.
    event->StepFinished(next);
}

std::string CloseItemCollectionStep::GetNodeDetails() {
    // With `itemBox` on, `accept` is left out of the text because it has no effect there.
    return itemBox ? "Item Box" : accept ? "Item Collection (accept)" : "Item Collection";
}

EventStepInfo CloseItemCollectionStep::Info() {
    return {"Close Item Collection", kDialogueMenu, {}};
}

}  // namespace QarnFramework::Events::Steps
