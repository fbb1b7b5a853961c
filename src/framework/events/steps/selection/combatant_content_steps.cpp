/*
 * Gathers combatants, or the abilities, attacks, equipment, items, shortcuts and loot tied to
 * them, and hands them to the Store call of the base selection step. Select drives each step: it
 * resolves the chosen combatants, lets a helper such as AbilitiesOf or EquipmentOf collect what
 * belongs to one of them, and stores the outcome. Without `allCombatants` a step serves one
 * combatant; with it, GatheredCombatants widens the choice by scope and the finds are joined into
 * one list. A search for a single entry skips Store when it finds nothing, while a joined list is
 * stored even when empty, except by SelectCombatantStep.
 */
#include "framework/events/steps/selection/combatant_content_steps.h"

#include "engine/storage/input_limits.h"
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
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/items/definitions/equipment_viewer.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_access_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(SelectCombatantStep, BaseSelectionStep) {
    QARN_STORED(allCombatants, combatantScope, useRandom, selectCombatant, usedObject, useRequirements, isEnemy,
                enemyObject, requirement);
    QARN_MEANS(allCombatants,
               "Takes every chosen combatant (or their groups' members, as `combatantScope` says) that meets the "
               "requirements, not only the first.");
    QARN_MEANS(combatantScope,
               "With `allCombatants`, who is taken: the chosen combatants themselves, or the battle members, the whole "
               "group, the members not in battle or the battle reserve of their groups.");
    QARN_MEANS(useRandom,
               "With `allCombatants` and a group `combatantScope`, only one of them, drawn at random, is taken.");
    QARN_MEANS(selectCombatant,
               "What is stored for each combatant taken: the combatant itself, or its group's or own selected target, "
               "last targets, attackers, killer or linked combatants.");
    QARN_MEANS(usedObject, "The combatants chosen from.");
    QARN_MEANS(useRequirements, "Only combatants that meet `requirement` are taken.");
    QARN_MEANS(isEnemy,
               "With `useRequirements`, keeps only the enemies (or only the allies) of the first of `enemyObject`; "
               "ignore keeps both.");
    QARN_MEANS(enemyObject, "With `isEnemy`, the combatant whose enemies or allies count.");
    QARN_MEANS(requirement, "With `useRequirements`, the requirements a combatant must meet.");
}

QARN_CLASS(SelectAbilityStep, BaseSelectionStep) {
    QARN_STORED(createAbility, allAbilities, useableIn, addTemporary, limitAbilityType);
    // Registered with Id and not as a plain number, because the int is the ID of an ability type
    // in the project data.
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(useSubTypes, ability, allCombatants, combatantScope, usedObject);
    QARN_MEANS(createAbility,
               "Stores a new copy of `ability`, learned by nobody, in place of looking at the combatants.");
    QARN_MEANS(allAbilities, "Stores all the combatants' abilities that fit, not only `ability`.");
    QARN_MEANS(useableIn, "With `allAbilities`, only abilities usable in battle, on the field, or both.");
    QARN_MEANS(addTemporary, "With `allAbilities`, temporary abilities are stored too.");
    QARN_MEANS(limitAbilityType, "With `allAbilities`, only abilities of the ability type `abilityTypeID`.");
    QARN_MEANS(abilityTypeID, "With `limitAbilityType`, the ability type.");
    QARN_MEANS(useSubTypes, "With `limitAbilityType`, abilities of the type's sub-types too.");
    QARN_MEANS(ability,
               "Without `allAbilities`, the ability stored, as the combatant has learned it; with `createAbility`, the "
               "one made.");
    QARN_MEANS(allCombatants,
               "Takes the content of every chosen combatant (or their groups' members, as `combatantScope` says), not "
               "only of the first.");
    QARN_MEANS(combatantScope,
               "With `allCombatants`, whose content counts: the chosen combatants themselves, or the battle members, "
               "the whole group, the members not in battle or the battle reserve of their groups.");
    QARN_MEANS(usedObject,
               "The combatants whose abilities are stored; without `allCombatants`, the first that has one.");
}

QARN_CLASS(SelectBaseAttackStep, BaseSelectionStep) {
    QARN_STORED(attackScope, attackIndex, allCombatants, combatantScope, usedObject);
    QARN_MEANS(attackScope,
               "Which base attack: the one the combatant uses now, the one at `attackIndex`, or all of them.");
    QARN_MEANS(attackIndex, "With the Index `attackScope`, the index of the base attack, cut to a whole number.");
    QARN_MEANS(allCombatants,
               "Takes the content of every chosen combatant (or their groups' members, as `combatantScope` says), not "
               "only of the first.");
    QARN_MEANS(combatantScope,
               "With `allCombatants`, whose content counts: the chosen combatants themselves, or the battle members, "
               "the whole group, the members not in battle or the battle reserve of their groups.");
    QARN_MEANS(usedObject, "The combatants whose base attacks are stored.");
}

QARN_CLASS(SelectCounterAttackStep, BaseSelectionStep) {
    QARN_STORED(allCombatants, combatantScope, usedObject);
    QARN_MEANS(allCombatants,
               "Takes the content of every chosen combatant (or their groups' members, as `combatantScope` says), not "
               "only of the first.");
    QARN_MEANS(combatantScope,
               "With `allCombatants`, whose content counts: the chosen combatants themselves, or the battle members, "
               "the whole group, the members not in battle or the battle reserve of their groups.");
    QARN_MEANS(usedObject, "The combatants whose counter attack is stored.");
}

QARN_CLASS(SelectEquipmentStep, BaseSelectionStep) {
    QARN_STORED(fromWorldObject, fromObject, selectViewerObject, allEquipment);
    // Both IDs of this step name project data, an equipment part and an item type, and so carry
    // their data type.
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(limitItemType);
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(useSubTypes, allCombatants, combatantScope, usedObject, useFilter, condition);
    QARN_MEANS(fromWorldObject,
               "Stores the equipment that the objects of `fromObject` (or their children) stand for, such as dropped "
               "pieces, in place of what combatants wear.");
    QARN_MEANS(fromObject, "With `fromWorldObject`, the objects looked at.");
    QARN_MEANS(selectViewerObject, "Stores the model objects showing the pieces, in place of the pieces.");
    QARN_MEANS(allEquipment, "Stores what is worn on every equipment part, not only on `equipmentPartID`.");
    QARN_MEANS(equipmentPartID, "Without `allEquipment`, the equipment part whose worn piece is stored.");
    QARN_MEANS(limitItemType, "Only pieces of the item type `itemTypeID`.");
    QARN_MEANS(itemTypeID, "With `limitItemType`, the item type.");
    QARN_MEANS(useSubTypes, "With `limitItemType`, pieces of the type's sub-types too.");
    QARN_MEANS(allCombatants,
               "Takes the content of every chosen combatant (or their groups' members, as `combatantScope` says), not "
               "only of the first.");
    QARN_MEANS(combatantScope,
               "With `allCombatants`, whose content counts: the chosen combatants themselves, or the battle members, "
               "the whole group, the members not in battle or the battle reserve of their groups.");
    QARN_MEANS(usedObject, "The combatants whose worn equipment is stored; without `allCombatants`, only the first.");
    QARN_MEANS(useFilter, "Only pieces whose own variables meet `condition`; a piece without variables fails.");
    QARN_MEANS(condition, "With `useFilter`, the variable conditions a piece must meet.");
}

QARN_CLASS(SelectItemStep, BaseSelectionStep) {
    QARN_STORED(createItem, allItems, inventoryAccess, limitItemType);
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(useSubTypes, item, allCombatants, combatantScope, usedObject, useFilter, condition);
    QARN_MEANS(createItem, "Stores new things made from `item`, held by nobody, in place of looking in inventories.");
    QARN_MEANS(
        allItems,
        "Stores everything in the inventories that fits, as `inventoryAccess` says, not only the entries of `item`.");
    QARN_MEANS(inventoryAccess,
               "With `allItems`, which kinds of things are taken: items, weapons, armour, money, AI and recipes.");
    QARN_MEANS(limitItemType, "With `allItems`, only things of the item type `itemTypeID`.");
    QARN_MEANS(itemTypeID, "With `limitItemType`, the item type.");
    QARN_MEANS(useSubTypes, "With `limitItemType`, things of the type's sub-types too.");
    QARN_MEANS(item,
               "Without `allItems`, the things looked for in the inventories (each with its quantity and chance); with "
               "`createItem`, those made.");
    QARN_MEANS(allCombatants,
               "Looks in the inventories of every chosen combatant (or their groups' members, as `combatantScope` "
               "says), each shared inventory once.");
    QARN_MEANS(combatantScope,
               "With `allCombatants` and inventories of their own, whose inventories: the chosen combatants', or those "
               "of their groups' battle members, whole group and so on.");
    QARN_MEANS(usedObject, "The combatants whose inventories are looked in; without `allCombatants`, only the first.");
    QARN_MEANS(useFilter,
               "Only items and equipment whose own variables meet `condition`; others, such as money, pass.");
    QARN_MEANS(condition, "With `useFilter`, the variable conditions an item must meet.");
}

QARN_CLASS(SelectShortcutSlotStep, BaseSelectionStep) {
    QARN_STORED(isGroupShortcut, listIndex, startIndex, endIndex, allCombatants, combatantScope, usedObject);
    QARN_MEANS(isGroupShortcut, "Takes the slots of the combatant's group's shortcuts, in place of its own.");
    QARN_MEANS(listIndex, "The shortcut list the slots are taken from.");
    QARN_MEANS(startIndex, "The first slot taken; the range goes from the lower of the two ends to the higher.");
    QARN_MEANS(endIndex, "The last slot taken; a range too wide to walk is refused with a warning.");
    QARN_MEANS(allCombatants,
               "Takes the content of every chosen combatant (or their groups' members, as `combatantScope` says), not "
               "only of the first.");
    QARN_MEANS(combatantScope,
               "With `allCombatants`, whose content counts: the chosen combatants themselves, or the battle members, "
               "the whole group, the members not in battle or the battle reserve of their groups.");
    QARN_MEANS(usedObject,
               "The combatants whose filled shortcut slots are stored; without `allCombatants`, only the first.");
}

QARN_CLASS(SelectLootStep, BaseSelectionStep) {
    QARN_STORED(looterObject, usedObject, useLoot);
    // `lootID` refers to a loot table of the project data and is read only when `useLoot` is set.
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_MEANS(looterObject, "The combatant who would get the loot, the first found; its luck and the like count.");
    QARN_MEANS(usedObject, "The combatant the loot comes from, the first found; with none nothing is stored.");
    QARN_MEANS(useLoot, "Draws the loot table `lootID`, in place of the combatant's own loot.");
    QARN_MEANS(lootID, "With `useLoot`, the loot table drawn.");
}

namespace {

// The two levels of the menu that each step in this namespace reports through Info.
const List<std::string> kCombatantSelectionMenu{"Selected Data", "Combatant"};

/// The item type that the inventory takes for any type.
constexpr int kSelectAnyItemType = -1;

// Converts a typed list to the Managed references that the list form of Store takes. The entries
// are the same objects, in the same order.
template <class T>
List<Ref<Managed>> AsEntries(const List<Ref<T>>& found) {
    return found.Map([](const Ref<T>& entry) { return Ref<Managed>(entry); });
}

// Starts the source text of most steps here with the chosen object, and adds a mark when all
// combatants are taken.
std::string CombatantSourceText(Ref<EventObjectSetting> usedObject, bool allCombatants) {
    return OrDefault(usedObject)->GetInfoText() + (allCombatants ? " (all)" : "");
}

// Skips null entries, so a missing object at the front of the list does not hide a combatant
// behind it.
Ref<Combatant> FirstOf(const List<Ref<Combatant>>& combatants) {
    for (auto combatant : combatants) {
        if (combatant) {
            return combatant;
        }
    }
    return nullptr;
}

/// The own variables of an entry meet the condition; an entry without them fails.
bool OwnVariablesMeet(Ref<Managed> entry, Ref<VariableCondition> condition) {
    // The tests run from left to right: the entry must be a variable source, then must have
    // variables, and only then are they read and compared.
    auto source = As<IVariableSource>(entry);
    return source && source->HasVariables() && OrDefault(condition)->CheckVariables(source->Variables());
}

}  // namespace

// Combatants

bool SelectCombatantStep::Meets(Ref<Combatant> combatant) {
    // Judges only `requirement`. The enemy or ally test is made later, in Select, on what is about
    // to be stored.
    return !useRequirements || OrDefault(requirement)->Check(combatant);
}

// Returns what `selectCombatant` yields for the combatants taken, which need not be those
// combatants themselves: it can be their targets or attackers, for example. The enemy filter is
// left to the caller.
List<Ref<Combatant>> SelectCombatantStep::Found(Ref<BaseEvent> event) {
    auto found = SelectedCombatants(event, usedObject);
    List<Ref<Combatant>> result;
    if (!allCombatants) {
        for (auto combatant : found) {
            if (combatant && Meets(combatant)) {
                OrDefault(selectCombatant)->Get(combatant, result);
                // Stops at the first combatant that meets the requirements, even if
                // `selectCombatant` adds nothing for it. Later combatants are not tried in its
                // place.
                break;
            }
        }
        return result;
    }
    auto members = GatheredCombatants(event, usedObject, allCombatants, combatantScope);
    // Removing the unfit before the draw keeps the draw among fitting members: if two of four meet
    // the requirements, one of those two is taken, and a draw cannot land on the others.
    members.RemoveIf([&](const Ref<Combatant>& combatant) { return !combatant || !Meets(combatant); });
    // The draw applies only to group scopes. With the Current scope `useRandom` has no effect and
    // all members that are left are taken.
    if (useRandom && combatantScope != MenuCombatantScope::Current) {
        // An empty list has no index to draw, so the result stays empty.
        if (!members.IsEmpty()) {
            OrDefault(selectCombatant)->Get(members[EngineWrapper::Range(0, members.Count())], result);
        }
        return result;
    }
    for (auto combatant : members) {
        OrDefault(selectCombatant)->Get(combatant, result);
    }
    return result;
}

void SelectCombatantStep::Select(Ref<BaseEvent> event) {
    auto result = Found(event);
    // Stays null when the requirements are off, when both sides are accepted, when no
    // `enemyObject` is set or when it finds no combatant. In each of these cases nothing is
    // filtered.
    auto reference = useRequirements && isEnemy != Consider::Ignore && enemyObject
                         ? FirstOf(SelectedCombatants(event, enemyObject))
                         : Ref<Combatant>();
    if (reference) {
        // With Yes an ally gives IsEnemy false, which differs from true, so it is removed. With No
        // the flag is false and it is the enemies that differ and go.
        const bool enemies = isEnemy == Consider::Yes;
        result.RemoveIf([&](const Ref<Combatant>& combatant) { return reference->IsEnemy(combatant) != enemies; });
    }
    // One combatant is stored as a single entry and several as a list. With none, Store is not
    // called at all, so this step leaves the selected data alone.
    if (result.Count() == 1) {
        Store(event, Ref<Managed>(result[0]));
    } else if (!result.IsEmpty()) {
        Store(event, AsEntries(result));
    }
}

std::string SelectCombatantStep::SourceText() {
    return CombatantSourceText(usedObject, allCombatants);
}

EventStepInfo SelectCombatantStep::Info() {
    return {"Select Combatant", kCombatantSelectionMenu, {}};
}

// Abilities

void SelectAbilityStep::SetData(Ref<DataObject> data) {
    BaseSelectionStep::SetData(data);
    // An `abilityID` directly in the step's data means that the ability's fields lie there and not
    // in an object of their own, so the ability reads them from the same data. OrDefault is
    // assigned back first, so that what SetData writes belongs to the step.
    if (data->Contains<int>("abilityID")) {
        ability = OrDefault(ability);
        ability->SetData(data);
    }
}

// Returns a list in both modes, so the caller can join the finds of several combatants in one way.
// For a single ability the list has one entry, or none if the combatant lacks it.
List<Ref<Managed>> SelectAbilityStep::AbilitiesOf(Ref<Combatant> combatant) {
    auto abilities = combatant->Abilities();
    if (!allAbilities) {
        auto learned = OrDefault(ability)->GetAbility(combatant);
        return learned ? List<Ref<Managed>>{Ref<Managed>(learned)} : List<Ref<Managed>>();
    }
    // `useableIn` and `addTemporary` count with and without a type limit; `useSubTypes` only
    // matters with one.
    return AsEntries(limitAbilityType ? abilities->GetByType(abilityTypeID, useableIn, addTemporary, useSubTypes)
                                      : abilities->GetAbilities(useableIn, addTemporary));
}

void SelectAbilityStep::Select(Ref<BaseEvent> event) {
    // Comes before any look at the combatants, so `usedObject` and the scope play no part in
    // creating an ability.
    if (createAbility) {
        Store(event, Ref<Managed>(OrDefault(ability)->CreateShortcut(AbilityState::None)));
        return;
    }
    if (allCombatants) {
        List<Ref<Managed>> entries;
        for (auto combatant : GatheredCombatants(event, usedObject, allCombatants, combatantScope)) {
            if (combatant) {
                // AddMissing joins the finds of all combatants into the one list that is stored
                // after the loop.
                AddMissing(entries, AbilitiesOf(combatant));
            }
        }
        Store(event, entries);
        return;
    }
    // Without `allCombatants` the loop ends at the first combatant that settles the matter, and
    // what settles it depends on `allAbilities`.
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        auto abilities = AbilitiesOf(combatant);
        // For all abilities the first combatant that exists decides, even if its list is empty;
        // the others are not asked.
        if (allAbilities) {
            Store(event, abilities);
            return;
        }
        // For one ability a combatant without it is passed over. If the first lacks it and the
        // second has learned it, the second one's is stored; if nobody has it, nothing is stored.
        if (!abilities.IsEmpty()) {
            Store(event, abilities[0]);
            return;
        }
    }
}

std::string SelectAbilityStep::SourceText() {
    return CombatantSourceText(usedObject, allCombatants) + (createAbility  ? " Create"
                                                             : allAbilities ? " all abilities"
                                                                            : " ability");
}

EventStepInfo SelectAbilityStep::Info() {
    return {"Select Ability", kCombatantSelectionMenu, {}};
}

// Base and counter attacks

List<Ref<Managed>> SelectBaseAttackStep::AttacksOf(Ref<BaseEvent> event, Ref<Combatant> combatant) {
    // Gives the attacks that `attackScope` names for one combatant, as a list in all cases, so
    // that Select can join or unwrap it.
    auto abilities = combatant->Abilities();
    Ref<AbilityShortcut> attack;
    switch (attackScope) {
        case BaseAttackScope::Current:
            attack = abilities->GetCurrentBaseAttack();
            break;
        case BaseAttackScope::Index:
            // The index is evaluated here, once for each combatant, so an index read from a
            // variable is looked up anew each time.
            attack = abilities->GetBaseAttack(OrDefault(attackIndex)->GetValue(event));
            break;
        // Returns from inside the switch, because this case has a list and does not use the single
        // `attack`.
        case BaseAttackScope::All: {
            List<Ref<AbilityShortcut>> attacks;
            abilities->GetBaseAttacks(attacks);
            List<Ref<Managed>> entries;
            AddMissing(entries, attacks);
            return entries;
        }
    }
    // A missing attack becomes an empty list, not a list with a null in it, so the caller only
    // needs to test for emptiness.
    return attack ? List<Ref<Managed>>{Ref<Managed>(attack)} : List<Ref<Managed>>();
}

void SelectBaseAttackStep::Select(Ref<BaseEvent> event) {
    if (allCombatants) {
        List<Ref<Managed>> entries;
        for (auto combatant : GatheredCombatants(event, usedObject, allCombatants, combatantScope)) {
            if (combatant) {
                AddMissing(entries, AttacksOf(event, combatant));
            }
        }
        Store(event, entries);
        return;
    }
    // Only the first chosen combatant counts. Unlike the search for one ability, this does not go
    // on to the next if the first has no such attack.
    auto combatant = SelectedCombatants(event, usedObject).GetOr(0);
    if (!combatant) {
        return;
    }
    auto attacks = AttacksOf(event, combatant);
    // The form of the result follows the scope, not the number of finds: All stores a list even
    // with one attack in it, and the other scopes store a bare entry.
    if (attackScope == BaseAttackScope::All) {
        Store(event, attacks);
    } else if (!attacks.IsEmpty()) {
        Store(event, attacks[0]);
    }
}

std::string SelectBaseAttackStep::SourceText() {
    return CombatantSourceText(usedObject, allCombatants) + " " + EnumName(attackScope);
}

EventStepInfo SelectBaseAttackStep::Info() {
    return {"Select Base Attack", kCombatantSelectionMenu, {}};
}

void SelectCounterAttackStep::Select(Ref<BaseEvent> event) {
    if (allCombatants) {
        List<Ref<Managed>> entries;
        for (auto combatant : GatheredCombatants(event, usedObject, allCombatants, combatantScope)) {
            // Covers a missing combatant and a missing counter attack with the same null, so one
            // test below is enough.
            auto counter = combatant ? combatant->Abilities()->GetCounterAttack() : Ref<AbilityShortcut>();
            if (counter) {
                AddMissing(entries, List<Ref<AbilityShortcut>>{counter});
            }
        }
        Store(event, entries);
        return;
    }
    // Looks at the first chosen combatant only; without a counter attack nothing is stored.
    auto combatant = SelectedCombatants(event, usedObject).GetOr(0);
    auto counter = combatant ? combatant->Abilities()->GetCounterAttack() : Ref<AbilityShortcut>();
    if (counter) {
        Store(event, Ref<Managed>(counter));
    }
}

std::string SelectCounterAttackStep::SourceText() {
    return CombatantSourceText(usedObject, allCombatants) + " Counter Attack";
}

EventStepInfo SelectCounterAttackStep::Info() {
    return {"Select Counter Attack", kCombatantSelectionMenu, {}};
}

// Equipment

bool SelectEquipmentStep::Takes(Ref<EquipShortcut> equipment, const List<Ref<EquipShortcut>>& taken) {
    // One piece can fill several equipment parts. Without this test, a weapon worn on two parts
    // would be stored twice when all parts are read.
    if (taken.Contains(equipment)) {
        return false;
    }
    if (limitItemType) {
        auto type = equipment->GetItemType();
        // A piece without a type fails the limit. With the limit at type 4, a piece of type 4
        // passes directly, and a piece of type 9 passes only if `useSubTypes` is set and 9 is a
        // sub-type of 4.
        if (!type || (type->RealID() != itemTypeID && !(useSubTypes && type->IsSubTypeOf(itemTypeID)))) {
            return false;
        }
    }
    // The variable filter comes last and is independent of the type limit; a piece has to pass
    // both when both are on.
    return !useFilter || OwnVariablesMeet(Ref<Managed>(equipment), condition);
}

// Covers one part and all parts with the same loop by setting its bounds, and returns the pieces
// in the order of the part IDs.
List<Ref<EquipShortcut>> SelectEquipmentStep::EquipmentOf(Ref<Combatant> combatant) {
    List<Ref<EquipShortcut>> taken;
    auto& parts = combatant->Equipment()->Parts();
    const int partCount = allEquipment ? Qarn::EquipmentParts()->Count() : 0;
    const int first = allEquipment ? 0 : equipmentPartID;
    // With five parts the loop runs from 0 to 4; for part 3 alone it runs from 3 to 3. If the
    // project has no parts, the last index is -1 and the loop does not run.
    const int last = allEquipment ? partCount - 1 : equipmentPartID;
    for (int partID = first; partID <= last; ++partID) {
        auto slot = parts.GetOr(partID);
        // The order of the tests matters: the slot must exist, be available and be filled before
        // its equipment is read and handed to Takes.
        if (slot && slot->Available() && slot->Equipped() && Takes(slot->Equipment(), taken)) {
            taken.Add(slot->Equipment());
        }
    }
    return taken;
}

// Takes the equipment from the linker components on the chosen objects and their children. No
// combatant is involved, and the result is stored as a list.
void SelectEquipmentStep::SelectFromObjects(Ref<BaseEvent> event) {
    List<Ref<Managed>> entries;
    List<Ref<WorldObject>> objects = SelectedObjects(event, fromObject);
    // Missing objects are dropped first, so that the child search gets only existing ones.
    objects.RemoveIf([](const Ref<WorldObject>& object) { return !object; });
    for (auto linker : ComponentHelper::GetAllInChildren<EquipShortcutLinkerComponent>(objects)) {
        // A linker without equipment adds nothing, so the stored list holds no nulls.
        if (auto equipment = linker->Equipment()) {
            entries.Add(Ref<Managed>(equipment));
        }
    }
    Store(event, entries);
}

// Last stage for worn equipment: stores the pieces or the models that show them. `single` selects
// a bare entry in place of a list, and with nothing to store the single form leaves the selected
// data alone.
void SelectEquipmentStep::StoreEquipment(Ref<BaseEvent> event, const List<Ref<EquipShortcut>>& equipment, bool single) {
    if (!selectViewerObject) {
        if (!single) {
            Store(event, AsEntries(equipment));
        } else if (!equipment.IsEmpty()) {
            Store(event, Ref<Managed>(equipment[0]));
        }
        return;
    }
    List<Ref<Managed>> viewers;
    for (auto piece : equipment) {
        // A piece with no model at the moment is left out, and a model that shows several pieces
        // is stored once, so there can be fewer viewers than pieces.
        Ref<Managed> viewer = piece->ViewerModelInstance();
        if (viewer && !viewers.Contains(viewer)) {
            viewers.Add(viewer);
        }
    }
    if (!single) {
        Store(event, viewers);
    } else if (!viewers.IsEmpty()) {
        Store(event, viewers[0]);
    }
}

void SelectEquipmentStep::Select(Ref<BaseEvent> event) {
    // Comes before the combatant paths and replaces them: `usedObject` and the scope are not read
    // for world objects.
    if (fromWorldObject) {
        SelectFromObjects(event);
        return;
    }
    if (allCombatants) {
        List<Ref<EquipShortcut>> equipment;
        for (auto combatant : GatheredCombatants(event, usedObject, allCombatants, combatantScope)) {
            if (combatant) {
                // EquipmentOf starts a fresh list for each combatant, so its duplicate test covers
                // the parts of that one combatant.
                equipment.AddRange(EquipmentOf(combatant));
            }
        }
        // Stored as a list even when only one equipment part is asked for, because several
        // combatants can each add a piece.
        StoreEquipment(event, equipment, /*single=*/false);
        return;
    }
    auto combatant = SelectedCombatants(event, usedObject).GetOr(0);
    if (combatant) {
        // With one part asked for, EquipmentOf returns at most one piece, so the single form loses
        // nothing.
        StoreEquipment(event, EquipmentOf(combatant), /*single=*/!allEquipment);
    }
}

std::string SelectEquipmentStep::SourceText() {
    return CombatantSourceText(usedObject, allCombatants) +
           (allEquipment ? " all equipment" : " " + Qarn::EquipmentParts()->GetName(equipmentPartID));
}

EventStepInfo SelectEquipmentStep::Info() {
    return {"Select Equipment", kCombatantSelectionMenu, {}};
}

// Items

SelectItemStep::SelectItemStep() : item{Make<EventItemGain>()} {}

void SelectItemStep::SetData(Ref<DataObject> data) {
    BaseSelectionStep::SetData(data);
    // An `addMoney` flag directly in the step's data shows that the access settings lie flat
    // beside the other fields, so they are read from the same data. The result of OrDefault is
    // kept, so that the loaded settings stay with the step.
    if (data->Contains<bool>("addMoney")) {
        inventoryAccess = OrDefault(inventoryAccess);
        inventoryAccess->SetData(data);
    }
}

// Lists the inventories to look in, each once and without nulls. AddContent runs once for each of
// them, so a repeated inventory would have its content stored repeatedly.
List<Ref<Inventory>> SelectItemStep::Inventories(Ref<BaseEvent> event) {
    List<Ref<Inventory>> inventories;
    auto add = [&](Ref<Combatant> combatant) {
        auto inventory = combatant ? combatant->Inventory() : Ref<Inventory>();
        // Three chosen combatants that share one inventory call this three times, but only the
        // first call adds it.
        if (inventory && !inventories.Contains(inventory)) {
            inventories.Add(inventory);
        }
    };
    if (!allCombatants) {
        add(SelectedCombatants(event, usedObject).GetOr(0));
        return inventories;
    }
    // When inventories belong to groups, a chosen combatant already leads to the inventory of its
    // whole group. Widening the scope to the other members would only find the same one again, so
    // the chosen combatants themselves are enough.
    const bool groupWide = Qarn::InventorySettings()->type == CombatantScope::Group;
    const auto scope = groupWide ? MenuCombatantScope::Current : combatantScope;
    for (auto combatant : GatheredCombatants(event, usedObject, allCombatants, scope)) {
        add(combatant);
    }
    return inventories;
}

// Appends what one inventory yields to `entries`, so the finds of several inventories follow each
// other in the order of the inventories.
void SelectItemStep::AddContent(Ref<BaseEvent> event, Ref<Inventory> inventory, List<Ref<Managed>>& entries) {
    List<Ref<IShortcut>> found;
    if (allItems) {
        // The sub-type flag is passed on only together with a type limit; without one the any-type
        // value is sent and there are no sub-types to ask for.
        OrDefault(inventoryAccess)
            ->GetAll(inventory, limitItemType ? itemTypeID : kSelectAnyItemType, limitItemType && useSubTypes, found);
    } else {
        for (auto gain : item) {
            // With `useChance` on, the chance of each gain takes part, so the same inventory can
            // give different results from one run to the next.
            OrDefault(gain)->GetFromInventory(event, inventory, /*useChance=*/true, found);
        }
    }
    entries.AddRange(AsEntries(found));
}

// Keeps an entry when it returns true. A null is dropped here and does not reach the stored list.
bool SelectItemStep::PassesFilter(Ref<Managed> entry) {
    if (!entry) {
        return false;
    }
    // Only items and equipment are held to the condition. Money or a recipe passes unchecked,
    // whereas an item without variables of its own fails in OwnVariablesMeet.
    const bool checked = Is<ItemShortcut>(entry) || Is<EquipShortcut>(entry);
    return !checked || OwnVariablesMeet(entry, condition);
}

void SelectItemStep::Select(Ref<BaseEvent> event) {
    List<Ref<Managed>> entries;
    // Creating needs no combatant and skips the inventories and the filter: one new shortcut is
    // made for each gain entry.
    if (createItem) {
        for (auto gain : item) {
            entries.Add(Ref<Managed>(OrDefault(gain)->CreateShortcut(event)));
        }
        Store(event, entries);
        return;
    }
    const auto inventories = Inventories(event);
    // Without `allCombatants`, a missing combatant or inventory ends the step with nothing stored.
    // With it, the code goes on and stores an empty list.
    if (!allCombatants && inventories.IsEmpty()) {
        return;
    }
    for (auto inventory : inventories) {
        AddContent(event, inventory, entries);
    }
    // Runs once over the joined finds, so the filter works the same for `allItems` and for the
    // listed items.
    if (useFilter) {
        entries.RemoveIf([&](const Ref<Managed>& entry) { return !PassesFilter(entry); });
    }
    Store(event, entries);
}

std::string SelectItemStep::SourceText() {
    return createItem ? "Create" : CombatantSourceText(usedObject, allCombatants) + (allItems ? " all items" : "");
}

EventStepInfo SelectItemStep::Info() {
    return {"Select Item", kCombatantSelectionMenu, {}};
}

// Shortcut slots

void SelectShortcutSlotStep::AddSlots(Ref<Combatant> combatant, int list, int from, int to,
                                      List<Ref<Managed>>& entries) {
    // Group shortcuts and a combatant's own differ in what Get returns: the group list gives a
    // slot that holds the shortcut, the combatant's list gives the shortcut itself. Hence the two
    // loops.
    if (isGroupShortcut) {
        auto slots = combatant->Group()->Shortcuts()->GetList(list);
        // Both ends are included. Empty slots are skipped, so the position in the result is not
        // the slot index: if slot 1 of the slots 0 to 3 is empty, three entries are added.
        for (int index = from; index <= to; ++index) {
            auto slot = slots->Get(index);
            auto shortcut = slot ? slot->Shortcut() : Ref<IShortcut>();
            if (shortcut) {
                entries.Add(Ref<Managed>(shortcut));
            }
        }
        return;
    }
    auto slots = combatant->Shortcuts()->GetList(list);
    // The same walk over the combatant's own list, one step shorter because there is no slot
    // object in between.
    for (int index = from; index <= to; ++index) {
        if (auto shortcut = slots->Get(index)) {
            entries.Add(Ref<Managed>(shortcut));
        }
    }
}

// The range comes from values that may read variables: one too wide to walk is refused, so that a stray number
// cannot hold the game in this loop.
void SelectShortcutSlotStep::Select(Ref<BaseEvent> event) {
    const int list = ToInt(OrDefault(listIndex)->GetValue(event));
    const int start = ToInt(OrDefault(startIndex)->GetValue(event));
    const int end = ToInt(OrDefault(endIndex)->GetValue(event));
    // The ends may come in either order: a start of 5 and an end of 2 give the slots 2 to 5.
    // AddSlots relies on this, since its loops only count upwards.
    const int from = std::min(start, end);
    const int to = std::max(start, end);
    // The subtraction is done in 64 bits because two distant ints can overflow: from
    // -2,000,000,000 to 2,000,000,000 is 4,000,000,000. As both ends count, a limit of 100 lets 0
    // to 99 through and refuses 0 to 100.
    if (static_cast<int64_t>(to) - from >= Engine::Limits().shortcutSlotRange) {
        LogWarning("Shortcut slot range too wide: " + std::to_string(from) + " - " + std::to_string(to) +
                   ", more than " + std::to_string(Engine::Limits().shortcutSlotRange) + " slots (shortcutSlotRange)");
        // Leaves before Store, so a refused range does not touch the selected data, whereas a
        // valid range of empty slots stores an empty list.
        return;
    }
    List<Ref<Managed>> entries;
    // Brings both modes to one list, so a single loop serves them. Without `allCombatants` that
    // list has one entry, which is null if no combatant was found; the loop tests for it.
    const auto combatants = allCombatants ? GatheredCombatants(event, usedObject, allCombatants, combatantScope)
                                          : List<Ref<Combatant>>{SelectedCombatants(event, usedObject).GetOr(0)};
    for (auto combatant : combatants) {
        if (combatant) {
            AddSlots(combatant, list, from, to, entries);
        }
    }
    Store(event, entries);
}

std::string SelectShortcutSlotStep::SourceText() {
    return CombatantSourceText(usedObject, allCombatants) + " " + (isGroupShortcut ? "Group " : "") + "Shortcut(" +
           OrDefault(listIndex)->GetInfoText() + ") " + OrDefault(startIndex)->GetInfoText() + " - " +
           OrDefault(endIndex)->GetInfoText();
}

EventStepInfo SelectShortcutSlotStep::Info() {
    return {"Select Shortcut Slot", kCombatantSelectionMenu, {}};
}

// Loot

void SelectLootStep::Select(Ref<BaseEvent> event) {
    // Two different settings are read here: the looter receives, the source gives. Both must be
    // found, as each is passed on whichever way the loot is drawn.
    auto looter = SelectedCombatants(event, looterObject).GetOr(0);
    auto source = SelectedCombatants(event, usedObject).GetOr(0);
    if (!looter || !source) {
        return;
    }
    List<Ref<IShortcut>> loot;
    if (useLoot) {
        // Mind the order of the arguments: the table takes the result list, then source and
        // looter, while the combatant's own GetLoot takes the looter first and then the list.
        Qarn::Loot()->Get(lootID)->Get(loot, source, looter, /*useAddType=*/true);
    } else {
        source->GetLoot(looter, loot, /*useAddType=*/true);
    }
    // The loot is only stored as selected data; this step itself does not put it into an
    // inventory.
    Store(event, AsEntries(loot));
}

std::string SelectLootStep::SourceText() {
    // A loot table is shown by its name. Otherwise the source object is shown, without the mark
    // for all combatants, because only one combatant is used.
    return useLoot ? Qarn::Loot()->GetName(lootID) : CombatantSourceText(usedObject, /*allCombatants=*/false);
}

EventStepInfo SelectLootStep::Info() {
    return {"Select Loot", kCombatantSelectionMenu, {}};
}

}  // namespace QarnFramework::Events::Steps
