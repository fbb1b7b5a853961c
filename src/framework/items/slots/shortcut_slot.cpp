/*
 * Resolves slot addresses to a combatant's or a group's shortcut list, and reads, fills, tests and
 * tidies the slots there. Both kinds of list are found through two small lookups that give null
 * when there is no combatant or group, so callers test the list before using it. An assignment
 * reaches its slot through a slot address, while the automatic ranges work on the lists directly.
 * Group entries carry the combatant who owns the shortcut, and reading one hands that owner back
 * along with the shortcut.
 */
#include "framework/items/slots/shortcut_slot.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(ShortcutSlotAssignment, BaseData) {
    QARN_STORED(slot, type);
    // Assign and Check read only the ID that matches `type`; the other IDs may hold any value
    // without effect.
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(weaponID, Id(QarnDataType::Weapon));
    QARN_STORED_WITH(armorID, Id(QarnDataType::Armor));
    QARN_STORED_WITH(currencyID, Id(QarnDataType::Currency));
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(level, attackIndex, attackUseAbility, counterUseAbility, gridMove, useCenter);
    QARN_MEANS(slot, "The shortcut slot filled or tested.");
    QARN_MEANS(type,
               "What goes into the slot: an item, weapon, armour, currency, ability, base or counter attack, "
               "defending, escaping, doing nothing, grid moves or turns, or nothing.");
    QARN_MEANS(itemID, "With the Item `type`, the item.");
    QARN_MEANS(weaponID, "With the Weapon `type`, the weapon.");
    QARN_MEANS(armorID, "With the Armor `type`, the armour.");
    QARN_MEANS(currencyID, "With the Money `type`, the currency.");
    QARN_MEANS(abilityID, "With the Ability `type`, the ability.");
    QARN_MEANS(level,
               "With the Weapon, Armor or Ability `type`, the level; a tested weapon or armour must have at least it.");
    QARN_MEANS(attackIndex, "With the Attack `type`, which of the combatant's base attacks.");
    QARN_MEANS(attackUseAbility,
               "With the Attack `type`, the slot holds that base attack itself; off, a link that follows whichever "
               "base attack the combatant has there.");
    QARN_MEANS(counterUseAbility,
               "With the Counter Attack `type`, the slot holds the counter attack itself; off, a link that follows the "
               "combatant's counter attack.");
    QARN_MEANS(gridMove,
               "With the Grid Move `type`, how the grid move command works, when the combatant has none yet.");
    QARN_MEANS(
        useCenter,
        "With the Grid Orientation `type`, the turn command turns around the centre, when the combatant has none yet.");
}

QARN_CLASS(AutoShortcutSlots, BaseData) {
    QARN_STORED(isGroupShortcut, listIndex, startIndex, endIndex, inverseOrder, useActiveAbilities, usePassiveAbilities,
                useUseableItems, useUnuseableItems, useWeapons, useArmors, useCurrency, limitAbilityType);
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED(limitItemType);
    QARN_STORED_WITH(itemType, Id(QarnDataType::ItemType));
    QARN_MEANS(isGroupShortcut, "The slots filled are the group's shared shortcut list; off, the combatant's own.");
    QARN_MEANS(listIndex, "Which shortcut list is filled.");
    QARN_MEANS(startIndex, "The first slot of the range that gets new shortcuts.");
    QARN_MEANS(endIndex, "The last slot of the range that gets new shortcuts.");
    QARN_MEANS(inverseOrder,
               "New shortcuts go into the last free slot of the range first, and the range closes its "
               "gaps towards its end.");
    QARN_MEANS(useActiveAbilities, "Abilities that can be used go into the range as they are gained.");
    QARN_MEANS(usePassiveAbilities, "Passive abilities go into the range as they are gained.");
    QARN_MEANS(useUseableItems, "Items that can be used go into the range as they are gained.");
    QARN_MEANS(useUnuseableItems, "Items that cannot be used go into the range as they are gained.");
    QARN_MEANS(useWeapons, "Weapons go into the range as they are gained.");
    QARN_MEANS(useArmors, "Armours go into the range as they are gained.");
    QARN_MEANS(useCurrency, "Money goes into the range as it is gained.");
    QARN_MEANS(limitAbilityType, "Only abilities of the types `abilityType` go into the range.");
    QARN_MEANS(abilityType, "With `limitAbilityType`, the ability types that go in, with their sub-types.");
    QARN_MEANS(limitItemType, "Only items, equipment and money of the types `itemType` go into the range.");
    QARN_MEANS(itemType, "With `limitItemType`, the item types that go in, with their sub-types.");
}

QARN_CLASS(ShortcutSlot, BaseData) {
    QARN_STORED(isGroupShortcut, listIndex, index);
    QARN_MEANS(isGroupShortcut,
               "The slot is one of the group's shortcut slots, shared by its members; off, the combatant's own.");
    QARN_MEANS(listIndex, "The shortcut list the slot is in.");
    QARN_MEANS(index, "The slot's place in the list.");
}

namespace {

// A missing combatant and a combatant without a group both give null, which callers treat as
// having no such slot.
Ref<GroupShortcutList> SlotGroupList(Ref<Combatant> combatant, int listIndex) {
    if (!combatant || !combatant->HasGroup()) {
        return {};
    }
    return combatant->Group()->Shortcuts()->GetList(listIndex);
}

// The index is passed on unchanged, so a -1 for the current list is left for GetList to resolve.
Ref<CombatantShortcutList> SlotCombatantList(Ref<Combatant> combatant, int listIndex) {
    return combatant ? combatant->Shortcuts()->GetList(listIndex) : Ref<CombatantShortcutList>();
}

// Both flags are needed. With the defaults, keeping is on and showing is off, so this gives false.
bool SlotShowsUnavailable() {
    auto settings = Qarn::ShortcutSettings();
    return settings->keepUnavailableShortcuts && settings->showUnavailableShortcuts;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// The address of a slot

void ShortcutSlot::SetShortcut(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    // If the list cannot be found, neither branch does anything.
    if (isGroupShortcut) {
        if (auto list = SlotGroupList(combatant, listIndex)) {
            // A group slot must know who uses its shortcut, so the shortcut is wrapped together
            // with `combatant` as its owner. A null shortcut becomes a null entry instead of a
            // wrapper around nothing, because the range code recognises an empty group slot by its
            // null entry.
            list->Set(index,
                      shortcut.IsNull() ? Ref<GroupShortcutSlot>() : Make<GroupShortcutSlot>(combatant, shortcut));
        }
    } else if (auto list = SlotCombatantList(combatant, listIndex)) {
        list->Set(index, shortcut);
    }
}

// `owner` is set before the first return, so the caller gets `combatant` back even when the result
// is null; only a filled group slot replaces it.
Ref<IShortcut> ShortcutSlot::GetShortcut(Ref<Combatant> combatant, Ref<Combatant>& owner) {
    owner = combatant;
    if (!isGroupShortcut) {
        auto list = SlotCombatantList(combatant, listIndex);
        return list ? list->Get(index) : Ref<IShortcut>();
    }
    auto list = SlotGroupList(combatant, listIndex);
    // HasShortcut has to agree before the entry is read, since the entry is dereferenced below
    // without a null test of its own.
    if (!list || !list->HasShortcut(index)) {
        return {};
    }
    auto entry = list->Get(index);
    owner = entry->Owner();
    return entry->Shortcut();
}

// Works like GetShortcut, except that with both settings for unavailable shortcuts on, it falls
// back to what the slot still keeps.
Ref<IShortcut> ShortcutSlot::GetShortcutForVisual(Ref<Combatant> combatant, Ref<Combatant>& owner) {
    owner = combatant;
    if (!isGroupShortcut) {
        auto list = SlotCombatantList(combatant, listIndex);
        if (!list) {
            return {};
        }
        auto shortcut = list->Get(index);
        // A shortcut that Get returns takes precedence; GetCurrentShortcut is asked only when Get
        // gives null.
        if (shortcut.IsNull() && SlotShowsUnavailable()) {
            return list->GetCurrentShortcut(index);
        }
        return shortcut;
    }
    auto list = SlotGroupList(combatant, listIndex);
    if (!list) {
        return {};
    }
    auto entry = list->Get(index);
    // An entry can be present while HasShortcut says no, and is then shown only if the settings
    // allow it. The null test comes first because the entry is dereferenced below.
    if (entry.IsNull() || (!list->HasShortcut(index) && !SlotShowsUnavailable())) {
        return {};
    }
    owner = entry->Owner();
    return entry->Shortcut();
}

// Compares with `==` and not with IsEqual, which Check uses for links and grid commands. In a
// group slot the owner of the entry plays no part in the comparison.
bool ShortcutSlot::IsShortcut(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    if (isGroupShortcut) {
        auto list = SlotGroupList(combatant, listIndex);
        return list && list->HasShortcut(index) && list->Get(index)->Shortcut() == shortcut;
    }
    auto list = SlotCombatantList(combatant, listIndex);
    return list && list->HasShortcut(index) && list->Get(index) == shortcut;
}

// Neither `listIndex` nor `index` is read here: the request goes to all the shortcuts of the
// combatant or group, not just to the addressed slot.
void ShortcutSlot::AutoArrange(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    if (isGroupShortcut) {
        if (combatant->HasGroup()) {
            combatant->Group()->Shortcuts()->AutoArrange();
        }
    } else {
        combatant->Shortcuts()->AutoArrange();
    }
}

// List 0 and index 3 give "Group Shortcut(0) 3" for a group slot and "Shortcut(0) 3" for the
// combatant's own. The first part is made a std::string because two character literals cannot be
// joined with `+`.
std::string ShortcutSlot::GetInfoText() {
    return std::string(isGroupShortcut ? "Group " : "") + "Shortcut(" + std::to_string(listIndex) + ") " +
           std::to_string(index);
}

// ---------------------------------------------------------------------------------------------------------------------
// Assignments

void ShortcutSlotAssignment::SetData(Ref<DataObject> data) {
    // The base class reads first, so that inline slot fields, when there are any, have the last
    // word.
    BaseData::SetData(data);
    // Older data kept the slot's fields inline.
    if (data && data->Contains<int>("index")) {
        // No stored field of the assignment itself is called `index`, so finding it at this level
        // marks the inline layout. The slot then picks its own fields out of the same data object.
        slot->SetData(data);
    }
}

namespace {

// With -1 the attack that is current at the time of the call is returned, with 0 the one at index
// 0. The combatant is dereferenced without a test, so it must not be null.
Ref<IShortcut> AssignedBaseAttack(Ref<Combatant> combatant, int attackIndex) {
    auto abilities = combatant->Abilities();
    return attackIndex == -1 ? abilities->GetCurrentBaseAttack() : abilities->GetBaseAttack(attackIndex);
}

}  // namespace

// Makes or fetches the shortcut that `type` asks for and hands it to the slot. Items, equipment,
// money, abilities and links are created anew on each call, while commands and directly assigned
// attacks are taken from the combatant.
void ShortcutSlotAssignment::Assign(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    auto commands = combatant->Shortcuts();
    Ref<IShortcut> shortcut;
    switch (type) {
        case ShortcutType::Item:
            shortcut = Make<ItemShortcut>(itemID, 1);
            break;
        case ShortcutType::Weapon:
            shortcut = Make<EquipShortcut>(EquipSet::Weapon, weaponID, level, 1);
            break;
        case ShortcutType::Armor:
            shortcut = Make<EquipShortcut>(EquipSet::Armor, armorID, level, 1);
            break;
        case ShortcutType::Money:
            shortcut = Make<MoneyShortcut>(currencyID, 1);
            break;
        case ShortcutType::Ability:
            shortcut = Make<AbilityShortcut>(abilityID, level, AbilityState::None);
            break;
        case ShortcutType::Attack:
            // The direct form fixes the attack found now; the link form keeps only the combatant
            // and the index, so -1 is passed on in the link instead of being resolved here.
            shortcut = attackUseAbility ? AssignedBaseAttack(combatant, attackIndex)
                                        : Ref<IShortcut>(Make<AbilityLinkShortcut>(
                                              combatant, ShortcutAbilityLinkType::BaseAttack, attackIndex));
            break;
        case ShortcutType::CounterAttack:
            // Both results are converted to Ref<IShortcut> because `?:` needs one common type. The
            // index of the link is -1, and Check builds its comparison link with the same value.
            shortcut =
                counterUseAbility
                    ? Ref<IShortcut>(combatant->Abilities()->GetCounterAttack())
                    : Ref<IShortcut>(Make<AbilityLinkShortcut>(combatant, ShortcutAbilityLinkType::CounterAttack, -1));
            break;
        case ShortcutType::Defend:
            shortcut = commands->DefendShortcut();
            break;
        case ShortcutType::Escape:
            shortcut = commands->EscapeShortcut();
            break;
        case ShortcutType::None:
            shortcut = commands->NoneShortcut();
            break;
        case ShortcutType::GridExamine:
            shortcut = commands->GridExamineShortcut();
            break;
        case ShortcutType::GridMove:
            // The command is created only if the combatant has none, so `gridMove` has no effect
            // on an existing one. If two assignments with different settings run in turn, the
            // first creates the command, and the second puts that same command into its slot.
            if (commands->GridMoveShortcut().IsNull()) {
                commands->SetGridMoveShortcut(Make<GridMoveShortcut>(gridMove));
            }
            shortcut = commands->GridMoveShortcut();
            break;
        case ShortcutType::GridOrientation:
            // The same rule as for the move command: `useCenter` counts only when the turn command
            // is first created.
            if (commands->GridOrientationShortcut().IsNull()) {
                commands->SetGridOrientationShortcut(Make<GridOrientationShortcut>(useCenter));
            }
            shortcut = commands->GridOrientationShortcut();
            break;
        // `shortcut` is still null here, so the call below empties the slot instead of leaving the
        // previous shortcut in it.
        case ShortcutType::Empty:
            break;
    }
    // For a group slot, this also makes `combatant` the owner of the new entry.
    slot->SetShortcut(combatant, shortcut);
}

namespace {

// The set is tested as well as the ID, because weapons and armours are numbered in separate
// registries and can share a number. `level` is a minimum: with 3 configured, equipment of level 3
// or 5 passes and level 2 fails.
bool CheckedEquipment(Ref<IShortcut> shortcut, EquipSet kind, int id, int level) {
    auto equip = As<EquipShortcut>(shortcut);
    return equip && equip->IsType(kind) && equip->ID() == id && equip->Level() >= level;
}

// Builds a temporary link in the same way as Assign and leaves the comparison to IsEqual. `owner`
// has to be the combatant the slot's link was made for, which is why Check passes the owner it got
// from the slot.
bool CheckedLink(Ref<IShortcut> shortcut, Ref<Combatant> owner, ShortcutAbilityLinkType kind, int index) {
    auto link = As<AbilityLinkShortcut>(shortcut);
    return link && link->IsEqual(Make<AbilityLinkShortcut>(owner, kind, index));
}

// Only the kind of attack and the ID are compared, so a different level still matches. An
// `expected` of null, for a combatant without such an attack, gives false.
bool CheckedAttack(Ref<IShortcut> shortcut, Ref<AbilityShortcut> expected, bool counter) {
    auto ability = As<AbilityShortcut>(shortcut);
    if (!ability || !expected || !(counter ? ability->IsCounterAttack() : ability->IsBaseAttack())) {
        return false;
    }
    return ability->ID() == expected->ID();
}

}  // namespace

// Attacks and links are compared against the owner that GetShortcut reports, who in a group slot
// may be another member than `combatant`. A null combatant needs no test of its own: its slot
// reads as empty, so the Empty type gives true and the others false.
bool ShortcutSlotAssignment::Check(Ref<Combatant> combatant) {
    Ref<Combatant> owner;
    auto shortcut = slot->GetShortcut(combatant, owner);
    // This has to come before the null test below, which would otherwise turn an empty slot into
    // false.
    if (type == ShortcutType::Empty) {
        return shortcut.IsNull();
    }
    if (shortcut.IsNull()) {
        return false;
    }
    switch (type) {
        case ShortcutType::Item:
            // The class is tested before the ID, since an item and a currency may have the same
            // number.
            return Is<ItemShortcut>(shortcut) && shortcut->ID() == itemID;
        case ShortcutType::Money:
            return Is<MoneyShortcut>(shortcut) && shortcut->ID() == currencyID;
        case ShortcutType::Weapon:
            return CheckedEquipment(shortcut, EquipSet::Weapon, weaponID, level);
        case ShortcutType::Armor:
            return CheckedEquipment(shortcut, EquipSet::Armor, armorID, level);
        case ShortcutType::Ability: {
            auto ability = As<AbilityShortcut>(shortcut);
            // The level is a minimum here too: with 2 configured, levels 2 and 3 pass and level 1
            // fails.
            return ability && ability->ID() == abilityID && ability->Level() >= level;
        }
        case ShortcutType::Attack:
            // The attack is looked up afresh on each call. With an index of -1, the same slot can
            // therefore match at one moment and fail at another, as the owner's current attack
            // changes.
            return attackUseAbility
                       ? CheckedAttack(shortcut, As<AbilityShortcut>(AssignedBaseAttack(owner, attackIndex)), false)
                       : CheckedLink(shortcut, owner, ShortcutAbilityLinkType::BaseAttack, attackIndex);
        case ShortcutType::CounterAttack:
            return counterUseAbility ? CheckedAttack(shortcut, owner->Abilities()->GetCounterAttack(), true)
                                     : CheckedLink(shortcut, owner, ShortcutAbilityLinkType::CounterAttack, -1);
        case ShortcutType::Defend:
            // These commands have no configured value to compare, so the class alone decides.
            return Is<DefendShortcut>(shortcut);
        case ShortcutType::Escape:
            return Is<EscapeShortcut>(shortcut);
        case ShortcutType::None:
            return Is<NoneShortcut>(shortcut);
        case ShortcutType::GridExamine:
            return Is<GridExamineShortcut>(shortcut);
        case ShortcutType::GridMove:
            // The class alone is not enough: IsEqual also compares the command with one built from
            // this assignment's `gridMove`.
            return Is<GridMoveShortcut>(shortcut) && shortcut->IsEqual(Make<GridMoveShortcut>(gridMove));
        case ShortcutType::GridOrientation:
            return Is<GridOrientationShortcut>(shortcut) && shortcut->IsEqual(Make<GridOrientationShortcut>(useCenter));
        // Already answered before the switch, so this case is not reached.
        case ShortcutType::Empty:
            break;
    }
    return false;
}

// For list 0 and index 2, an Attack assignment with `attackIndex` 1 reads "Shortcut(0) 2 == Attack
// 1", and with -1 "Shortcut(0) 2 == Current Attack".
std::string ShortcutSlotAssignment::GetInfoText() {
    std::string text = slot->GetInfoText();
    switch (type) {
        case ShortcutType::Item:
            return text + " == " + Qarn::Items()->GetName(itemID);
        case ShortcutType::Weapon:
            return text + " == " + Qarn::Weapons()->GetName(weaponID);
        case ShortcutType::Armor:
            return text + " == " + Qarn::Armors()->GetName(armorID);
        case ShortcutType::Money:
            return text + " == " + Qarn::Currencies()->GetName(currencyID);
        case ShortcutType::Ability:
            return text + " == " + Qarn::Abilities()->GetName(abilityID);
        case ShortcutType::Attack:
            return text + (attackIndex == -1 ? " == Current Attack" : " == Attack " + std::to_string(attackIndex));
        // The remaining types have no registry entry to take a name from, so the name of the enum
        // value stands in.
        default:
            return text + " == " + EnumName(type);
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// Automatic slots

namespace {

// A type passes if it is listed itself or is a sub-type of a listed one: with 2 listed, type 5
// passes if the registry has it as a sub-type of 2. The range test protects the registry lookup,
// so an ID such as -1 can match only by equality. An empty list matches nothing, so a limit that
// is on without any types turns everything away.
template <class Registry>
bool AutoSlotTypeListed(const List<int>& listed, Registry registry, int typeID) {
    for (int id : listed) {
        if (id == typeID || (typeID >= 0 && typeID < registry->Count() && registry->Get(typeID)->IsSubTypeOf(id))) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Looks at the list alone; whether the limit is on at all is decided by CheckShortcut.
bool AutoShortcutSlots::CheckAbilityType(int typeID) {
    return AutoSlotTypeListed(abilityType, Qarn::AbilityTypes(), typeID);
}

bool AutoShortcutSlots::CheckItemType(int typeID) {
    return AutoSlotTypeListed(itemType, Qarn::ItemTypes(), typeID);
}

// Filters both ways into a slot of the range: adding uses it for new shortcuts, and arranging for
// those that may move into a gap. The switch for the kind and the type limit must both let the
// shortcut through.
bool AutoShortcutSlots::CheckShortcut(Ref<IShortcut> shortcut) {
    if (shortcut.IsNull()) {
        return false;
    }
    // Abilities are settled completely in this branch, so the item type limit is not applied to
    // them.
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        // An ability that answers yes to UseableIn::None counts as passive; items are divided into
        // usable and unusable in the same way below.
        bool passive = ability->IsUseable(UseableIn::None);
        if (!(passive ? usePassiveAbilities : useActiveAbilities)) {
            return false;
        }
        return !limitAbilityType || CheckAbilityType(ability->TypeID());
    }
    // Stays false for a shortcut that is none of the kinds below, which is then turned away
    // whatever the switches say.
    bool kindPasses = false;
    if (Is<ItemShortcut>(shortcut)) {
        kindPasses = shortcut->IsUseable(UseableIn::None) ? useUnuseableItems : useUseableItems;
    } else if (auto equip = As<EquipShortcut>(shortcut)) {
        // Each set needs its own switch: with `useWeapons` on and `useArmors` off, a weapon passes
        // and an armour does not.
        kindPasses = (equip->IsType(EquipSet::Weapon) && useWeapons) || (equip->IsType(EquipSet::Armor) && useArmors);
    } else if (Is<MoneyShortcut>(shortcut)) {
        kindPasses = useCurrency;
    }
    // Equipment and money are limited by item type just as items are, through the type ID each
    // shortcut reports.
    return kindPasses && (!limitItemType || CheckItemType(shortcut->TypeID()));
}

namespace {

/// The first index of the range, in the entry's order, that `isFree` accepts; -1 when none does.
int AutoSlotFreeIndex(const AutoShortcutSlots& entry, FunctionRef<bool(int)> isFree) {
    // Both ends belong to the range. With slots 3 and 5 free in a range from 2 to 5, the result is
    // 3, or 5 in inverse order. If `startIndex` is above `endIndex`, neither loop runs and the
    // result is -1.
    if (entry.inverseOrder) {
        for (int i = entry.endIndex; i >= entry.startIndex; i--) {
            if (isFree(i)) {
                return i;
            }
        }
    } else {
        for (int i = entry.startIndex; i <= entry.endIndex; i++) {
            if (isFree(i)) {
                return i;
            }
        }
    }
    return -1;
}

/// Closes the gaps of the range: each empty slot takes the next qualifying one in the entry's order.
void AutoSlotCompact(const AutoShortcutSlots& entry, FunctionRef<bool(int)> isEmpty, FunctionRef<bool(int)> qualifies,
                     FunctionRef<void(int from, int to)> move) {
    // With A, empty, empty, B in slots 0 to 3, slot 1 takes B and the result is A, B, empty,
    // empty. In inverse order the walk starts at slot 3, slot 2 takes A, and the result is empty,
    // empty, A, B.
    int step = entry.inverseOrder ? -1 : 1;
    int first = entry.inverseOrder ? entry.endIndex : entry.startIndex;
    int last = entry.inverseOrder ? entry.startIndex : entry.endIndex;
    // The test turns around with the direction: counting down from 3 to 0, `i <= last` would be
    // false at once and the loop would never run.
    auto within = [&](int i) { return entry.inverseOrder ? i >= last : i <= last; };
    for (int a = first; within(a); a += step) {
        if (!isEmpty(a)) {
            continue;
        }
        // The search begins behind the gap, so shortcuts move only towards the first slot of the
        // order and those that qualify keep their sequence. Shortcuts that do not qualify stay
        // where they are and are passed over.
        for (int from = a + step; within(from); from += step) {
            // Emptiness is tested first because `qualifies` for group lists dereferences the
            // entry.
            if (!isEmpty(from) && qualifies(from)) {
                // The callbacks clear `from` after the move, so that slot counts as a gap when the
                // outer loop reaches it and can be filled in turn. One gap takes one shortcut,
                // hence the break.
                move(from, a);
                break;
            }
        }
    }
}

}  // namespace

// Gives true only when the shortcut was placed. A group range, a shortcut that fails the filter, a
// missing list, a duplicate or a full range gives false and leaves the list as it was.
bool AutoShortcutSlots::AutoAdd(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    if (isGroupShortcut || !CheckShortcut(shortcut)) {
        return false;
    }
    auto list = SlotCombatantList(combatant, listIndex);
    // The question goes to the whole list and not just to the range, so a shortcut already held in
    // a slot outside the range is not added again.
    if (!list || list->Contains(shortcut)) {
        return false;
    }
    int free = AutoSlotFreeIndex(*this, [&](int i) { return list->Get(i).IsNull(); });
    // Only a negative result means that no slot is free; 0 is a valid slot.
    if (free < 0) {
        return false;
    }
    list->Set(free, shortcut);
    return true;
}

// There is no combatant parameter because the entry brings its owner, and the list is found
// through that owner's group.
bool AutoShortcutSlots::AutoAddGroup(Ref<GroupShortcutSlot> shortcut) {
    if (!isGroupShortcut || !shortcut || !CheckShortcut(shortcut->Shortcut())) {
        return false;
    }
    auto list = SlotGroupList(shortcut->Owner(), listIndex);
    // The owner is part of the duplicate test, so the shortcut is looked up as this member's and
    // not as just anyone's.
    if (!list || list->Contains(shortcut->Owner(), shortcut->Shortcut())) {
        return false;
    }
    int free = AutoSlotFreeIndex(*this, [&](int i) { return list->Get(i).IsNull(); });
    if (free < 0) {
        return false;
    }
    // The entry goes in as it was given, without a new wrapper, and so keeps its owner.
    list->Set(free, shortcut);
    return true;
}

// Returns at once for group ranges, just as AutoArrangeGroup does for the others, so of the two
// methods only one acts on a given range.
void AutoShortcutSlots::AutoArrange(Ref<Combatant> combatant) {
    if (isGroupShortcut) {
        return;
    }
    auto list = SlotCombatantList(combatant, listIndex);
    if (!list) {
        return;
    }
    AutoSlotCompact(
        *this, [&](int i) { return list->Get(i).IsNull(); }, [&](int i) { return CheckShortcut(list->Get(i)); },
        [&](int from, int to) {
            // The reference is held in `moved` while both slots change, so clearing the source
            // does not lose the shortcut.
            auto moved = list->Get(from);
            list->Set(to, moved);
            list->Set(from, {});
        });
}

// Any member can be passed in, as `combatant` serves only to find the group's list; the entries
// that move may belong to others.
void AutoShortcutSlots::AutoArrangeGroup(Ref<Combatant> combatant) {
    if (!isGroupShortcut) {
        return;
    }
    auto list = SlotGroupList(combatant, listIndex);
    if (!list) {
        return;
    }
    AutoSlotCompact(
        *this, [&](int i) { return list->Get(i).IsNull(); },
        [&](int i) { return CheckShortcut(list->Get(i)->Shortcut()); },
        [&](int from, int to) {
            // The whole entry moves, so the shortcut stays with the member who owns it.
            auto moved = list->Get(from);
            list->Set(to, moved);
            list->Set(from, {});
        });
}

}  // namespace QarnFramework
