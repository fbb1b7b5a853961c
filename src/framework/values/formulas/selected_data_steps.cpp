/*
 * Gathers combatants, abilities, equipment or items and uses them to change the lists of selected
 * data that a formula call can reach; two further steps clear such data or count it. A select step
 * finds its origin combatant, collects objects from it and hands them to
 * FormulaSelectedData::Change with the list change type. Clearing skips the search altogether.
 * Finding no combatant leaves the selected data as it was, and the select steps go on at next
 * whatever they found. SelectedDataCountStep is the only step here that can branch. SetData
 * overrides run the base load first, then read settings that lie beside the step's own.
 */
#include "framework/values/formulas/selected_data_steps.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_search.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_access_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_step_meanings.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(SelectCombatantStep, BaseFormulaStep) {
    QARN_STORED(selectedData, changeType, combatantScope, useRandom, selectCombatant, origin, useRequirements, isEnemy,
                enemyObject, requirement);
    Meaning::SelectKeys<Self>(builder);
    QARN_MEANS(combatantScope,
               "Current looks at the `origin` combatant alone; the others look at the members of its group that the "
               "scope names, those in battle, in reserve, outside battle or all of them.");
    QARN_MEANS(useRandom, "With a group scope, one member is chosen at random; an empty group selects nothing.");
    QARN_MEANS(selectCombatant,
               "Which combatants of each one looked at are selected: itself, or those it relates to, such as its "
               "selected targets.");
    QARN_MEANS(origin, "The combatant the step looks from; naming none, the selected data stays as it was.");
    QARN_MEANS(useRequirements, "Only combatants that pass `requirement` and the `isEnemy` test are looked at.");
    QARN_MEANS(isEnemy,
               "With `useRequirements` and `enemyObject`, keeps only the found combatants that are (Yes) or are not "
               "(No) enemies of `enemyObject`'s combatant; Ignore keeps them all.");
    QARN_MEANS(enemyObject, "The combatant `isEnemy` compares with.");
    QARN_MEANS(requirement, "With `useRequirements`, the test a combatant of the scope must pass to be looked at.");
}

QARN_CLASS(SelectAbilityStep, BaseFormulaStep) {
    // The stored fields are split around abilityTypeID, which needs its data type given, so that
    // the ID keeps its place between limitAbilityType and ability.
    QARN_STORED(selectedData, changeType, createAbility, allAbilities, useableIn, addTemporary, limitAbilityType);
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(ability, origin);
    Meaning::SelectKeys<Self>(builder);
    QARN_MEANS(createAbility,
               "Selects a new ability made from `ability` rather than one the `origin` combatant has learnt.");
    QARN_MEANS(allAbilities,
               "Selects every ability of the `origin` combatant; off, only `ability` if it has learnt it.");
    QARN_MEANS(useableIn,
               "With `allAbilities`, only abilities usable in the field, in battle, or either are selected.");
    QARN_MEANS(addTemporary,
               "With `allAbilities`, whether temporary abilities are selected too (Yes), left out (No), or alone "
               "(Only).");
    QARN_MEANS(limitAbilityType,
               "With `allAbilities`, only abilities of `abilityTypeID` or its sub-types are selected.");
    QARN_MEANS(abilityTypeID, "The ability type `limitAbilityType` keeps.");
    QARN_MEANS(ability, "The ability selected, or made with `createAbility`, when `allAbilities` is off.");
    QARN_MEANS(origin, "The combatant whose abilities are selected; naming none, the selected data stays as it was.");
}

QARN_CLASS(SelectBaseAttackStep, BaseFormulaStep) {
    QARN_STORED(selectedData, changeType, attackScope, attackIndex, origin);
    Meaning::SelectKeys<Self>(builder);
    QARN_MEANS(attackScope,
               "Which base attack is selected: the one the combatant would use now, the one at `attackIndex`, or all.");
    QARN_MEANS(attackIndex, "With `attackScope` Index, the place of the base attack selected; without it, the first.");
    QARN_MEANS(origin,
               "The combatant whose base attacks are selected; naming none, the selected data stays as it was.");
}

QARN_CLASS(SelectCounterAttackStep, BaseFormulaStep) {
    QARN_STORED(selectedData, changeType, origin);
    Meaning::SelectKeys<Self>(builder);
    QARN_MEANS(origin,
               "The combatant whose counter attack is selected; naming none, the selected data stays as it was.");
}

QARN_CLASS(SelectEquipmentStep, BaseFormulaStep) {
    QARN_STORED(selectedData, changeType, allEquipment);
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(limitItemType);
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(origin);
    Meaning::SelectKeys<Self>(builder);
    QARN_MEANS(allEquipment,
               "Selects what every available part holds, an item filling several parts once; off, what "
               "`equipmentPartID` holds.");
    QARN_MEANS(equipmentPartID, "With `allEquipment` off, the equipment part whose equipment is selected.");
    QARN_MEANS(limitItemType, "Only equipment of `itemTypeID` or its sub-types is selected.");
    QARN_MEANS(itemTypeID, "The item type `limitItemType` keeps.");
    QARN_MEANS(origin, "The combatant whose equipment is selected; naming none, the selected data stays as it was.");
}

QARN_CLASS(SelectItemStep, BaseFormulaStep) {
    QARN_STORED(selectedData, changeType, createItem, allItems, inventoryAccess, limitItemType);
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(item, origin);
    Meaning::SelectKeys<Self>(builder);
    QARN_MEANS(createItem, "Selects new items made from the `item` list for the user, rather than inventory ones.");
    QARN_MEANS(allItems,
               "Selects what `inventoryAccess` takes from the `origin` combatant's inventory; off, the `item` list's "
               "entries found there.");
    QARN_MEANS(inventoryAccess, "With `allItems`, which kinds of the inventory's contents are selected.");
    QARN_MEANS(limitItemType, "With `allItems`, only items of `itemTypeID` or its sub-types are selected.");
    QARN_MEANS(itemTypeID, "The item type `limitItemType` keeps.");
    QARN_MEANS(item, "The items looked for in the inventory, each with its chance, or made with `createItem`.");
    QARN_MEANS(origin, "The combatant whose inventory is looked in; naming none, the selected data stays as it was.");
}

QARN_CLASS(ClearSelectedDataStep, BaseFormulaStep) {
    QARN_STORED(all, selectedKey, selectedDataOrigin);
    QARN_MEANS(all, "Clears every selected data of the holder; off, only that under `selectedKey`.");
    QARN_MEANS(selectedKey, "With `all` off, the key of the selected data cleared.");
    QARN_MEANS(selectedDataOrigin, "The holder whose selected data is cleared.");
}

QARN_CLASS(SelectedDataCountStep, BaseFormulaCheckStep) {
    QARN_STORED(useAsValue, formulaOperator, selectedData, check);
    QARN_MEANS(useAsValue, "Joins the count to the formula's value and goes on at `next`; off, tests it with `check`.");
    Meaning::OperatorKey<Self>(builder);
    QARN_MEANS(selectedData, "The selected data whose entries are counted.");
    QARN_MEANS(check,
               "With `useAsValue` off, the test the count must pass to go on at `next`; failing it, at `nextFail`.");
}

namespace {

/// Older data kept the selected data's fields beside the step's own.
void UpgradeSelectedData(Ref<DataObject> data, Ref<FormulaSelectedData> selectedData) {
    // A selectedKey at the step's own level marks this layout, so the step's data is read a second
    // time as if it were the selected data's. Without that key, what the base load put into
    // selectedData stays.
    if (data->GetFile("selectedKey")) {
        selectedData->SetData(data);
    }
}

// Change takes a list of Ref<Managed>, and a list of another Ref type does not convert to it even
// though each entry does. The entries are copied one by one, in order and with any duplicates; the
// objects themselves are shared, not copied.
template <class T>
List<Ref<Managed>> AsObjects(const List<Ref<T>>& list) {
    List<Ref<Managed>> objects;
    for (auto entry : list) {
        objects.Add(Ref<Managed>(entry));
    }
    return objects;
}

/// The shape that every select step shares: clearing, or collecting and changing the list.
template <class Collect>
void ChangeSelection(FormulaCall& call, Ref<FormulaSelectedData> selectedData, ListChangeType type, Collect collect) {
    // Clearing is settled before collect runs. It therefore works even when the origin names no
    // combatant, and it rolls no chances and creates no items or abilities on the way.
    if (type == ListChangeType::Clear) {
        selectedData->Change(call, Ref<Managed>(), ListChangeType::Clear);
        return;
    }
    // This tests whether there is a list, not whether the list has entries. No list leaves the
    // selected data alone, while an empty list is still passed to Change. For example, a combatant
    // with no matching abilities gives an empty list, but a missing combatant gives none.
    if (auto objects = collect()) {
        selectedData->Change(call, *objects, type);
    }
}

std::string SelectDetails(Ref<FormulaSelectedData> selectedData, ListChangeType type, Ref<FormulaStatusOrigin> origin,
                          const std::string& selection) {
    std::string text = selectedData->GetInfoText() + " " + EnumName(type);
    // The origin and selection are left out for Clear because clearing does not read them.
    if (type != ListChangeType::Clear) {
        text += " " + origin->GetInfoText() + selection;
    }
    return text;
}

using Objects = std::optional<List<Ref<Managed>>>;

// A null object becomes no list at all, so looking for a single thing and not finding it leaves
// the selected data unchanged and puts no null entry into it.
Objects One(Ref<Managed> object) {
    return object.IsNull() ? Objects() : Objects(List<Ref<Managed>>{object});
}

}  // namespace

// SelectCombatantStep

void SelectCombatantStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    // Has to follow the base load, which would otherwise have the last word on selectedData.
    UpgradeSelectedData(data, selectedData);
}

int SelectCombatantStep::Calculate(FormulaCall& call) {
    // This step does its own clearing and changing instead of using ChangeSelection, since it
    // handles an empty find differently: it makes no change at all.
    if (changeType == ListChangeType::Clear) {
        selectedData->Change(call, Ref<Managed>(), ListChangeType::Clear);
        return next;
    }
    auto combatant = origin->GetCombatant(call);
    if (combatant.IsNull()) {
        return next;
    }
    auto found = Collect(combatant);
    // The enemy filter needs all three settings. If enemyObject is set but names no combatant, the
    // reference below is null and the filter is skipped, keeping all that was found.
    const bool filterEnemies = useRequirements && isEnemy != Consider::Ignore && !enemyObject.IsNull();
    if (auto reference = filterEnemies ? enemyObject->GetCombatant(call) : Ref<Combatant>()) {
        const bool wantEnemies = isEnemy == Consider::Yes;
        // Removes those whose enemy state differs from the one wanted. With Yes, an ally gives
        // false != true and goes, while an enemy gives true != true and stays; with No it is the
        // other way round. The filter judges the combatants found, such as a member's targets, not
        // the member they were found through.
        found.RemoveIf([&](const Ref<Combatant>& other) { return other->IsEnemy(reference) != wantEnemies; });
    }
    // One combatant is passed as a single object and several as a list. With none, Change is not
    // called, so the earlier selection stays whatever changeType is.
    if (found.Count() == 1) {
        selectedData->Change(call, Ref<Managed>(found[0]), changeType);
    } else if (found.Count() > 1) {
        selectedData->Change(call, AsObjects(found), changeType);
    }
    return next;
}

// Used for the Current scope only; the group scopes filter their whole member list through the
// same requirement. Without a requirement set, turning useRequirements on excludes nobody here.
bool SelectCombatantStep::Passes(Ref<Combatant> combatant) {
    return !useRequirements || requirement.IsNull() || requirement->Check(combatant);
}

List<Ref<Combatant>> SelectCombatantStep::Collect(Ref<Combatant> combatant) {
    List<Ref<Combatant>> found;
    // Only the origin combatant is looked at, so neither its group nor useRandom matters in this
    // scope.
    if (combatantScope == MenuCombatantScope::Current) {
        if (Passes(combatant)) {
            selectCombatant->Get(combatant, found);
        }
        return found;
    }
    List<Ref<Combatant>> members;
    // A combatant without a group leaves the list empty, so the group scopes then find nothing,
    // not even the combatant itself.
    if (combatant->HasGroup()) {
        combatant->Group()->GetMembers(combatantScope, members);
    }
    // Filtering comes before the random choice, so the choice is made among members that pass. The
    // other way round, a member that fails could be drawn and the step would select nothing.
    if (useRequirements && !requirement.IsNull()) {
        requirement->FilterList(members);
    }
    if (useRandom) {
        // An empty list has no member to choose, and selects nothing.
        if (!members.IsEmpty()) {
            // The index relies on Range leaving out its upper bound: with 3 members it must give
            // 0, 1 or 2. Only the member is random; selectCombatant may still turn it into several
            // combatants or none.
            selectCombatant->Get(members[EngineWrapper::Range(0, members.Count())], found);
        }
        return found;
    }
    // Each member adds its own finds to the same list, and this loop takes out no duplicates
    // itself.
    for (auto member : members) {
        selectCombatant->Get(member, found);
    }
    return found;
}

std::string SelectCombatantStep::GetNodeDetails() {
    return SelectDetails(selectedData, changeType, origin, " " + EnumName(combatantScope));
}

// SelectAbilityStep

void SelectAbilityStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    UpgradeSelectedData(data, selectedData);
    // An abilityID at the step's own level means the ability's settings lie there too, so the
    // ability reads them from the step's data.
    if (data->Contains<int>("abilityID")) {
        ability->SetData(data);
    }
}

int SelectAbilityStep::Calculate(FormulaCall& call) {
    // The lambda captures by reference, which holds because ChangeSelection calls it before
    // returning and does not keep it.
    ChangeSelection(call, selectedData, changeType, [&]() -> Objects {
        // Creating comes before the origin is looked up, so it works even when the origin names no
        // combatant.
        if (createAbility) {
            return One(ability->CreateShortcut(AbilityState::None));
        }
        auto combatant = origin->GetCombatant(call);
        if (combatant.IsNull()) {
            return std::nullopt;
        }
        auto abilities = combatant->Abilities();
        if (allAbilities) {
            // Both calls give a list that is passed on even when empty. The type limit goes
            // through checkParent, which is what lets sub-types of abilityTypeID count as well.
            return AsObjects(limitAbilityType
                                 ? abilities->GetByType(abilityTypeID, useableIn, addTemporary, /*checkParent=*/true)
                                 : abilities->GetAbilities(useableIn, addTemporary));
        }
        // When the combatant has not learnt the ability and this gives null, One turns it into no
        // list, and the selected data stays as it was.
        return One(abilities->GetLearned(ability->abilityID));
    });
    return next;
}

std::string SelectAbilityStep::GetNodeDetails() {
    if (createAbility) {
        return SelectDetails(selectedData, changeType, origin, " Create");
    }
    return SelectDetails(selectedData, changeType, origin,
                         allAbilities ? " all abilities" : " " + Qarn::Abilities()->GetName(ability->abilityID));
}

// SelectBaseAttackStep

void SelectBaseAttackStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    UpgradeSelectedData(data, selectedData);
}

int SelectBaseAttackStep::Calculate(FormulaCall& call) {
    ChangeSelection(call, selectedData, changeType, [&]() -> Objects {
        auto combatant = origin->GetCombatant(call);
        if (combatant.IsNull()) {
            return std::nullopt;
        }
        auto abilities = combatant->Abilities();
        // Each named scope returns from its own case. The return after the switch is reached only
        // by a value outside the enum's names, and then nothing is changed.
        switch (attackScope) {
            case BaseAttackScope::Current:
                return One(abilities->GetCurrentBaseAttack());
            case BaseAttackScope::Index:
                // The index is resolved against the call, so it can differ from run to run.
                // Without an attackIndex it is 0, the first attack; an index that yields null
                // changes nothing.
                return One(abilities->GetBaseAttack(attackIndex.IsNull() ? 0 : ToInt(attackIndex->GetValue(call))));
            case BaseAttackScope::All: {
                List<Ref<AbilityShortcut>> attacks;
                // GetBaseAttacks fills the list it is given. The list is passed on even if it
                // stays empty, unlike the single attack of the other two scopes.
                abilities->GetBaseAttacks(attacks);
                return AsObjects(attacks);
            }
        }
        return std::nullopt;
    });
    return next;
}

std::string SelectBaseAttackStep::GetNodeDetails() {
    return SelectDetails(selectedData, changeType, origin, " " + EnumName(attackScope));
}

// SelectCounterAttackStep

void SelectCounterAttackStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    UpgradeSelectedData(data, selectedData);
}

int SelectCounterAttackStep::Calculate(FormulaCall& call) {
    ChangeSelection(call, selectedData, changeType, [&]() -> Objects {
        auto combatant = origin->GetCombatant(call);
        // A missing combatant and a null counter attack end the same way: no list, and the
        // selection is left alone.
        return combatant.IsNull() ? Objects() : One(combatant->Abilities()->GetCounterAttack());
    });
    return next;
}

std::string SelectCounterAttackStep::GetNodeDetails() {
    return SelectDetails(selectedData, changeType, origin, " Counter Attack");
}

// SelectEquipmentStep

void SelectEquipmentStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    UpgradeSelectedData(data, selectedData);
}

// With the limit on, equipment without an item type fails, since there is nothing to compare. With
// itemTypeID 3, equipment of type 3 passes by its own ID, and equipment of type 7 passes only if 7
// is a sub-type of 3. The equipment must not be null when the limit is on.
bool SelectEquipmentStep::TypePasses(Ref<EquipShortcut> equipment) {
    if (!limitItemType) {
        return true;
    }
    auto type = equipment->GetItemType();
    return !type.IsNull() && (type->RealID() == itemTypeID || type->IsSubTypeOf(itemTypeID));
}

int SelectEquipmentStep::Calculate(FormulaCall& call) {
    ChangeSelection(call, selectedData, changeType, [&]() -> Objects {
        auto combatant = origin->GetCombatant(call);
        if (combatant.IsNull()) {
            return std::nullopt;
        }
        auto& parts = combatant->Equipment()->Parts();
        if (!allEquipment) {
            auto slot = parts.GetOr(equipmentPartID);
            // The order guards each step: the slot must exist before it is asked anything, and it
            // must be equipped before TypePasses uses its equipment. Any failure leaves the
            // selected data unchanged.
            if (slot.IsNull() || !slot->Available() || !slot->Equipped() || !TypePasses(slot->Equipment())) {
                return std::nullopt;
            }
            return One(slot->Equipment());
        }
        // Collects Ref<Managed> directly, so the finished list needs no AsObjects.
        List<Ref<Managed>> found;
        for (auto slot : parts) {
            if (slot.IsNull() || !slot->Available() || !slot->Equipped() || !TypePasses(slot->Equipment())) {
                continue;
            }
            // An item that fills several parts counts once.
            Ref<Managed> equipment = slot->Equipment();
            // For an item held by two parts, the first slot adds it and the second finds it
            // already there. The list therefore keeps the order in which items first turn up among
            // the parts.
            if (!found.Contains(equipment)) {
                found.Add(equipment);
            }
        }
        // Returned even when empty, so Change is still called with no entries. The single part
        // above gives no list in that case, which leaves the selection untouched.
        return found;
    });
    return next;
}

std::string SelectEquipmentStep::GetNodeDetails() {
    return SelectDetails(selectedData, changeType, origin,
                         allEquipment ? " all equipment" : " " + Qarn::EquipmentParts()->GetName(equipmentPartID));
}

// SelectItemStep

void SelectItemStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    UpgradeSelectedData(data, selectedData);
    // An addMoney flag at the step's own level means that the access settings lie there too, so
    // inventoryAccess is loaded from the step's data.
    if (data->Contains<bool>("addMoney")) {
        inventoryAccess->SetData(data);
    }
}

int SelectItemStep::Calculate(FormulaCall& call) {
    ChangeSelection(call, selectedData, changeType, [&]() -> Objects {
        List<Ref<IShortcut>> found;
        // New items are made for the user of the call, and the origin is not looked up. An entry
        // that yields no shortcut is left out, so the list can be shorter than the item list or
        // even empty.
        if (createItem) {
            for (auto gain : item) {
                if (auto shortcut = gain->CreateShortcut(call.user, call.user)) {
                    found.Add(shortcut);
                }
            }
            return AsObjects(found);
        }
        auto combatant = origin->GetCombatant(call);
        if (combatant.IsNull()) {
            return std::nullopt;
        }
        auto inventory = combatant->Inventory();
        // The item list is not read in this branch. With limitItemType on and itemTypeID 4, the
        // inventory is asked for type 4 with checkParent true; with it off, for -1 with
        // checkParent false, so a leftover itemTypeID has no effect.
        if (allItems) {
            // An inventory lists every type for the type ID -1.
            inventoryAccess->GetAll(inventory, limitItemType ? itemTypeID : -1, /*checkParent=*/limitItemType, found);
        } else {
            // The chance counts here as well as when items are created, so the same inventory can
            // give different selections from one run to the next. All finds are gathered in one
            // list.
            for (auto gain : item) {
                gain->GetFromInventory(inventory, /*useChance=*/true, found);
            }
        }
        // An inventory with nothing suitable gives an empty list, which still goes to Change; only
        // a missing combatant leaves the selection out of it.
        return AsObjects(found);
    });
    return next;
}

std::string SelectItemStep::GetNodeDetails() {
    return SelectDetails(selectedData, changeType, origin, createItem ? " Create" : allItems ? " all items" : "");
}

// ClearSelectedDataStep

int ClearSelectedDataStep::Calculate(FormulaCall& call) {
    // This clears through the holder, not through a FormulaSelectedData as the select steps do,
    // which is why it can empty all keys at once. The key is resolved against the call only when a
    // single one is cleared.
    if (all) {
        selectedDataOrigin->Clear(call);
    } else {
        selectedDataOrigin->Clear(call, selectedKey->GetValue(call));
    }
    return next;
}

std::string ClearSelectedDataStep::GetNodeDetails() {
    return all ? std::string("All") : selectedKey->GetInfoText();
}

// SelectedDataCountStep

void SelectedDataCountStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    UpgradeSelectedData(data, selectedData);
    // The operands are looked for under checkValue and checkValue2, not under value and value2 as
    // in the position steps. These names must match the saved data.
    check->UpgradeFormulaFloat(data, "check", "checkValue", "checkValue2");
}

int SelectedDataCountStep::Calculate(FormulaCall& call) {
    const int count = selectedData->GetCount(call);
    // In this mode the step acts as a plain value step: neither check nor nextFail is used, and a
    // count of 0 is joined to the result like any other.
    if (useAsValue) {
        ValueHelper::UseOperator(call.result, static_cast<float>(count), formulaOperator);
        return next;
    }
    // The count is an int, so this takes the int overload of Check. Selected data without entries
    // is tested as a count of 0 and can pass.
    return Branch(check->Check(count, call));
}

std::string SelectedDataCountStep::GetNodeDetails() {
    // The text follows the mode: the operator is shown only when the count is joined to the value,
    // the check only when it is tested.
    if (useAsValue) {
        return EnumName(formulaOperator) + " " + selectedData->GetInfoText();
    }
    return selectedData->GetInfoText() + " " + check->GetInfoText();
}

}  // namespace QarnFramework::Formulas::Steps
