/*
 * Keeps the abilities a combatant holds and answers what it can use, by ID, level, type or state.
 * The raw collection has every held instance; from it and the group's abilities four lists are
 * derived, for use anywhere, in the field, in battle, and for passives. Changes only mark these
 * lists as outdated, and the next reader rebuilds them through `CheckAbilityChanges`, which also
 * sets the passives' start effects and tells listeners. Code that reads a derived list directly
 * must therefore make that call first. Base attacks, the counter attack and class abilities are
 * kept in fields of their own.
 */
#include "framework/combatants/abilities/combatant_abilities.h"

#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/abilities/learn_ability.h"
#include "framework/combatants/abilities/remove_temporary_ability.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/gui/messages/notifications.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/equip_ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantAbilities, Managed) {
    QARN_HOLDS(owner, abilityList, heldByID, attack, counter, equipAttack, equipCounter, classAbility, passive, both,
               field, battle, abilitiesChangedHandler, addedHandler, removedHandler, abilityTree, treeAddedHandler,
               treeRemovedHandler);
}

namespace {

// Base attacks, counter attacks and class abilities can sit in the raw collection too. This test
// keeps them out of the derived lists, since they are reached through `attack`, `counter` and
// `classAbility`.
bool AbilityHeldAsOwn(Ref<AbilityShortcut> ability) {
    const auto state = ability->State();
    return state == AbilityState::Learned || state == AbilityState::Equipment || state == AbilityState::Temporary;
}

bool PassesTemporaryFilter(Ref<AbilityShortcut> ability, IncludeCheckType addTemporary) {
    switch (addTemporary) {
        case IncludeCheckType::No:
            return !ability->IsTemporary();
        case IncludeCheckType::Only:
            return ability->IsTemporary();
        case IncludeCheckType::Yes:
            break;
    }
    return true;
}

Ref<AbilityShortcut> FirstAbilityOf(const List<Ref<AbilityShortcut>>& list, int id) {
    return list.Find([id](const Ref<AbilityShortcut>& ability) { return ability->ID() == id; });
}

Ref<AbilityType> AbilityTypeOf(int typeID) {
    auto types = Qarn::AbilityTypes();
    // Gives nothing for an ID outside the registry, so callers test the result and need no range
    // check of their own.
    return typeID >= 0 && typeID < types->Count() ? types->Get(typeID) : Ref<AbilityType>();
}

bool AbilityTypeMatches(Ref<AbilityShortcut> ability, int typeID, bool checkParent) {
    // A negative `typeID` matches every ability. Otherwise the ability's own type is compared
    // first, and its parents are looked at only with `checkParent`.
    if (typeID < 0 || ability->TypeID() == typeID) {
        return true;
    }
    auto type = checkParent ? AbilityTypeOf(ability->TypeID()) : Ref<AbilityType>();
    return type && type->IsSubTypeOf(typeID);
}

}  // namespace

// Derived lists

void CombatantAbilities::MarkAbilitiesChanged() {
    // The lists stay as they are until something reads them, so several changes in a row can share
    // one rebuild.
    abilitiesChanged.Set(owner, true);
}

void CombatantAbilities::CheckAbilityChanges() {
    if (!abilitiesChanged) {
        return;
    }
    // The flag has to be cleared before the work starts. `SetStartEffects` calls this method
    // again, and with the flag still set the two would call each other without end.
    abilitiesChanged.Set(owner, false);
    Collect(both, UseableIn::Both);
    Collect(field, UseableIn::Field);
    Collect(battle, UseableIn::Battle);
    Collect(passive, UseableIn::None);
    // Walks `passive`, so it has to come after that list is collected.
    SetStartEffects();
    dataChanged = true;
    // Listeners are told last, so one that asks for abilities finds the new lists complete.
    abilitiesChangedHandler(owner);
    owner->FireChanged();
}

// Each ability once, at its highest level; on equal levels the earlier instance stays, and group abilities come last.
void CombatantAbilities::Collect(List<Ref<AbilityShortcut>>& list, UseableIn useIn) {
    list.Clear();
    // Where each ability is in the list, so that an ability held twice is found without a walk over the list.
    std::unordered_map<int, int> placeOf;
    const auto take = [&](Ref<AbilityShortcut> ability) {
        auto setting = ability->Setting();
        if (!setting || !setting->IsUseable(useIn)) {
            return;
        }
        // If ability 7 comes first at level 2, it gets place 0. Ability 7 at level 3 then finds
        // place 0 taken and replaces the instance there, while another one at level 2 would be
        // dropped.
        const auto [place, isNew] = placeOf.try_emplace(ability->ID(), list.Count());
        if (isNew) {
            list.Add(ability);
        } else if (ability->Level() > list[place->second]->Level()) {
            // The better instance takes over the same place, which keeps the order of the list and
            // the places noted for the other abilities valid.
            list[place->second] = ability;
        }
    };
    for (auto ability : abilityList.Values()) {
        if (AbilityHeldAsOwn(ability)) {
            take(ability);
        }
    }
    if (owner->HasGroup()) {
        for (auto ability : owner->Group()->Abilities()->GetAbilities()) {
            take(ability);
        }
    }
}

void CombatantAbilities::GroupAbilitiesChanged(Ref<Group> group) {
    // The handler unhooks itself when it hears from a group that the owner is no longer in; until
    // such a call it stays attached to the former group.
    if (owner->HasGroup() && owner->Group() == group) {
        MarkAbilitiesChanged();
    } else if (group) {
        group->Abilities()->Changed() -= QARN_BIND(this, GroupAbilitiesChanged);
    }
}

// Finding abilities

const List<Ref<AbilityShortcut>>& CombatantAbilities::GetAll() {
    // This is the live collection, with every state and possibly several instances of one ability.
    // Code that adds or removes abilities while walking it needs a copy, as
    // `ResetEquipmentAbilities` makes.
    return abilityList.Values();
}

List<Ref<AbilityShortcut>>& CombatantAbilities::ListOf(UseableIn useIn) {
    // Bringing the lists up to date here covers the callers that go through this method. The
    // result refers to the member list itself, whose content changes with the next rebuild.
    CheckAbilityChanges();
    switch (useIn) {
        case UseableIn::Field:
            return field;
        case UseableIn::Battle:
            return battle;
        case UseableIn::None:
            return passive;
        case UseableIn::Both:
            break;
    }
    return both;
}

List<Ref<AbilityShortcut>> CombatantAbilities::GetAbilities(UseableIn useIn, IncludeCheckType addTemporary) {
    // Gives a filtered copy, so the caller's list is not touched by a later rebuild.
    return ListOf(useIn).Filter(
        [addTemporary](const Ref<AbilityShortcut>& ability) { return PassesTemporaryFilter(ability, addTemporary); });
}

List<Ref<AbilityShortcut>> CombatantAbilities::GetByType(int typeID, UseableIn useIn, IncludeCheckType addTemporary,
                                                         bool checkParent) {
    return GetAbilities(useIn, addTemporary).Filter([&](const Ref<AbilityShortcut>& ability) {
        return AbilityTypeMatches(ability, typeID, checkParent);
    });
}

List<Ref<AbilityShortcut>> CombatantAbilities::GetByType(bool checkParent, int typeID, bool addAttacks,
                                                         bool addCounters, bool addClass, bool addActive,
                                                         bool addPassive, IncludeCheckType addTemporary) {
    List<Ref<AbilityShortcut>> list;
    GetByType(list, checkParent, typeID, addAttacks, addCounters, addClass, addActive, addPassive, addTemporary);
    return list;
}

void CombatantAbilities::GetByType(List<Ref<AbilityShortcut>>& list, bool checkParent, int typeID, bool addAttacks,
                                   bool addCounters, bool addClass, bool addActive, bool addPassive,
                                   IncludeCheckType addTemporary) {
    CheckAbilityChanges();
    if (dataChanged) {
        UpdateLists();
    }
    // Attacks, the counter and the class ability skip the temporary filter. With
    // `IncludeCheckType::Only`, a base attack of the right type is still added, while a learned
    // ability is not.
    const auto add = [&](Ref<AbilityShortcut> ability, bool filterTemporary) {
        if (ability && AbilityTypeMatches(ability, typeID, checkParent) &&
            (!filterTemporary || PassesTemporaryFilter(ability, addTemporary))) {
            list.Add(ability);
        }
    };
    if (addAttacks) {
        for (auto ability : attack) {
            add(ability, false);
        }
    }
    if (addCounters) {
        add(counter, false);
    }
    if (addClass) {
        add(GetClassAbility(), false);
    }
    if (addActive) {
        for (auto ability : both) {
            add(ability, true);
        }
    }
    if (addPassive) {
        for (auto ability : passive) {
            add(ability, true);
        }
    }
}

Ref<AbilityShortcut> CombatantAbilities::Get(const std::string& guid) {
    // Searches the raw collection, so an instance that the derived lists leave out, such as one
    // outdone by a higher level, is found as well. The group is asked only after the owner's own
    // abilities.
    if (auto own = abilityList.Get(guid)) {
        return own;
    }
    return owner->HasGroup() ? owner->Group()->Abilities()->Get(guid) : Ref<AbilityShortcut>();
}

Ref<AbilityShortcut> CombatantAbilities::Get(int id) {
    CheckAbilityChanges();
    // Abilities that can be used go before passive ones. Because the derived lists are searched,
    // the answer is the highest level held, and it may belong to the group.
    auto found = FirstAbilityOf(both, id);
    return found ? found : FirstAbilityOf(passive, id);
}

Ref<AbilityShortcut> CombatantAbilities::Get(int id, int level) {
    CheckAbilityChanges();
    if (auto active = FirstAbilityOf(both, id)) {
        // Changes the held instance and not a copy, so the use level stays set after the call.
        // Code that only wants to look should use the overload without a level. A passive ability
        // is returned with its use level untouched.
        active->SetUseLevel(level);
        return active;
    }
    return FirstAbilityOf(passive, id);
}

// The instance that stands for `ability` here: the same attack, or the same ability at its level or higher.
Ref<AbilityShortcut> CombatantAbilities::Find(Ref<AbilityShortcut> ability, bool searchPassive) {
    if (!ability) {
        return {};
    }
    CheckAbilityChanges();
    const int id = ability->ID();
    const int level = ability->Level();
    const auto reaches = [&](const Ref<AbilityShortcut>& held) {
        // Asked for ability 5 at level 2, an instance held at level 3 will do; asked for level 4,
        // it will not. The null test is needed because `counter` can be empty.
        return held && held->ID() == id && held->Level() >= level;
    };
    // Attacks are compared only with attacks: a learned ability with the same ID does not stand in
    // for a base attack, nor the other way round.
    if (ability->IsBaseAttack()) {
        return attack.Find(reaches);
    }
    if (ability->IsCounterAttack()) {
        return reaches(counter) ? counter : Ref<AbilityShortcut>();
    }
    auto found = both.Find(reaches);
    return found || !searchPassive ? found : passive.Find(reaches);
}

Ref<AbilityShortcut> CombatantAbilities::Get(Ref<AbilityShortcut> ability) {
    auto found = Find(ability, /*searchPassive=*/true);
    if (found) {
        // The instance found may have a higher level than the one asked for, so its use level is
        // set to the requested one. For an empty `ability` nothing is found, and this line is not
        // reached.
        found->SetUseLevel(ability->Level());
    }
    return found;
}

// Only what can be used: a passive ability is not had in this sense.
bool CombatantAbilities::Has(Ref<AbilityShortcut> ability) {
    return !Find(ability, /*searchPassive=*/false).IsNull();
}

Ref<AbilityShortcut> CombatantAbilities::GetUseable(int id) {
    CheckAbilityChanges();
    // Empty entries are filtered out first, because `FirstAbilityOf` reads the ID of each entry
    // without a test. Attacks go before the counter and both before the other abilities; passive
    // ones are not considered.
    if (auto found = FirstAbilityOf(attack.Filter([](const Ref<AbilityShortcut>& a) { return !a.IsNull(); }), id)) {
        return found;
    }
    if (counter && counter->ID() == id) {
        return counter;
    }
    return FirstAbilityOf(both, id);
}

Ref<AbilityShortcut> CombatantAbilities::GetLearned(int id) {
    // Goes to the held instances and not to the derived lists. With the ability learned at level 2
    // and lent by equipment at level 4, the derived lists show only the latter, yet the learned
    // one has to be found to raise or forget it.
    return HeldOf(id).Find(
        [](const Ref<AbilityShortcut>& ability) { return ability->State() == AbilityState::Learned; });
}

bool CombatantAbilities::HasAbilities() {
    CheckAbilityChanges();
    return !both.IsEmpty() || !passive.IsEmpty();
}

bool CombatantAbilities::Has(int id, int level) {
    CheckAbilityChanges();
    // Unlike the overload that takes a shortcut, this one also counts passive abilities.
    const auto reaches = [&](const Ref<AbilityShortcut>& held) { return held->ID() == id && held->Level() >= level; };
    return both.Any(reaches) || passive.Any(reaches);
}

bool CombatantAbilities::HasInState(AbilityState state, int id, int level) {
    // One ability can be held in several states at once, so all its instances are tested and not
    // just the first.
    return HeldOf(id).Any(
        [&](const Ref<AbilityShortcut>& held) { return held->State() == state && held->Level() >= level; });
}

bool CombatantAbilities::HasLearned(int id, int level) {
    return HasInState(AbilityState::Learned, id, level);
}

bool CombatantAbilities::HasTemporary(int id, int level) {
    return HasInState(AbilityState::Temporary, id, level);
}

bool CombatantAbilities::IsLearned(Ref<AbilityShortcut> ability) {
    // The state alone is not enough: a shortcut can be made with the state `Learned` without being
    // part of this collection, as in `Learn` by ID.
    return ability && ability->State() == AbilityState::Learned && IsHeld(ability);
}

bool CombatantAbilities::CanGetUseExperience(Ref<AbilityShortcut> ability) {
    // The empty test must come first, as `IsHeld` reads the ID. Group abilities that are not held
    // here are turned away too, and so are temporary and class abilities by their state.
    if (!ability || !IsHeld(ability)) {
        return false;
    }
    const auto state = ability->State();
    return state == AbilityState::Learned || state == AbilityState::Equipment || state == AbilityState::BaseAttack ||
           state == AbilityState::CounterAttack;
}

bool CombatantAbilities::HasClassAbility() {
    return classAbility.Contains(owner->Class()->ID());
}

Ref<AbilityShortcut> CombatantAbilities::GetClassAbility() {
    // Looks under the ID of the current class. Entries of earlier classes stay in the map and
    // count again when the owner returns to that class.
    return classAbility.GetOr(owner->Class()->ID());
}

// Types, for menus

bool CombatantAbilities::HasType(int typeID, UseableIn useIn, IncludeCheckType addTemporary) {
    auto list = GetAbilities(useIn, addTemporary);
    if (list.IsEmpty()) {
        return false;
    }
    // Only -1 stands for every type here.
    return typeID == -1 || (typeID >= 0 && list.Any([typeID](const Ref<AbilityShortcut>& ability) {
               return AbilityTypeMatches(ability, typeID, /*checkParent=*/true);
           }));
}

bool CombatantAbilities::CheckType(bool checkParent, int typeID, Ref<AbilityShortcut> ability, List<int>& types,
                                   IncludeCheckType addTemporary, bool checkNewContent) {
    if (!ability || (checkNewContent && !ability->IsNewContent()) || !PassesTemporaryFilter(ability, addTemporary)) {
        return false;
    }
    // Here -2 stands for every type. An ability's own type is compared before `types` is
    // consulted, so a direct match is not lost to the list of ruled-out types.
    if (typeID == -2 || ability->TypeID() == typeID) {
        return true;
    }
    if (!checkParent || types.Contains(ability->TypeID())) {
        return false;
    }
    auto type = AbilityTypeOf(ability->TypeID());
    if (type && type->IsSubTypeOf(typeID)) {
        return true;
    }
    // Remembers types whose parents did not match. When type 9 is sought among three abilities of
    // type 4, only the first climbs the parents and the other two stop at the `Contains` test
    // above. The list therefore holds for one `typeID` only and must not be reused for another.
    types.Add(ability->TypeID());
    return false;
}

bool CombatantAbilities::HasType(bool checkParent, int typeID, bool addAttacks, bool addCounters, bool addClass,
                                 bool addActive, bool addPassive, IncludeCheckType addTemporary, bool checkNewContent) {
    CheckAbilityChanges();
    if (checkNewContent && dataChanged) {
        UpdateLists();
    }
    // One list of ruled-out types serves all the checks of this call, so a type refused among the
    // attacks is not climbed again among the passives.
    List<int> types;
    const auto check = [&](Ref<AbilityShortcut> ability, IncludeCheckType filter) {
        return CheckType(checkParent, typeID, ability, types, filter, checkNewContent);
    };
    if (addAttacks && attack.Any([&](const Ref<AbilityShortcut>& a) { return check(a, addTemporary); })) {
        return true;
    }
    if ((addCounters && check(counter, IncludeCheckType::Yes)) ||
        (addClass && check(GetClassAbility(), IncludeCheckType::Yes))) {
        return true;
    }
    return (addActive && both.Any([&](const Ref<AbilityShortcut>& a) { return check(a, addTemporary); })) ||
           (addPassive && passive.Any([&](const Ref<AbilityShortcut>& a) { return check(a, addTemporary); }));
}

bool CombatantAbilities::HasNewTypes(bool checkParent, const List<int>& types, bool addAttacks, bool addCounters,
                                     bool addClass, bool addActive, bool addPassive, IncludeCheckType addTemporary) {
    CheckAbilityChanges();
    if (dataChanged) {
        UpdateLists();
    }
    // No new type at all means a quick no. A filled list is not yet a yes, since the switches and
    // the temporary filter can still leave out the abilities that are new, so `HasType` looks at
    // them one by one.
    if (newAbilityTypes.IsEmpty()) {
        return false;
    }
    return types.Any([&](int typeID) {
        return typeID >= 0 && HasType(checkParent, typeID, addAttacks, addCounters, addClass, addActive, addPassive,
                                      addTemporary, /*checkNewContent=*/true);
    });
}

void CombatantAbilities::AddTypeOf(Ref<AbilityShortcut> ability, int parentType, List<int>& types) {
    if (auto type = ability ? AbilityTypeOf(ability->TypeID()) : Ref<AbilityType>()) {
        type->AddTypeToList(parentType, types);
    }
}

// What the combatant could still learn by level, and the types of its known trees.
void CombatantAbilities::AddDevelopmentTypes(int parentType, List<int>& types, UseableIn useIn) {
    // Three sources add to `types`: the combatant's own development, that of its current class if
    // it has one, and its known trees if the setting asks for them. Tree IDs outside the registry
    // are passed over.
    auto development = owner->Setting()->abilityDevelopment;
    development->GetAbilityTypes(parentType, types, useIn);
    if (auto current = owner->Class()->Current()) {
        current->abilityDevelopment->GetAbilityTypes(parentType, types, useIn);
    }
    if (development->findTypesAbilityTree) {
        auto trees = Qarn::AbilityTrees();
        for (int treeID : *abilityTree) {
            if (treeID >= 0 && treeID < trees->Count()) {
                trees->Get(treeID)->GetAbilityTypes(parentType, types, useIn);
            }
        }
    }
}

List<int> CombatantAbilities::GetTypes(UseableIn useIn, IncludeCheckType addTemporary, int parentType,
                                       bool addDevelopmentTypes) {
    List<int> types;
    for (auto ability : GetAbilities(useIn, addTemporary)) {
        auto setting = ability->Setting();
        // Hidden abilities do not bring their type into a menu. The `Contains` test spares a
        // second lookup for a type that is already listed.
        if (setting && !setting->hidden && !types.Contains(ability->TypeID())) {
            AddTypeOf(ability, parentType, types);
        }
    }
    if (addDevelopmentTypes) {
        AddDevelopmentTypes(parentType, types, useIn);
    }
    return types;
}

List<int> CombatantAbilities::GetTypes(int parentType, bool addDevelopmentTypes, bool addAttacks, bool addCounters,
                                       bool addClass, bool addActive, bool addPassive, IncludeCheckType addTemporary) {
    CheckAbilityChanges();
    if (dataChanged) {
        UpdateLists();
    }
    List<int> types;
    const auto addShown = [&](const List<Ref<AbilityShortcut>>& list) {
        for (auto ability : list) {
            auto setting = ability->Setting();
            if (setting && !setting->hidden && PassesTemporaryFilter(ability, addTemporary)) {
                AddTypeOf(ability, parentType, types);
            }
        }
    };
    // Attacks, the counter and the class ability add their types without the tests for hidden and
    // temporary abilities, which apply only in `addShown`.
    if (addAttacks) {
        for (auto ability : attack) {
            AddTypeOf(ability, parentType, types);
        }
    }
    if (addCounters) {
        AddTypeOf(counter, parentType, types);
    }
    if (addClass) {
        AddTypeOf(GetClassAbility(), parentType, types);
    }
    if (addActive) {
        addShown(both);
        if (addDevelopmentTypes) {
            AddDevelopmentTypes(parentType, types, UseableIn::Both);
        }
    }
    if (addPassive) {
        addShown(passive);
        if (addDevelopmentTypes) {
            AddDevelopmentTypes(parentType, types, UseableIn::None);
        }
    }
    return types;
}

void CombatantAbilities::UpdateLists() {
    // Reads the four derived lists, so callers run `CheckAbilityChanges` first; otherwise types
    // would be gathered from outdated lists and `dataChanged` cleared all the same.
    newAbilityTypes.Clear();
    for (const auto* list : {&both, &field, &battle, &passive}) {
        for (auto ability : *list) {
            if (ability->IsNewContent() && !newAbilityTypes.Contains(ability->TypeID())) {
                newAbilityTypes.Add(ability->TypeID());
            }
        }
    }
    dataChanged = false;
}

// Gaining abilities: the steps that the ways of adding share

void CombatantAbilities::Prepare(Ref<AbilityShortcut> ability) {
    // Callers do this before they add the ability, so its use count is already set when the add
    // event and the listeners see it.
    ability->ResetUseCount(owner, UseCountResetType::All);
    if (owner->HasGroup()) {
        owner->Group()->Abilities()->SetTimestamp(ability);
    }
}

void CombatantAbilities::AddToCollection(Ref<AbilityShortcut> ability) {
    // An instance that is already held is neither entered twice nor given a second add event.
    if (!IsHeld(ability)) {
        Hold(ability);
        ability->UseAddEvent(owner);
    }
}

void CombatantAbilities::Hold(Ref<AbilityShortcut> ability) {
    // The collection and the index by ID have to agree, so entries go in here and leave through
    // `Release` or `ReleaseAll`. An ability must keep its ID while it is held, or it would be
    // looked for under the wrong one.
    abilityList.Add(ability);
    heldByID[ability->ID()].Add(ability);
}

bool CombatantAbilities::Release(Ref<AbilityShortcut> ability) {
    if (!abilityList.Remove(ability)) {
        return false;
    }
    const int id = ability->ID();
    // While `RemoveTemporary` gathers removals, the index is told so and the ID is noted, which
    // lets the gaps be closed once at the end and not after each ability.
    heldByID[id].Remove(ability, gatheringIDs.has_value());
    if (gatheringIDs) {
        gatheringIDs->Add(id);
    }
    return true;
}

void CombatantAbilities::ReleaseAll() {
    abilityList.Clear();
    heldByID.Clear();
}

const List<Ref<AbilityShortcut>>& CombatantAbilities::HeldOf(int id) const {
    // The result is a reference, so an ID that is not held needs an empty list that outlives the
    // call. Code that removes abilities while walking the result has to copy it first.
    static const List<Ref<AbilityShortcut>> kNone;
    const auto* held = heldByID.Find(id);
    return held ? held->Values() : kNone;
}

bool CombatantAbilities::IsHeld(const Ref<AbilityShortcut>& ability) const {
    // Looks only among the instances with this ID and not through the whole collection. The
    // ability must not be empty.
    const auto* held = heldByID.Find(ability->ID());
    return held && held->Contains(ability);
}

void CombatantAbilities::MarkNew(Ref<AbilityShortcut> ability) {
    auto rule = MarkNewContent::Ability();
    // The insertion succeeds only for an ID not gained before. Removing an ability leaves its ID
    // noted, so one that is forgotten and learned again counts as a repeated gain; only `Clear`
    // starts the record anew.
    if (!addedAbilityIDs.insert(ability->ID()).second) {
        rule->MarkEachAdd(ability);
    } else {
        addedAbilities.Add(ability->ID());
        rule->MarkFirstAdd(ability);
    }
    addedHandler(owner, ability);
}

void CombatantAbilities::MarkChanged() {
    MarkAbilitiesChanged();
    // Held abilities can register status changes, so the status has to be worked out again along
    // with the lists.
    owner->Status()->MarkResetStatus();
}

void CombatantAbilities::AutoAddShortcut(Ref<AbilityShortcut> ability) {
    if (auto slots = owner->Shortcuts()) {
        slots->AutoAdd(owner, ability);
    }
    if (owner->HasGroup() && owner->Group()->Shortcuts()) {
        owner->Group()->Shortcuts()->AutoAdd(owner, ability);
    }
}

void CombatantAbilities::Add(Ref<AbilityShortcut> ability) {
    if (!ability) {
        return;
    }
    // Learned and temporary abilities have their own ways in. `Learn` may hold a copy or raise an
    // existing instance, so for these the shortcut passed in is not necessarily the one held
    // afterwards.
    if (ability->State() == AbilityState::Learned) {
        Learn(ability, /*showNotification=*/true, /*showConsole=*/true);
        return;
    }
    if (ability->IsTemporary()) {
        AddTemporaryAbility(ability, EndAfter::None, 0);
        return;
    }
    AddToCollection(ability);
    MarkNew(ability);
    ability->RegisterStatusChanges(owner);
    MarkChanged();
    AutoAddShortcut(ability);
}

bool CombatantAbilities::Learn(int id, int level, bool showNotification, bool showConsole) {
    return Learn(Make<AbilityShortcut>(id, level, AbilityState::Learned), showNotification, showConsole);
}

bool CombatantAbilities::Learn(Ref<AbilityShortcut> ability, bool showNotification, bool showConsole) {
    // Being learned at the same or a higher level ends the call, so learning never lowers a level.
    // With level 3 learned, a call for level 2 returns false and one for level 5 raises the
    // instance.
    if (!ability || !ability->Setting() || HasLearned(ability->ID(), ability->Level())) {
        return false;
    }
    auto learned = GetLearned(ability->ID());
    if (!learned) {
        // A copy is held, so setting its state and preparing it leave the caller's shortcut alone.
        learned = As<AbilityShortcut>(ability->GetCopy(1));
        learned->SetState(AbilityState::Learned);
        Prepare(learned);
        AddToCollection(learned);
        MarkNew(learned);
        learned->RegisterStatusChanges(owner);
    } else {
        RaiseLearned(learned, ability->Level());
    }
    auto setting = learned->Setting();
    if (showNotification) {
        // The ability's own notification is taken only when it is switched on and also set; in all
        // other cases the general one steps in. The console text below is chosen the same way.
        auto notification = setting->ownNotifications && setting->abilityLearned
                                ? setting->abilityLearned
                                : Qarn::InventorySettings()->notifications->abilityLearned;
        if (notification) {
            notification->Show(owner, learned);
        }
    }
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayLearning) {
        auto text =
            setting->ownConsoleLearning && setting->consoleLearning ? setting->consoleLearning : console->learnAbility;
        text->PrintLearnRange(owner, learned);
    }
    MarkChanged();
    AutoAddShortcut(learned);
    return true;
}

// The learned instance keeps its identity; the passive part of its old level takes its effects along.
void CombatantAbilities::RaiseLearned(Ref<AbilityShortcut> learned, int level) {
    // Has to be fetched before the level changes, because afterwards `GetPassiveLevel` would give
    // the new level and the old effects could no longer be named. The new level's effects come
    // with the next rebuild, which `Learn` asks for with `MarkChanged`.
    auto oldPassive = learned->GetPassiveLevel();
    learned->SetLevel(level);
    MarkNewContent::Ability()->MarkEachChange(learned);
    learned->UseAddEvent(owner);
    if (oldPassive) {
        oldPassive->autoEffects->RemoveEffects(owner, learned);
    }
}

void CombatantAbilities::RemoveFromCollection(Ref<AbilityShortcut> ability) {
    // The remove event runs only if the ability was really held, while unregistering and telling
    // listeners happen in any case. The derived lists are not marked here, so each caller does
    // that once it is done.
    if (Release(ability)) {
        ability->UseRemoveEvent(owner);
    }
    ability->UnregisterStatusChanges(owner);
    removedHandler(owner, ability);
}

bool CombatantAbilities::Forget(int id, bool showNotification, bool showConsole) {
    auto learned = GetLearned(id);
    if (!learned) {
        return false;
    }
    // The local reference keeps the instance usable after it has left the collection, for taking
    // away its effects and for the texts below.
    RemoveFromCollection(learned);
    learned->RemoveStartEffects(owner);
    MarkChanged();
    auto setting = learned->Setting();
    if (showNotification && setting) {
        auto notification = setting->ownNotifications && setting->abilityForgotten
                                ? setting->abilityForgotten
                                : Qarn::InventorySettings()->notifications->abilityForgotten;
        if (notification) {
            notification->Show(owner, learned);
        }
    }
    auto console = Qarn::ConsoleSettings();
    if (showConsole && console->displayForgetting && setting) {
        auto text = setting->ownConsoleForgetting && setting->consoleForgetting ? setting->consoleForgetting
                                                                                : console->forgetAbility;
        text->PrintForgetRange(owner, learned);
    }
    return true;
}

void CombatantAbilities::Remove(const std::string& guid) {
    // Covers only what the combatant itself holds, not the abilities of its group. A learned
    // ability goes through `Forget` so that the player is told.
    auto ability = abilityList.Get(guid);
    if (!ability) {
        return;
    }
    if (ability->State() == AbilityState::Learned) {
        Forget(ability->ID(), /*showNotification=*/true, /*showConsole=*/true);
        return;
    }
    RemoveFromCollection(ability);
    ability->RemoveStartEffects(owner);
    MarkChanged();
}

void CombatantAbilities::AddTemporaryAbility(Ref<AbilityShortcut> ability, EndAfter removeAfter, float time) {
    if (!ability) {
        return;
    }
    // The state is set whatever it was before, since `IsTemporary` decides later whether the
    // ability may be removed as a temporary one.
    ability->SetState(AbilityState::Temporary);
    Prepare(ability);
    AddToCollection(ability);
    MarkNew(ability);
    MarkChanged();
    AutoAddShortcut(ability);
    // With `Turn` and a time of 3, a removal is handed to the battle. With `None`, as `Add` passes
    // it, or a time of 0, no removal is planned and the ability stays until something takes it
    // away.
    if ((removeAfter == EndAfter::Turn || removeAfter == EndAfter::Time) && time > 0) {
        // The type needs its namespace here, because inside this class the plain name means the
        // method `RemoveTemporaryAbility`.
        owner->Battle()->AddAutoRemoveTemporaryAbility(
            Make<QarnFramework::RemoveTemporaryAbility>(ability, time, removeAfter));
    }
}

bool CombatantAbilities::RemoveTemporary(const List<Ref<AbilityShortcut>>& list) {
    bool any = false;
    // Each leaves by itself; what reads a list between two of them carries out the removals so far.
    abilityList.BeginRemovals();
    // A removal that one of these sets off is gathered with them.
    const bool gathers = !gatheringIDs;
    if (gathers) {
        gatheringIDs.emplace();
    }
    // `list` must not be the live collection or one of its index lists, since both shrink during
    // the walk; the callers pass copies.
    for (auto ability : list) {
        // Other states are passed by, so callers may hand over mixed lists. An ability listed
        // twice is removed once, as it is no longer held the second time.
        if (ability->IsTemporary() && IsHeld(ability)) {
            RemoveFromCollection(ability);
            ability->RemoveStartEffects(owner);
            any = true;
        }
    }
    if (gathers) {
        // Only the call that opened the gathering closes the gaps. A nested call leaves its IDs
        // here for the outer one, whose walk over the index may still be going on.
        for (int id : *gatheringIDs) {
            if (const auto* held = heldByID.Find(id)) {
                held->CloseGaps();
            }
        }
        // Without this, later single removals would go on leaving gaps in the index with nobody to
        // close them.
        gatheringIDs.reset();
    }
    abilityList.EndRemovals();
    // One mark is enough for the whole batch, and none is set when nothing was removed, which
    // spares a needless rebuild.
    if (any) {
        MarkChanged();
    }
    return any;
}

void CombatantAbilities::RemoveTemporaryAbility(int abilityID) {
    // The copy is needed because `HeldOf` refers to the very list that the removals change.
    RemoveTemporary(List<Ref<AbilityShortcut>>(HeldOf(abilityID)));
}

void CombatantAbilities::RemoveTemporaryAbility(Ref<AbilityShortcut> ability) {
    if (ability) {
        RemoveTemporary({ability});
    }
}

void CombatantAbilities::ClearTemporaryAbilities() {
    // With all temporary abilities gone, the removals planned in the battle have nothing left to
    // wait for and are dropped too.
    if (RemoveTemporary(List<Ref<AbilityShortcut>>(abilityList.Values()))) {
        owner->Battle()->ClearAutoRemoveTemporaryAbility();
    }
}

// Abilities lent by equipment

Ref<AbilityShortcut> CombatantAbilities::GetEquipmentAbility(Ref<EquipShortcut> equipment,
                                                             Ref<EquipmentAbility> equipAbility) {
    for (auto ability : abilityList.Values()) {
        auto lent = As<EquipAbilityShortcut>(ability);
        // Both the piece of equipment and its entry have to match, so two pieces that lend the
        // same ability each keep an instance of their own, and taking off one leaves the other's
        // in place.
        if (lent && lent->Equipment() == equipment && lent->EquipmentAbility() == equipAbility) {
            return lent;
        }
    }
    return {};
}

void CombatantAbilities::AddEquipmentAbility(Ref<EquipShortcut> equipment, Ref<EquipmentAbility> equipAbility,
                                             int index) {
    // Makes repeated calls harmless: an ability already lent by this entry keeps its instance,
    // with its use count, and is not announced again.
    if (GetEquipmentAbility(equipment, equipAbility)) {
        return;
    }
    auto ability = Make<EquipAbilityShortcut>(equipment, equipAbility, index);
    Prepare(ability);
    AddToCollection(ability);
    MarkNew(ability);
    ability->RegisterStatusChanges(owner);
    MarkChanged();
    AutoAddShortcut(ability);
}

void CombatantAbilities::RemoveEquipmentAbility(Ref<EquipShortcut> equipment, Ref<EquipmentAbility> equipAbility) {
    auto ability = GetEquipmentAbility(equipment, equipAbility);
    if (!ability) {
        return;
    }
    RemoveFromCollection(ability);
    ability->RemoveStartEffects(owner);
    MarkChanged();
}

void CombatantAbilities::ResetEquipmentAbilities() {
    // Walks a copy, since each removal changes the collection.
    for (auto ability : List<Ref<AbilityShortcut>>(abilityList.Values())) {
        if (ability->State() == AbilityState::Equipment) {
            RemoveFromCollection(ability);
        }
    }
    // After the old instances are gone, every equipped slot that contributes is asked to lend its
    // abilities again. The removal has to come first, or `AddEquipmentAbility` would find the old
    // instances and add nothing.
    for (auto slot : owner->Equipment()->Parts()) {
        if (slot && slot->Equipped() && slot->Contribute()) {
            slot->Equipment()->CheckAbilities(owner);
        }
    }
    MarkAbilitiesChanged();
}

// Class abilities

void CombatantAbilities::UpdateClassAbility() {
    const int classID = owner->Class()->ID();
    auto current = owner->Class()->Current();
    // One ability is made per class ID and then kept. A combatant that goes from class 1 to class
    // 2 and back finds the first one still in the map and gets no second instance.
    if (classAbility.Contains(classID) || !current || !current->useClassAbility || !current->classAbility) {
        return;
    }
    auto ability = current->classAbility->CreateShortcut(AbilityState::Class);
    Prepare(ability);
    AddToCollection(ability);
    MarkNew(ability);
    classAbility.Set(classID, ability);
}

// Replacing and clearing

void CombatantAbilities::SetAbilities(const List<Ref<AbilityShortcut>>& list) {
    // The remove events must run before `ReleaseAll`, as afterwards nothing is left to walk over.
    for (auto ability : abilityList.Values()) {
        ability->UseRemoveEvent(owner);
    }
    ReleaseAll();
    attack.Clear();
    counter = {};
    for (auto ability : list) {
        if (!ability) {
            continue;
        }
        // With several counter attacks in the list the last one stays in `counter`, while base
        // attacks are all kept in their order. Both kinds also enter the collection, so they can
        // be found by their guid.
        if (ability->IsCounterAttack()) {
            counter = ability;
        } else if (ability->IsBaseAttack()) {
            attack.Add(ability);
        }
        AddToCollection(ability);
        MarkNew(ability);
        ability->RegisterStatusChanges(owner);
        AutoAddShortcut(ability);
    }
    MarkChanged();
}

void CombatantAbilities::Clear() {
    // Drops everything without remove events, unlike `SetAbilities`. The records of what was
    // gained before go too, so the next ability added counts as a first gain.
    ReleaseAll();
    classAbility.Clear();
    abilityTree->Clear();
    addedAbilities.Clear();
    addedAbilityIDs.clear();
    newAbilityTypes.Clear();
    addedAbilityTrees.Clear();
    newAbilityTrees.Clear();
    passive.Clear();
    both.Clear();
    field.Clear();
    battle.Clear();
    equipAttack.Clear();
}

void CombatantAbilities::ResetUseCounts(UseCountResetType resetType) {
    // Goes over the raw collection, so attacks, class abilities and instances outdone by a higher
    // level are reset as well. The group's abilities follow, which means that a call for one
    // member also reaches what the others share.
    for (auto ability : abilityList.Values()) {
        ability->ResetUseCount(owner, resetType);
    }
    if (owner->HasGroup()) {
        owner->Group()->Abilities()->ResetUseCounts(resetType);
    }
}

void CombatantAbilities::ChangeUseCounts(int change, FormulaOperator floatOperator) {
    // Covers the same abilities as `ResetUseCounts`, the shared ones of the group included.
    for (auto ability : abilityList.Values()) {
        ability->ChangeUseCount(change, floatOperator);
    }
    if (owner->HasGroup()) {
        owner->Group()->Abilities()->ChangeUseCounts(change, floatOperator);
    }
}

// What passive abilities give

void CombatantAbilities::SetStartEffects() {
    // During a rebuild this returns at once, because the flag is already cleared. Since `passive`
    // has each ability once, a passive held from two sources sets its effects once.
    CheckAbilityChanges();
    for (auto ability : passive) {
        ability->SetStartEffects(owner);
    }
}

void CombatantAbilities::RemoveStartEffects() {
    CheckAbilityChanges();
    for (auto ability : passive) {
        ability->RemoveStartEffects(owner);
    }
}

namespace {

Ref<VariableHandler> PassiveConditionVariables(Ref<AbilityShortcut> ability, Ref<PassiveAbility> part) {
    // The empty result means that the conditions are checked without the ability's variables.
    return part->effectUseAbilityVariables ? ability->Variables() : Ref<VariableHandler>();
}

}  // namespace

bool CombatantAbilities::CanApplyEffect(int effectID) {
    CheckAbilityChanges();
    // A single passive that objects is enough to forbid the effect. One without a passive level
    // does not object, and with no passives at all the effect is allowed.
    return passive.All([&](const Ref<AbilityShortcut>& ability) {
        auto part = ability->GetPassiveLevel();
        return !part || part->autoEffects->CanApplyEffect(owner, effectID, PassiveConditionVariables(ability, part));
    });
}

bool CombatantAbilities::CanRemoveEffect(int effectID) {
    CheckAbilityChanges();
    // Works like `CanApplyEffect`, with each passive able to forbid the removal.
    return passive.All([&](const Ref<AbilityShortcut>& ability) {
        auto part = ability->GetPassiveLevel();
        return !part || part->autoEffects->CanRemoveEffect(owner, effectID, PassiveConditionVariables(ability, part));
    });
}

void CombatantAbilities::UseAttackEffects(Ref<Combatant> target) {
    CheckAbilityChanges();
    for (auto ability : passive) {
        if (auto part = ability->GetPassiveLevel()) {
            // Two sets of variables go in: the first is for the conditions and may be empty, the
            // second is the ability's own and is passed in either case.
            part->autoEffects->UseAttackEffects(owner, target, PassiveConditionVariables(ability, part),
                                                ability->Variables(), ability->GetSelectedData());
        }
    }
}

void CombatantAbilities::UseDefenceEffects(Ref<Combatant> target) {
    CheckAbilityChanges();
    for (auto ability : passive) {
        if (auto part = ability->GetPassiveLevel()) {
            part->autoEffects->UseDefenceEffects(owner, target, PassiveConditionVariables(ability, part),
                                                 ability->Variables(), ability->GetSelectedData());
        }
    }
}

void CombatantAbilities::GetStatusChanges(Ref<StatusPreviewInformation> info) {
    CheckAbilityChanges();
    // The bonuses come from the derived list, so only the highest level of a passive held more
    // than once enters the preview.
    for (auto ability : passive) {
        if (auto part = ability->GetPassiveLevel()) {
            part->GetBonus(info);
        }
    }
}

}  // namespace QarnFramework
