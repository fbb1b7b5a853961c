/*
 * Changes, tests, stores and levels up the equipment and abilities found in selected data. On
 * loading, `SetData` lets the base class read the fields and then passes the selected data through
 * `UpgradeSelectedKey`. On running, `Execute` gathers the entries from the selected stores, works
 * on them and reports to the event through `StepFinished`, also when nothing was found, so that
 * the event can go on. The helpers in the unnamed namespace are shared by the steps, which keep
 * the equipment and ability variants alike.
 */
#include "framework/events/steps/selected_data/equipment_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeEquipStatusValueStep, BaseEventStep) {
    QARN_STORED(selectedData);
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(changeOP, value);
    QARN_MEANS(selectedData, "The selected data whose weapons and armour get the changed bonus.");
    QARN_MEANS(statusValueID, "The status value whose bonus on each piece changes.");
    QARN_MEANS(changeOP, "How `value` goes into the bonus: added, set and so on.");
    QARN_MEANS(value, "The amount that goes into the bonus, cut to a whole number.");
}

QARN_CLASS(CheckEquipStatusValueStep, BaseEventCheckStep) {
    QARN_STORED(selectedData, needed);
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(check, storeMatching, storeSelectedData, changeType);
    QARN_MEANS(selectedData, "The selected data whose weapons and armour are tested.");
    QARN_MEANS(needed, "Whether one piece or every piece must pass; with no pieces, all passes and one fails.");
    QARN_MEANS(statusValueID, "The status value whose bonus on each piece is tested.");
    QARN_MEANS(check, "How a piece's bonus is compared, and with what.");
    QARN_MEANS(storeMatching,
               "The pieces that pass are stored in `storeSelectedData`; with none held, one fails and all passes.");
    QARN_MEANS(storeSelectedData, "With `storeMatching`, the selected data that gets the pieces that pass.");
    QARN_MEANS(changeType, "With `storeMatching`, how they go into it: added, removed, set or cleared.");
}

QARN_CLASS(StoreEquipStatusValueStep, BaseEventStep) {
    QARN_STORED(selectedData);
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(variableOrigin, key, floatOperator);
    QARN_MEANS(selectedData, "The selected data whose first weapon or armour is read.");
    QARN_MEANS(statusValueID, "The status value whose bonus on the piece is stored.");
    QARN_MEANS(variableOrigin, "Whose variables get the bonus.");
    QARN_MEANS(key, "The key of the number variable that gets it.");
    QARN_MEANS(floatOperator, "How the bonus goes into the variable: set, added and so on.");
}

QARN_CLASS(EquipmentLevelUpStep, BaseEventStep) {
    QARN_STORED(selectedData, useSpend, usedObject);
    QARN_MEANS(selectedData, "The selected data whose weapons and armour level up.");
    QARN_MEANS(useSpend,
               "The combatant spends its own experience on each piece, as far as it reaches; off, each piece gets what "
               "it lacks for its next level.");
    QARN_MEANS(usedObject, "The combatant, the first found, for whom the pieces level up; with none nothing changes.");
}

QARN_CLASS(AbilityLevelUpStep, BaseEventStep) {
    QARN_STORED(selectedData, useSpend, usedObject);
    QARN_MEANS(selectedData, "The selected data whose abilities level up.");
    QARN_MEANS(useSpend,
               "The combatant spends its own experience on each ability, as far as it reaches; off, each ability gets "
               "what it lacks for its next level.");
    QARN_MEANS(usedObject,
               "The combatant, the first found, for whom the abilities level up; with none nothing changes.");
}

namespace {

const List<std::string> kEquipmentStepMenu{"Selected Data", "Equipment"};

// Flattens the stores into one list, in store order. The same list is handed to the helper each
// round, so this relies on `GetEquipment` adding to it and not clearing it: stores with two and
// three pieces give five. With nothing selected the list is empty, which callers must allow for.
List<Ref<EquipShortcut>> SelectedEquipment(Ref<BaseEvent> event, Ref<EventSelectedData> target) {
    List<Ref<EquipShortcut>> equipment;
    for (const auto& entries : SelectedEntriesByStore(event, target)) {
        SelectedDataHelper::GetEquipment(entries, equipment);
    }
    return equipment;
}

// Ability twin of `SelectedEquipment`, with the same reliance on the helper adding to the list.
List<Ref<AbilityShortcut>> SelectedAbilities(Ref<BaseEvent> event, Ref<EventSelectedData> target) {
    List<Ref<AbilityShortcut>> abilities;
    for (const auto& entries : SelectedEntriesByStore(event, target)) {
        SelectedDataHelper::GetAbilities(entries, abilities);
    }
    return abilities;
}

// A piece without an entry for the status value counts as having a bonus of 0, so it is still
// tested and stored like the others.
int EquipmentBonus(Ref<EquipShortcut> equipment, int statusValueID) {
    return equipment->StatusValue().GetOr(statusValueID, 0);
}

std::string EquipmentStatusValueName(int statusValueID) {
    return Qarn::StatusValues()->GetName(statusValueID);
}

// Gives a null reference when no combatant is found, so callers must test the result before use.
Ref<Combatant> LevelUpCombatant(Ref<BaseEvent> event, Ref<EventObjectSetting> usedObject) {
    auto combatants = SelectedCombatants(event, usedObject);
    return combatants.IsEmpty() ? Ref<Combatant>() : combatants[0];
}

/// Spends the combatant's experience on each entry, or grants each the points that it lacks to its next level.
template <class T>
void LevelUpEach(const List<Ref<T>>& entries, Ref<Combatant> combatant, bool useSpend) {
    for (auto entry : entries) {
        // Entries are handled in list order. When spending, they draw on the same combatant's
        // experience, so earlier entries can leave less for later ones.
        if (useSpend) {
            entry->SpendExperience(combatant);
        } else {
            // The grant is the gap to the next level: an entry with 240 of 300 points gets 60. The
            // combatant's own experience is not what pays for it here.
            entry->CheckLevelUp(combatant, entry->MaxLevelPoints() - entry->LevelPoints());
        }
    }
}

}  // namespace

// Change

void ChangeEquipStatusValueStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
    // Data that carries an `op` number sets the operator from it: 1 gives `Sub`, 2 gives `Set`,
    // and 0 or anything else gives `Add`. This comes after the base call so that it has the last
    // word on `changeOP`; without an `op` entry the operator stays as it was.
    if (auto op = data->Find<int>("op")) {
        changeOP = *op == 1 ? FormulaOperator::Sub : *op == 2 ? FormulaOperator::Set : FormulaOperator::Add;
    }
}

void ChangeEquipStatusValueStep::Execute(Ref<BaseEvent> event) {
    for (auto equipment : SelectedEquipment(event, selectedData)) {
        // Worked out separately for each piece, so a value that varies can differ between pieces.
        // The conversion to int drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes
        // -2.
        const int change = OrDefault(value)->GetValue(event);
        equipment->ChangeStatusValueBonus(statusValueID, change, changeOP);
    }
    event->StepFinished(next);
}

std::string ChangeEquipStatusValueStep::GetNodeDetails() {
    return OrDefault(selectedData)->GetInfoText() + ": " + EquipmentStatusValueName(statusValueID) + " " +
           EnumName(changeOP) + " " + OrDefault(value)->GetInfoText();
}

EventStepInfo ChangeEquipStatusValueStep::Info() {
    return {"Change Equip Status Value", kEquipmentStepMenu, {}};
}

// Check

void CheckEquipStatusValueStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

// Shared by both paths of `Execute`, so storing the matches and merely testing use the same
// comparison.
bool CheckEquipStatusValueStep::Passes(Ref<BaseEvent> event, Ref<EquipShortcut> equipment) {
    return OrDefault(check)->Check(EquipmentBonus(equipment, statusValueID), event);
}

void CheckEquipStatusValueStep::Execute(Ref<BaseEvent> event) {
    const auto equipment = SelectedEquipment(event, selectedData);
    // Both paths must agree on an empty selection: `All` passes and `One` fails. Here that is set
    // through `whenEmpty`; in `StoreMatching` it follows from the counts.
    const bool success = storeMatching ? StoreMatching(event, equipment)
                                       : Satisfies(needed, equipment, /*whenEmpty=*/needed == Needed::All,
                                                   [&](Ref<EquipShortcut> tested) { return Passes(event, tested); });
    event->StepFinished(Exit(success));
}

// Tests every piece, even once `One` is already met, because all the matches are to be stored.
// With three pieces of which two pass, both are stored; `One` then succeeds and `All` fails, as 2
// is not 3. Storing therefore does not depend on the step's success.
bool CheckEquipStatusValueStep::StoreMatching(Ref<BaseEvent> event, const List<Ref<EquipShortcut>>& equipment) {
    List<Ref<Managed>> matching;
    for (auto tested : equipment) {
        if (Passes(event, tested)) {
            matching.Add(Ref<Managed>(tested));
        }
    }
    // When no piece passes, the stored selection is left alone whatever `changeType` says, so a
    // set or clear does not empty it.
    if (!matching.IsEmpty()) {
        OrDefault(storeSelectedData)->Change(event, matching, changeType);
    }
    // With no pieces at all, `All` compares 0 with 0 and succeeds.
    return needed == Needed::One ? !matching.IsEmpty() : matching.Count() == equipment.Count();
}

std::string CheckEquipStatusValueStep::GetNodeDetails() {
    return OrDefault(selectedData)->GetInfoText() + ": " + EquipmentStatusValueName(statusValueID) + " " +
           OrDefault(check)->GetInfoText();
}

EventStepInfo CheckEquipStatusValueStep::Info() {
    return {"Check Equip Status Value", kEquipmentStepMenu, {}};
}

// Store

void StoreEquipStatusValueStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

// If no store holds equipment, the variable is not touched. That differs from a piece without the
// bonus, for which 0 goes into the variable.
void StoreEquipStatusValueStep::Execute(Ref<BaseEvent> event) {
    for (const auto& entries : SelectedEntriesByStore(event, selectedData)) {
        if (auto equipment = SelectedDataHelper::GetFirstEquipment(entries)) {
            OrDefault(variableOrigin)
                ->ChangeFloat(event, OrDefault(key)->GetValue(event),
                              static_cast<float>(EquipmentBonus(equipment, statusValueID)), floatOperator);
            // Stops after the first piece found. Otherwise, with an adding operator and bonuses of
            // 4 and 7 in two stores, the variable would gain 11 instead of 4.
            break;
        }
    }
    event->StepFinished(next);
}

std::string StoreEquipStatusValueStep::GetNodeDetails() {
    return OrDefault(key)->GetInfoText() + "(" + OrDefault(variableOrigin)->GetInfoText() + ") " +
           EnumName(floatOperator) + " " + OrDefault(selectedData)->GetInfoText() + " " +
           EquipmentStatusValueName(statusValueID);
}

EventStepInfo StoreEquipStatusValueStep::Info() {
    return {"Store Equip Status Value", kEquipmentStepMenu, {}};
}

// Level up

void EquipmentLevelUpStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

void EquipmentLevelUpStep::Execute(Ref<BaseEvent> event) {
    const auto equipment = SelectedEquipment(event, selectedData);
    // The combatant is looked up only when there is something to level up, and a null result skips
    // the work below.
    auto combatant = equipment.IsEmpty() ? Ref<Combatant>() : LevelUpCombatant(event, usedObject);
    if (combatant) {
        LevelUpEach(equipment, combatant, useSpend);
    }
    event->StepFinished(next);
}

std::string EquipmentLevelUpStep::GetNodeDetails() {
    return OrDefault(selectedData)->GetInfoText();
}

EventStepInfo EquipmentLevelUpStep::Info() {
    return {"Equipment Level Up", kEquipmentStepMenu, {}};
}

void AbilityLevelUpStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

// Follows the same path as the equipment step; `LevelUpEach` is a template so that both kinds
// share one set of spending and granting rules.
void AbilityLevelUpStep::Execute(Ref<BaseEvent> event) {
    const auto abilities = SelectedAbilities(event, selectedData);
    auto combatant = abilities.IsEmpty() ? Ref<Combatant>() : LevelUpCombatant(event, usedObject);
    if (combatant) {
        LevelUpEach(abilities, combatant, useSpend);
    }
    event->StepFinished(next);
}

std::string AbilityLevelUpStep::GetNodeDetails() {
    return OrDefault(selectedData)->GetInfoText();
}

EventStepInfo AbilityLevelUpStep::Info() {
    // Abilities have their own menu entry, so `kEquipmentStepMenu` is not used here.
    return {"Ability Level Up", {"Selected Data", "Ability"}, {}};
}

}  // namespace QarnFramework::Events::Steps
