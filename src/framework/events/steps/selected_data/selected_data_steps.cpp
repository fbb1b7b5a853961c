/*
 * Runs the event steps that work on selected data: they resolve the entries behind a selection,
 * store by store, then write something about them to a variable, change their name or description,
 * count them or clear them. Steps that can fail finish through Exit with a success flag, the
 * others through next, and each Execute calls StepFinished once, after its work. Where a step
 * overrides SetData, the base class loads the fields first and the conversions of flat data
 * follow, so a conversion has the last word. The name and description steps share
 * SelectedTextChange, which is built from the step's fields for each call and not kept.
 */
#include "framework/events/steps/selected_data/selected_data_steps.h"

#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/text/per_language.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(StoreSelectedDataContentStep, BaseEventCheckStep) {
    QARN_STORED(text, selectedData, variableOrigin, key);
    QARN_MEANS(text,
               "The text stored; `%n`, `%sn` and `%d` in it become the first entry's name, short name and description, "
               "and `%tn`, `%tsn`, `%td` those of its type.");
    QARN_MEANS(selectedData,
               "The selected data whose first entry with a name is used; without one the failing exit follows.");
    QARN_MEANS(variableOrigin, "Whose variables get the text.");
    QARN_MEANS(key, "The key of the text variable that gets it.");
}

QARN_CLASS(StoreSelectedDataGUIDStep, BaseEventCheckStep) {
    QARN_STORED(selectedData, variableOrigin, key);
    QARN_MEANS(selectedData,
               "The selected data whose first entry with a GUID is used; without one the failing exit follows.");
    QARN_MEANS(variableOrigin, "Whose variables get the GUID.");
    QARN_MEANS(key, "The key of the text variable that gets the GUID.");
}

QARN_CLASS(StoreSelectedDataIDStep, BaseEventCheckStep) {
    QARN_STORED(selectedData, variableOrigin, key, floatOperator);
    QARN_MEANS(
        selectedData,
        "The selected data whose first entry's ID in the project is stored; without one the failing exit follows.");
    QARN_MEANS(variableOrigin, "Whose variables get the ID.");
    QARN_MEANS(key, "The key of the number variable that gets the ID.");
    QARN_MEANS(floatOperator, "How the ID goes into the variable: set, added and so on.");
}

QARN_CLASS(StoreSelectedDataQuantityStep, BaseEventStep) {
    QARN_STORED(selectedData, variableOrigin, key, floatOperator);
    QARN_MEANS(selectedData, "The selected data whose entries' quantities are summed.");
    QARN_MEANS(variableOrigin, "Whose variables get the sum.");
    QARN_MEANS(key, "The key of the number variable that gets the sum.");
    QARN_MEANS(floatOperator, "How the sum goes into the variable: set, added and so on.");
}

QARN_CLASS(ChangeSelectedDataNameStep, BaseEventStep) {
    QARN_STORED(selectedData, reset, useLanguage, name, languageName, setVariableTextCodes, variableOrigin);
    QARN_MEANS(selectedData,
               "The selected data whose renameable entries (combatants, items and the like) get the name.");
    QARN_MEANS(reset, "Gives the entries back their own names.");
    QARN_MEANS(useLanguage, "The name is taken from `languageName` in the game's language, in place of `name`.");
    QARN_MEANS(name, "Without `useLanguage`, the new name.");
    QARN_MEANS(languageName, "With `useLanguage`, the new name in each language; a missing language takes the first.");
    QARN_MEANS(setVariableTextCodes,
               "Variable text codes in the name take the values that the first variables of `variableOrigin` hold.");
    QARN_MEANS(variableOrigin, "With `setVariableTextCodes`, whose variables fill in the codes.");
}

QARN_CLASS(ChangeSelectedDataDescriptionStep, BaseEventStep) {
    QARN_STORED(selectedData, reset, useLanguage, description, languageDescription, setVariableTextCodes,
                variableOrigin);
    QARN_MEANS(selectedData, "The selected data whose renameable entries get the description.");
    QARN_MEANS(reset, "Gives the entries back their own descriptions.");
    QARN_MEANS(
        useLanguage,
        "The description is taken from `languageDescription` in the game's language, in place of `description`.");
    QARN_MEANS(description, "Without `useLanguage`, the new description.");
    QARN_MEANS(languageDescription,
               "With `useLanguage`, the new description in each language; a missing language takes the first.");
    QARN_MEANS(
        setVariableTextCodes,
        "Variable text codes in the description take the values that the first variables of `variableOrigin` hold.");
    QARN_MEANS(variableOrigin, "With `setVariableTextCodes`, whose variables fill in the codes.");
}

QARN_CLASS(SelectedDataCountStep, BaseEventCheckStep) {
    QARN_STORED(selectedData, check);
    QARN_MEANS(selectedData, "The selected data whose entries are counted.");
    QARN_MEANS(check, "How the number of entries is compared, and with what.");
}

QARN_CLASS(ClearSelectedDataStep, BaseEventStep) {
    QARN_STORED(all, selectedKey, selectedDataOrigin);
    QARN_MEANS(all, "Clears every key of the selected data, not only `selectedKey`.");
    QARN_MEANS(selectedKey, "Without `all`, the key cleared.");
    QARN_MEANS(selectedDataOrigin, "Whose selected data is cleared.");
}

namespace {

// Passed by each Info below, so these steps sit under one menu.
const List<std::string> kSelectedDataMenu{"Selected Data"};

/// The list of each store of the target, store by store, skipping missing stores.
/// The first entry of the first store that holds an entry of that kind.
template <class T>
Ref<T> FirstSelectedOfKind(Ref<BaseEvent> event, Ref<EventSelectedData> target) {
    // Stores are walked in order and so are the entries in them. If the first store holds only
    // entries of other kinds, the search goes on in the second; it stops at the first entry that
    // converts to T.
    for (const auto& entries : SelectedEntriesByStore(event, target)) {
        for (auto entry : entries) {
            if (auto found = As<T>(entry)) {
                return found;
            }
        }
    }
    // Null tells the caller that nothing fits; the callers turn it into the failing exit.
    return nullptr;
}

// Fills the codes in one after another. `%n` does not occur inside `%sn` or `%tn`, because there a
// letter stands between the percent sign and the n, so the short code cannot eat part of a longer
// one. With the name Potion and the type Potions, `%n (%tn)` becomes `Potion (Potions)`.
std::string SelectedContentText(std::string text, Ref<IContentSimple> content) {
    text = Text::Replace(text, "%n", content->GetName());
    text = Text::Replace(text, "%sn", content->GetShortName());
    text = Text::Replace(text, "%d", content->GetDescription());
    // Only entries that are also IContent can have a type. For the rest, and for a null type, the
    // type codes are replaced by empty text, so `%n (%tn)` becomes `Potion ()` and no raw code is
    // left.
    auto typed = As<IContent>(content);
    auto type = typed ? typed->GetTypeContent() : Ref<IContentSimple>();
    text = Text::Replace(text, "%tn", type ? type->GetName() : std::string());
    text = Text::Replace(text, "%tsn", type ? type->GetShortName() : std::string());
    return Text::Replace(text, "%td", type ? type->GetDescription() : std::string());
}

// Builds the node text of the four steps that write to a variable: whose variables, a colon, then
// the key.
std::string StoreStepDetails(Ref<EventVariableOrigin> origin, Ref<EventString> key) {
    return OrDefault(origin)->GetInfoText() + ": " + OrDefault(key)->GetInfoText();
}

/// What the rename and the new description steps share.
struct SelectedTextChange {
    // The steps fill this struct by position, so the order of the fields is part of its contract.
    // `reset` and `useLanguage` are neighbours of the same type: swapping them here or in a brace
    // list would still compile.
    Ref<EventSelectedData> selectedData;
    bool reset;
    bool useLanguage;
    Ref<EventString> text;
    // A reference to the step's own list, not a copy. The struct must not outlive the step, which
    // holds because it is only built as a local or a temporary inside the step's methods.
    const List<std::string>& languageText;
    bool setVariableTextCodes;
    Ref<EventVariableOrigin> variableOrigin;

    // Works out the one text that all entries get. `reset` wins over `useLanguage`, which wins
    // over the plain text.
    std::string NewText(Ref<BaseEvent> event) const {
        // The empty text is the signal that gives an entry its defined text back, so a reset needs
        // no call of its own. A text that resolves to nothing therefore acts like a reset too.
        if (reset) {
            return {};
        }
        // The inner GetOr supplies the fallback: with texts for languages 0 and 1 only, language 2
        // gets the text of language 0. `auto` makes `changed` a copy, so the replacement below
        // leaves the step's list as it was.
        auto changed = useLanguage ? languageText.GetOr(Qarn::Game()->Language(), languageText.GetOr(0))
                                   : OrDefault(text)->GetValue(event);
        // Runs after the text is chosen, so codes work in language texts and plain texts alike.
        // ReplaceVariables edits `changed` in place.
        if (setVariableTextCodes) {
            TextHelper::ReplaceVariables(changed, OrDefault(variableOrigin)->GetFirst(event));
        }
        return changed;
    }

    // Collects the entries of all stores that can be renamed and skips the others. Nothing is
    // changed here: the caller applies the text once the list is complete. An entry found in two
    // stores is listed twice, which only sets the same text again.
    List<Ref<IRenameable>> Renamed(Ref<BaseEvent> event) const {
        List<Ref<IRenameable>> renamed;
        for (const auto& entries : SelectedEntriesByStore(event, selectedData)) {
            for (auto entry : entries) {
                if (auto renameable = As<IRenameable>(entry)) {
                    renamed.Add(renameable);
                }
            }
        }
        return renamed;
    }

    std::string Details() const {
        // Follows the same precedence as NewText, but shows the first language in place of the
        // game's current one, so the node text does not depend on a running game.
        const auto shown = reset ? std::string("Reset") : useLanguage ? languageText.GetOr(0) : text->GetInfoText();
        return OrDefault(selectedData)->GetInfoText() + ": " + shown;
    }
};

}  // namespace

// Content text

void StoreSelectedDataContentStep::SetData(Ref<DataObject> data) {
    // The base class has to load first: the lines below overwrite fields that it fills.
    BaseEventCheckStep::SetData(data);
    UpgradeOrigin(data);
    // A set `useShortName` flag stands for the text `%sn` and replaces whatever text was loaded;
    // without the flag the loaded text, or the default `%n`, stays.
    if (data->GetOr("useShortName", false)) {
        text = "%sn";
    }
    UpgradeSelectedKey(data, selectedData);
}

void StoreSelectedDataContentStep::UpgradeOrigin(Ref<DataObject> data) {
    // False means that there was no flat origin to convert, so the origin loaded by the base class
    // is kept.
    if (!UpgradeFlatOrigin(data, variableOrigin, "variableObject")) {
        return;
    }
    // A Selected origin also needs to know which selected data to look in, and the flat layout
    // keeps that key in a field of its own. Without that field the new selection keeps its default
    // key.
    if (variableOrigin->origin == VariableOrigin::Selected) {
        variableOrigin->selectedData = Make<EventSelectedData>();
        if (auto stored = data->GetFile("variableSelectedKey")) {
            variableOrigin->selectedData->key->SetData(stored);
        }
    }
}

void StoreSelectedDataContentStep::Execute(Ref<BaseEvent> event) {
    // The variable is written only if a content is found; on the failing exit it keeps its earlier
    // value.
    auto content = FirstSelectedOfKind<IContentSimple>(event, selectedData);
    if (content) {
        OrDefault(variableOrigin)
            ->SetString(event, OrDefault(key)->GetValue(event), SelectedContentText(text, content));
    }
    event->StepFinished(Exit(!content.IsNull()));
}

std::string StoreSelectedDataContentStep::GetNodeDetails() {
    return StoreStepDetails(variableOrigin, key);
}

EventStepInfo StoreSelectedDataContentStep::Info() {
    return {"Store Selected Data Content", kSelectedDataMenu, {}};
}

// GUID

void StoreSelectedDataGUIDStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

void StoreSelectedDataGUIDStep::Execute(Ref<BaseEvent> event) {
    // Searches by IGUID and not by content, so the entry used here can differ from the one that
    // the content and ID steps pick from the same selection.
    auto holder = FirstSelectedOfKind<IGUID>(event, selectedData);
    if (holder) {
        OrDefault(variableOrigin)->SetString(event, OrDefault(key)->GetValue(event), holder->GUID());
    }
    // The exit depends on finding a holder, not on what its GUID looks like.
    event->StepFinished(Exit(!holder.IsNull()));
}

std::string StoreSelectedDataGUIDStep::GetNodeDetails() {
    return StoreStepDetails(variableOrigin, key);
}

EventStepInfo StoreSelectedDataGUIDStep::Info() {
    return {"Store Selected Data GUID", kSelectedDataMenu, {}};
}

// ID

void StoreSelectedDataIDStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

void StoreSelectedDataIDStep::Execute(Ref<BaseEvent> event) {
    auto content = FirstSelectedOfKind<IContentSimple>(event, selectedData);
    if (content) {
        // The ID goes through a float variable, which holds whole numbers exactly up to
        // 16,777,216. With a variable at 10 and an ID of 7, Set leaves 7 and Add leaves 17.
        OrDefault(variableOrigin)
            ->ChangeFloat(event, OrDefault(key)->GetValue(event), static_cast<float>(content->ID()), floatOperator);
    }
    event->StepFinished(Exit(!content.IsNull()));
}

std::string StoreSelectedDataIDStep::GetNodeDetails() {
    return StoreStepDetails(variableOrigin, key);
}

EventStepInfo StoreSelectedDataIDStep::Info() {
    return {"Store Selected Data ID", kSelectedDataMenu, {}};
}

// Quantity

void StoreSelectedDataQuantityStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

// Sums over all stores, so shortcuts with the quantities 3 and 5 in two different stores give 8.
// This step has no failing exit.
void StoreSelectedDataQuantityStep::Execute(Ref<BaseEvent> event) {
    int total = 0;
    for (const auto& entries : SelectedEntriesByStore(event, selectedData)) {
        for (auto shortcut : SelectedDataHelper::GetShortcuts(entries)) {
            total += shortcut->Quantity();
        }
    }
    // Runs for an empty selection too: the sum is then 0, and the Set operator writes that 0 over
    // the old value.
    OrDefault(variableOrigin)
        ->ChangeFloat(event, OrDefault(key)->GetValue(event), static_cast<float>(total), floatOperator);
    event->StepFinished(next);
}

std::string StoreSelectedDataQuantityStep::GetNodeDetails() {
    return StoreStepDetails(variableOrigin, key);
}

EventStepInfo StoreSelectedDataQuantityStep::Info() {
    return {"Store Selected Data Quantity", kSelectedDataMenu, {}};
}

// Name and description

ChangeSelectedDataNameStep::ChangeSelectedDataNameStep() : languageName(PerLanguage()) {}

void ChangeSelectedDataNameStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

void ChangeSelectedDataNameStep::Execute(Ref<BaseEvent> event) {
    const SelectedTextChange change{selectedData,         reset,         useLanguage, name, languageName,
                                    setVariableTextCodes, variableOrigin};
    // Resolved once, before the loop, so every entry gets the same text even if the value would
    // come out differently when read again.
    const auto newName = change.NewText(event);
    for (auto entry : change.Renamed(event)) {
        entry->SetRenameableName(newName);
    }
    event->StepFinished(next);
}

std::string ChangeSelectedDataNameStep::GetNodeDetails() {
    // The temporary lives until the end of the full expression, so its reference to `languageName`
    // is valid while Details runs.
    return SelectedTextChange{selectedData,         reset,         useLanguage, name, languageName,
                              setVariableTextCodes, variableOrigin}
        .Details();
}

EventStepInfo ChangeSelectedDataNameStep::Info() {
    return {"Change Selected Data Name", kSelectedDataMenu, {}};
}

// The list starts from PerLanguage() and is replaced or kept when the data is loaded.
ChangeSelectedDataDescriptionStep::ChangeSelectedDataDescriptionStep() : languageDescription(PerLanguage()) {}

void ChangeSelectedDataDescriptionStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

// Works like the name step, with the description texts and the description setter in their place.
void ChangeSelectedDataDescriptionStep::Execute(Ref<BaseEvent> event) {
    const SelectedTextChange change{selectedData,         reset,         useLanguage, description, languageDescription,
                                    setVariableTextCodes, variableOrigin};
    // As with the name, the text is resolved once for all entries, and an empty one restores their
    // own descriptions.
    const auto newDescription = change.NewText(event);
    for (auto entry : change.Renamed(event)) {
        entry->SetRenameableDescription(newDescription);
    }
    event->StepFinished(next);
}

std::string ChangeSelectedDataDescriptionStep::GetNodeDetails() {
    return SelectedTextChange{selectedData,         reset,         useLanguage, description, languageDescription,
                              setVariableTextCodes, variableOrigin}
        .Details();
}

EventStepInfo ChangeSelectedDataDescriptionStep::Info() {
    return {"Change Selected Data Description", kSelectedDataMenu, {}};
}

// Count and clear

void SelectedDataCountStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    // An int under `check` marks the flat layout, with the comparison and its two values side by
    // side in the step's data. A new check is made for it, so nothing the base class loaded into
    // the old object remains.
    if (data->Contains<int>("check")) {
        check = Make<EventValueCheck>();
        check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
    }
    UpgradeSelectedKey(data, selectedData);
}

void SelectedDataCountStep::Execute(Ref<BaseEvent> event) {
    // An empty selection is no special case: its count goes through the check like any other, so a
    // test for zero entries can take the success exit.
    const int count = OrDefault(selectedData)->GetCount(event);
    event->StepFinished(Exit(OrDefault(check)->Check(count, event)));
}

std::string SelectedDataCountStep::GetNodeDetails() {
    return OrDefault(selectedData)->GetInfoText() + " " + OrDefault(check)->GetInfoText();
}

EventStepInfo SelectedDataCountStep::Info() {
    return {"Selected Data Count", kSelectedDataMenu, {}};
}

// Has no SetData of its own, as there is nothing to convert after loading.
void ClearSelectedDataStep::Execute(Ref<BaseEvent> event) {
    auto origin = OrDefault(selectedDataOrigin);
    // The two overloads differ only in the key: without one, everything in the chosen stores goes.
    // `selectedKey` is not evaluated when `all` is set.
    if (all) {
        origin->Clear(event);
    } else {
        origin->Clear(event, OrDefault(selectedKey)->GetValue(event));
    }
    event->StepFinished(next);
}

std::string ClearSelectedDataStep::GetNodeDetails() {
    return OrDefault(selectedDataOrigin)->GetInfoText() + ": " +
           (all ? std::string("All") : OrDefault(selectedKey)->GetInfoText());
}

EventStepInfo ClearSelectedDataStep::Info() {
    return {"Clear Selected Data", kSelectedDataMenu, {}};
}

}  // namespace QarnFramework::Events::Steps
