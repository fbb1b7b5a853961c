/*
 * Lets a battle AI gather abilities, attacks, items, equipment or combatants and keep them under a
 * selected data key. `BaseAISelectStep::Execute` moves on to the next step, asks `Content` for a
 * list and hands it to `selectedData`. `Content` tries `Created` first, which needs no combatant,
 * then calls `Gather` on the combatants that the target settings list; the item and combatant
 * steps override it with a walk of their own. An absent optional leaves the stored data alone,
 * while an empty list still counts as a result and is applied, so the two are not interchangeable.
 */
#include "framework/battle/ai/steps/selection_steps.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/steps/found_targets.h"
#include "framework/battle/ai/steps/step_meanings.h"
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
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::AI::Steps {

QARN_CLASS(BaseAISelectStep, BaseAIStep) {
    QARN_STORED(selectedData, changeType, allCombatants, combatantScope, targetType, targetExcludeSelf,
                targetExcludeFoundTargets);
    QARN_MEANS(selectedData, "The selected data key the found content goes under.");
    QARN_MEANS(changeType,
               "How the found content goes under the key: added, removed, cleared or set in place of what it held.");
    QARN_MEANS(allCombatants,
               "Gathers the content of every combatant found, and of their groups by `combatantScope`; off, only of "
               "the first combatant that has any.");
    QARN_MEANS(combatantScope,
               "With `allCombatants`, whose content counts: only the combatants found, or the members of their groups "
               "in battle, in the group, in reserve and so on.");
    Meaning::TargetListKeys<Self>(builder);
}

QARN_CLASS(SelectAbilityStep, BaseAISelectStep) {
    QARN_STORED(createAbility, allAbilities, useableIn, addTemporary, limitAbilityType);
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(ability);
    QARN_MEANS(createAbility,
               "Stores a new copy of `ability`, whoever has it; off, takes abilities the combatants have.");
    QARN_MEANS(allAbilities,
               "Takes all of a combatant's abilities usable in `useableIn`; off, only `ability` if it has it.");
    QARN_MEANS(useableIn,
               "With `allAbilities`, where the abilities must be usable: in the field, in battle, both or neither.");
    QARN_MEANS(addTemporary, "With `allAbilities`, the combatants' temporary abilities count too.");
    QARN_MEANS(limitAbilityType,
               "With `allAbilities`, only abilities of the type `abilityTypeID` and its sub-types count.");
    QARN_MEANS(abilityTypeID, "The ability type of `limitAbilityType`.");
    QARN_MEANS(ability, "The ability taken or created.");
}

QARN_CLASS(SelectBaseAttackStep, BaseAISelectStep) {
    QARN_STORED(attackScope, attackIndex);
    QARN_MEANS(attackScope, "Which base attacks are taken: the current one, the one at `attackIndex`, or all of them.");
    QARN_MEANS(attackIndex, "With the Index `attackScope`, which base attack, worked out for the user.");
}

QARN_CLASS(SelectCombatantStep, BaseAISelectStep) {
    QARN_STORED(useRandom, selectCombatant, useRequirements, isEnemy, requirement);
    QARN_MEANS(useRandom,
               "With `allCombatants` and a `combatantScope` other than Current, one of the combatants found is drawn "
               "at random to select from.");
    QARN_MEANS(selectCombatant, "The combatants stored, as seen from each combatant found.");
    QARN_MEANS(useRequirements,
               "Only combatants that meet `requirement` are selected from, and `isEnemy` filters what is stored.");
    QARN_MEANS(isEnemy, "With `useRequirements`, stores only the user's enemies, only its allies, or either.");
    QARN_MEANS(requirement, "What a combatant must meet to be selected from, with `useRequirements`.");
}

// Registers no keys of its own: whose counter attacks are taken follows from the shared fields
// alone.
QARN_CLASS(SelectCounterAttackStep, BaseAISelectStep) {}

QARN_CLASS(SelectEquipmentStep, BaseAISelectStep) {
    QARN_STORED(allEquipment);
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(limitItemType);
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(useFilter, condition);
    QARN_MEANS(allEquipment, "Takes what is equipped on every equipment part; off, only on `equipmentPartID`.");
    QARN_MEANS(equipmentPartID, "The equipment part whose equipment is taken, without `allEquipment`.");
    QARN_MEANS(limitItemType, "Only equipment of the item type `itemTypeID` and its sub-types is taken.");
    QARN_MEANS(itemTypeID, "The item type of `limitItemType`.");
    QARN_MEANS(useFilter, "Only equipment whose own variables meet `condition` is taken.");
    QARN_MEANS(condition, "The variable conditions of `useFilter`.");
}

QARN_CLASS(SelectItemStep, BaseAISelectStep) {
    QARN_STORED(createItem, allItems, inventoryAccess, limitItemType);
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(item, useFilter, condition);
    QARN_MEANS(
        createItem,
        "Stores new things made from `item`, held by no one; off, takes things from the combatants' inventories.");
    QARN_MEANS(allItems,
               "Takes everything in the inventories that `inventoryAccess` allows; off, only what `item` names.");
    QARN_MEANS(inventoryAccess,
               "With `allItems`, which kinds of the inventory are taken: items, weapons, armours, money and the rest.");
    QARN_MEANS(limitItemType,
               "With `allItems`, only things of the item type `itemTypeID` and its sub-types are taken.");
    QARN_MEANS(itemTypeID, "The item type of `limitItemType`.");
    QARN_MEANS(item, "The things taken or created, each with its quantity and chance.");
    QARN_MEANS(useFilter,
               "Only items and equipment whose own variables meet `condition` are taken; other kinds pass unchecked.");
    QARN_MEANS(condition, "The variable conditions of `useFilter`.");
}

namespace {

// Drops null entries and repeats, so content merged from several combatants holds each entry once.
void SelectStepAddUnique(List<Ref<Managed>>& list, Ref<Managed> entry) {
    if (entry && !list.Contains(entry)) {
        list.Add(entry);
    }
}

// Turns a typed list into the `Managed` list that selected data takes. Null entries are carried
// over, and an empty list stays an empty list, which callers then return as a found result.
template <class T>
List<Ref<Managed>> SelectStepAsContent(const List<Ref<T>>& list) {
    return list.Map([](const Ref<T>& entry) { return Ref<Managed>(entry); });
}

/// Whether an item type is the one asked for, or lies below it.
bool SelectStepOfType(int typeID, int wanted) {
    // The equality test comes first, so a negative type never reaches the registry: -1 against 3
    // is false without a lookup, and -1 against -1 is true.
    return typeID == wanted || (typeID >= 0 && Qarn::ItemTypes()->Get(typeID)->IsSubTypeOf(wanted));
}

}  // namespace

// The common frame

void BaseAISelectStep::SetData(Ref<DataObject> data) {
    BaseAIStep::SetData(data);
    // When the key lies directly in the step's own data, that same data object is read into
    // `selectedData`; otherwise what the base class loaded stands.
    if (data && data->GetFile("selectedKey")) {
        selectedData->SetData(data);
    }
}

// Starts no action of its own and goes on to `next` whether or not anything is found, so later
// steps have to test the selected data if they depend on it.
Ref<BaseAction> BaseAISelectStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    // Clearing needs only the key, so it returns before any combatant is looked up or any content
    // is created.
    if (changeType == ListChangeType::Clear) {
        selectedData->Clear(call, selectedData->selectedKey->GetValue(call));
        return {};
    }
    // Tests whether there is a result, not whether it has entries: an empty list still goes to
    // `Change`, and only an absent one leaves the data as it was.
    if (auto content = Content(call)) {
        selectedData->Change(call, *content, changeType);
    }
    return {};
}

// `combatantScope` matters only with `allCombatants`; otherwise the target list is returned as it
// is, null entries included, which is why callers test each one. The exclusions shape the listed
// combatants and are not applied again to the group members that the scope brings in.
List<Ref<Combatant>> BaseAISelectStep::Combatants(Ref<BattleAICall> call) {
    auto listed = BattleAI::GetTargetList(targetType, targetExcludeSelf, targetExcludeFoundTargets, call);
    if (!allCombatants || combatantScope == MenuCombatantScope::Current) {
        return listed;
    }
    List<Ref<Combatant>> members;
    for (auto combatant : listed) {
        if (!combatant) {
            continue;
        }
        List<Ref<Combatant>> scoped;
        combatant->Group()->GetMembers(combatantScope, scoped);
        for (auto member : scoped) {
            // Two listed combatants can share a group, so each member goes through
            // `AIFoundTargets::Add` rather than straight into the list.
            AIFoundTargets::Add(members, member);
        }
    }
    return members;
}

// Created content wins over everything the combatants have. After that, `allCombatants` decides
// between stopping at one combatant and merging them all.
std::optional<List<Ref<Managed>>> BaseAISelectStep::Content(Ref<BattleAICall> call) {
    if (auto created = Created(call)) {
        return created;
    }
    if (!allCombatants) {
        for (auto combatant : Combatants(call)) {
            if (combatant) {
                // The first result ends the search, even when its list is empty. With
                // `allAbilities`, a first combatant with no usable ability yields an empty list,
                // and the second is not asked; with a single `ability` it yields nothing, and the
                // search goes on.
                if (auto gathered = Gather(call, combatant)) {
                    return gathered;
                }
            }
        }
        return std::nullopt;
    }
    // This branch returns a list in every case. If no combatant yields anything, an empty list
    // reaches `Change`, whereas the branch above returns nothing and leaves the data untouched.
    List<Ref<Managed>> content;
    for (auto combatant : Combatants(call)) {
        if (!combatant) {
            continue;
        }
        if (auto gathered = Gather(call, combatant)) {
            for (auto entry : *gathered) {
                SelectStepAddUnique(content, entry);
            }
        }
    }
    return content;
}

// Clearing gathers nothing, so the details of what would be gathered are left off the text.
std::string BaseAISelectStep::GetNodeDetails() {
    std::string text = selectedData->GetInfoText() + " " + EnumName(changeType);
    return changeType == ListChangeType::Clear ? text : text + " " + Details();
}

// Ends in a space because callers append what is taken. Steps with nothing to append build their
// text without it.
std::string BaseAISelectStep::Origin() {
    return EnumName(targetType) + (allCombatants ? " (all) " : " ");
}

// Abilities

void SelectAbilityStep::SetData(Ref<DataObject> data) {
    BaseAISelectStep::SetData(data);
    // An `abilityID` directly in the step's data is read into `ability`, so that layout loads as
    // well as a nested one.
    if (data && data->Contains(DataKind::Int, "abilityID")) {
        ability->SetData(data);
    }
}

// Makes one shortcut from `ability` without asking any combatant. As `Content` calls this first,
// `createAbility` overrules `allAbilities` and the target settings.
std::optional<List<Ref<Managed>>> SelectAbilityStep::Created(Ref<BattleAICall> /*call*/) {
    if (!createAbility) {
        return std::nullopt;
    }
    return List<Ref<Managed>>{ability->CreateShortcut(AbilityState::None)};
}

std::optional<List<Ref<Managed>>> SelectAbilityStep::Gather(Ref<BattleAICall> /*call*/, Ref<Combatant> combatant) {
    auto abilities = combatant->Abilities();
    // Taking all abilities returns a list even when none is usable, while a single missing ability
    // returns nothing, so only the latter lets the search move on to the next combatant.
    if (allAbilities) {
        return SelectStepAsContent(limitAbilityType ? abilities->GetByType(abilityTypeID, useableIn, addTemporary, true)
                                                    : abilities->GetAbilities(useableIn, addTemporary));
    }
    if (auto matching = ability->GetAbility(combatant)) {
        return List<Ref<Managed>>{matching};
    }
    return std::nullopt;
}

std::string SelectAbilityStep::Details() {
    return (createAbility ? std::string("Create ") : Origin()) +
           (allAbilities ? std::string("all abilities") : ability->GetInfoText());
}

// Attacks

std::optional<List<Ref<Managed>>> SelectBaseAttackStep::Gather(Ref<BattleAICall> call, Ref<Combatant> combatant) {
    auto abilities = combatant->Abilities();
    Ref<AbilityShortcut> attack;
    switch (attackScope) {
        case BaseAttackScope::Current:
            attack = abilities->GetCurrentBaseAttack();
            break;
        case BaseAttackScope::Index: {
            auto user = call->User();
            // The index is worked out with the user on both sides, not with the combatant at hand,
            // so each combatant is asked for the same slot. Without an `attackIndex` it is 0.
            const int index = attackIndex ? ToInt(attackIndex->GetValue(call, user, user)) : 0;
            // A negative index means no attack instead of a lookup: a value of -1 yields nothing,
            // and without `allCombatants` the next combatant is tried.
            attack = index < 0 ? Ref<AbilityShortcut>() : abilities->GetBaseAttack(index);
            break;
        }
        case BaseAttackScope::All: {
            List<Ref<AbilityShortcut>> attacks;
            abilities->GetBaseAttacks(attacks);
            // Returns straight away, past the null test below, so even an empty list of attacks
            // counts as this combatant's result.
            return SelectStepAsContent(attacks);
        }
    }
    if (!attack) {
        return std::nullopt;
    }
    return List<Ref<Managed>>{attack};
}

std::string SelectBaseAttackStep::Details() {
    return Origin() + EnumName(attackScope);
}

// A first combatant without a counter attack still gives its empty one.
std::optional<List<Ref<Managed>>> SelectCounterAttackStep::Gather(Ref<BattleAICall> /*call*/,
                                                                  Ref<Combatant> combatant) {
    // The list has one entry in every case, so without `allCombatants` the search ends at the
    // first combatant that is not null. With it, `SelectStepAddUnique` drops a null entry.
    return List<Ref<Managed>>{combatant->Abilities()->GetCounterAttack()};
}

std::string SelectCounterAttackStep::Details() {
    return EnumName(targetType) + (allCombatants ? " (all)" : "");
}

// Equipment

std::optional<List<Ref<Managed>>> SelectEquipmentStep::Gather(Ref<BattleAICall> /*call*/, Ref<Combatant> combatant) {
    auto equipment = combatant->Equipment();
    auto available = equipment->GetAvailableParts(Consider::Ignore);
    List<int> parts;
    if (allEquipment) {
        for (int part = 0; part < equipment->Parts().Count(); ++part) {
            parts.Add(part);
        }
    } else {
        parts.Add(equipmentPartID);
    }
    List<Ref<Managed>> gathered;
    for (int part : parts) {
        // The range test guards the lookup below, since `equipmentPartID` is a stored value that
        // need not match the parts here: with 6 parts, only 0 to 5 get through. A part that is in
        // range but not available to this combatant is passed over too.
        if (part < 0 || part >= equipment->Parts().Count() || !available.Contains(part)) {
            continue;
        }
        auto slot = equipment->Item(part);
        if (!slot || !slot->Equipped()) {
            continue;
        }
        auto equip = slot->Equipment();
        // A piece found on several parts is taken once. With `useFilter`, a piece without own
        // variables is left out, and with no `condition` set every piece is.
        if (gathered.Contains(equip) || (limitItemType && !SelectStepOfType(equip->TypeID(), itemTypeID)) ||
            (useFilter && (!equip->HasVariables() || !condition || !condition->CheckVariables(equip->Variables())))) {
            continue;
        }
        gathered.Add(equip);
        if (!allEquipment) {
            return gathered;
        }
    }
    // With `allEquipment` the list is the result even when empty. For a single part, reaching this
    // point means nothing fitted, so the next combatant gets its turn.
    if (allEquipment) {
        return gathered;
    }
    return std::nullopt;
}

std::string SelectEquipmentStep::Details() {
    return Origin() + (allEquipment ? std::string("all equipment") : Qarn::EquipmentParts()->GetName(equipmentPartID));
}

// Items

void SelectItemStep::SetData(Ref<DataObject> data) {
    BaseAISelectStep::SetData(data);
    // `addMoney` directly in the step's data marks access settings that are not nested, so
    // `inventoryAccess` reads them from the same data object.
    if (data && data->Contains(DataKind::Bool, "addMoney")) {
        inventoryAccess->SetData(data);
    }
}

// Makes one shortcut per entry of `item`, with the user passed for both combatants. The result
// goes back without passing through `Filtered`, so `useFilter` does not touch created things.
std::optional<List<Ref<Managed>>> SelectItemStep::Created(Ref<BattleAICall> call) {
    if (!createItem) {
        return std::nullopt;
    }
    auto user = call->User();
    List<Ref<Managed>> created;
    for (auto entry : item) {
        created.Add(entry->CreateShortcut(user, user));
    }
    return created;
}

// Appends to `list` without clearing it, which lets `Content` collect several inventories into
// one. The type limit applies only with `allItems`, where -1 stands for no limit; named entries
// are fetched with their chance counted.
void SelectItemStep::AddHeld(Ref<Inventory> inventory, List<Ref<IShortcut>>& list) {
    if (allItems) {
        inventoryAccess->GetAll(inventory, limitItemType ? itemTypeID : -1, /*checkParent=*/true, list);
        return;
    }
    for (auto entry : item) {
        entry->GetFromInventory(inventory, /*useChance=*/true, list);
    }
}

// Items and equipment pass the filter with own variables that meet the condition; other kinds pass unchecked.
List<Ref<Managed>> SelectItemStep::Filtered(const List<Ref<IShortcut>>& list) {
    List<Ref<Managed>> kept;
    for (auto entry : list) {
        if (!entry) {
            continue;
        }
        Ref<VariableHandler> variables;
        // Tells an item or equipment without variables, which must fail the filter, from another
        // kind of shortcut, which has none to check and must pass. Both leave `variables` null.
        bool checked = false;
        if (auto itemEntry = As<ItemShortcut>(entry)) {
            checked = true;
            variables = itemEntry->HasVariables() ? itemEntry->Variables() : Ref<VariableHandler>();
        } else if (auto equipEntry = As<EquipShortcut>(entry)) {
            checked = true;
            variables = equipEntry->HasVariables() ? equipEntry->Variables() : Ref<VariableHandler>();
        }
        // With `useFilter` on and no `condition` set, every item and piece of equipment is dropped
        // while other kinds stay.
        if (useFilter && checked && (!variables || !condition || !condition->CheckVariables(variables))) {
            continue;
        }
        kept.Add(As<Managed>(entry));
    }
    return kept;
}

std::optional<List<Ref<Managed>>> SelectItemStep::Gather(Ref<BattleAICall> /*call*/, Ref<Combatant> combatant) {
    List<Ref<IShortcut>> held;
    AddHeld(combatant->Inventory(), held);
    auto kept = Filtered(held);
    // An empty list becomes no result here, so that without `allCombatants` the search goes on to
    // the next combatant's inventory instead of stopping at one with nothing fitting.
    if (kept.IsEmpty()) {
        return std::nullopt;
    }
    return kept;
}

// With all combatants the inventories count, each once: a group's shared one, or each member's own.
std::optional<List<Ref<Managed>>> SelectItemStep::Content(Ref<BattleAICall> call) {
    if (auto created = Created(call)) {
        return created;
    }
    if (!allCombatants) {
        return BaseAISelectStep::Content(call);
    }
    List<Ref<Inventory>> inventories;
    // Inventories are compared before being read, because reading a shared one twice would list
    // its content twice: three listed members of one group that share an inventory add it once.
    const auto addInventory = [&inventories](Ref<Combatant> combatant) {
        auto inventory = combatant->Inventory();
        if (inventory && !inventories.Contains(inventory)) {
            inventories.Add(inventory);
        }
    };
    // When groups share an inventory, any member leads to it, so the scope need not be expanded.
    // With separate inventories and a scope other than Current, each member in scope brings its
    // own.
    const bool byListed = combatantScope == MenuCombatantScope::Current || Qarn::InventorySettings()->IsGroup();
    for (auto combatant : BattleAI::GetTargetList(targetType, targetExcludeSelf, targetExcludeFoundTargets, call)) {
        if (!combatant) {
            continue;
        }
        if (byListed) {
            addInventory(combatant);
            continue;
        }
        List<Ref<Combatant>> members;
        combatant->Group()->GetMembers(combatantScope, members);
        for (auto member : members) {
            addInventory(member);
        }
    }
    List<Ref<IShortcut>> held;
    for (auto inventory : inventories) {
        AddHeld(inventory, held);
    }
    // Returned even when empty, so with `allCombatants` finding nothing still goes to `Change`,
    // unlike in `Gather`.
    return Filtered(held);
}

std::string SelectItemStep::Details() {
    if (createItem) {
        return "Create";
    }
    return EnumName(targetType) + (allCombatants ? " (all)" : "") + (allItems ? " all items" : "");
}

// Combatants

bool SelectCombatantStep::Passes(Ref<Combatant> combatant) {
    // A missing `requirement` lets everyone pass, the reverse of the variable filters of items and
    // equipment, where a missing condition rejects.
    return !useRequirements || !requirement || requirement->Check(combatant);
}

std::optional<List<Ref<Managed>>> SelectCombatantStep::Gather(Ref<BattleAICall> /*call*/, Ref<Combatant> combatant) {
    List<Ref<Combatant>> named;
    selectCombatant->Get(combatant, named);
    return SelectStepAsContent(named);
}

// The requirement picks whom the selection starts from; the enemy test, whom it ends with.
std::optional<List<Ref<Managed>>> SelectCombatantStep::Content(Ref<BattleAICall> call) {
    auto listed = BattleAI::GetTargetList(targetType, targetExcludeSelf, targetExcludeFoundTargets, call);
    List<Ref<Combatant>> origins;
    // Takes just the first listed combatant that passes. If the selection then names no one from
    // there, no later combatant is tried.
    if (!allCombatants) {
        for (auto combatant : listed) {
            if (combatant && Passes(combatant)) {
                origins.Add(combatant);
                break;
            }
        }
    } else {
        // The requirement is tested on the members that the scope brought in, not on the listed
        // combatants that led to them.
        origins =
            Combatants(call).Filter([this](const Ref<Combatant>& combatant) { return combatant && Passes(combatant); });
        // The draw comes after the requirement, so only combatants that passed can be drawn. The
        // empty case is split off because there is no index to draw; with 4 origins the index must
        // lie from 0 to 3.
        if (useRandom && combatantScope != MenuCombatantScope::Current) {
            origins = origins.IsEmpty() ? List<Ref<Combatant>>()
                                        : List<Ref<Combatant>>{origins[EngineWrapper::Range(0, origins.Count())]};
        }
    }
    List<Ref<Combatant>> result;
    for (auto origin : origins) {
        List<Ref<Combatant>> named;
        selectCombatant->Get(origin, named);
        for (auto combatant : named) {
            AIFoundTargets::Add(result, combatant);
        }
    }
    // Enemies are judged from the user's side, not from that of the combatant the selection
    // started at. With `isEnemy` set to Yes its enemies are kept, with No the others; without
    // `useRequirements` the setting has no effect.
    if (!result.IsEmpty() && useRequirements && isEnemy != Consider::Ignore) {
        auto user = call->User();
        result = result.Filter(
            [&](const Ref<Combatant>& combatant) { return user->IsEnemy(combatant) == (isEnemy == Consider::Yes); });
    }
    // No combatant left means no result, even with `allCombatants`, so the key keeps what it held;
    // under Set it is not emptied.
    if (result.IsEmpty()) {
        return std::nullopt;
    }
    return SelectStepAsContent(result);
}

std::string SelectCombatantStep::Details() {
    return EnumName(targetType) + (allCombatants ? " (all)" : "");
}

}  // namespace QarnFramework::AI::Steps
