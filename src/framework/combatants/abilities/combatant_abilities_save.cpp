/*
 * Writes a combatant's abilities and ability trees into save data and rebuilds them from it.
 * Ability instances go into one list, while attacks, the counter and class abilities are saved as
 * GUIDs that point into that list. Loading therefore has to bring back the instances before it can
 * resolve the GUIDs. Data without that list is read through a second path, where each kind of
 * instance has its own key. Both paths check IDs against the project's registries, so that saved
 * abilities, trees and classes the project no longer has are dropped.
 */
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

// Save data

Ref<DataObject> CombatantAbilities::SaveGame() {
    auto data = Make<DataObject>();
    // Without instances no `abilityList` key is written, and LoadGame then takes its
    // LoadOlderCollection branch.
    if (abilityList.Count() > 0) {
        SaveCollection(data);
    }
    // The tree list is written even when empty, unlike the three lists below.
    data->Set("abilityTree", abilityTree->Items());
    for (const auto& [key, list] :
         {std::pair{"addedAbilities", &addedAbilities}, std::pair{"addedAbilityTrees", &addedAbilityTrees},
          std::pair{"newAbilityTrees", &newAbilityTrees}}) {
        if (!list->IsEmpty()) {
            data->Set(key, *list);
        }
    }
    return data;
}

// Writes the instances first, then the references to them by GUID. A key is left out when there is
// nothing to put under it.
void CombatantAbilities::SaveCollection(Ref<DataObject> data) {
    List<Ref<DataObject>> saved;
    for (auto ability : abilityList.Values()) {
        // An instance in any other state is not saved. A new state that must survive a save has to
        // be added here.
        const auto state = ability->State();
        if (state == AbilityState::Learned || state == AbilityState::Temporary || state == AbilityState::BaseAttack ||
            state == AbilityState::CounterAttack || state == AbilityState::Class) {
            saved.Add(ability->SaveGame());
        }
    }
    if (!saved.IsEmpty()) {
        data->Set("abilityList", saved);
    }
    List<std::string> attackGUIDs;
    for (auto ability : attack) {
        // A null slot still adds an entry, so attacks A, null, B give three entries and B stays at
        // index 2.
        attackGUIDs.Add(ability ? ability->GUID() : std::string());
    }
    if (!attackGUIDs.IsEmpty()) {
        data->Set("attackGUIDs", attackGUIDs);
    }
    if (counter) {
        data->Set("counterGUID", counter->GUID());
    }
    List<Ref<DataObject>> classes;
    for (const auto& [classID, ability] : classAbility) {
        auto entry = Make<DataObject>();
        entry->Set("classID", classID);
        // The map must not hold a null ability, as its GUID is read unchecked. The loaders here
        // keep to this by testing the ability before they set it.
        entry->Set("GUID", ability->GUID());
        classes.Add(entry);
    }
    if (!classes.IsEmpty()) {
        data->Set("classAbilities", classes);
    }
}

namespace {

/// Every combatant saves its abilities with these keys.
const struct AbilitiesSaveKeys {
    // SaveGame and SaveCollection write with string literals of their own, so a key changed here
    // must be changed there too, or loading won't find what was saved.
    DataKey addedAbilities{"addedAbilities"};
    DataKey addedAbilityTrees{"addedAbilityTrees"};
    DataKey newAbilityTrees{"newAbilityTrees"};
    DataKey abilityList{"abilityList"};
    DataKey abilityTree{"abilityTree"};
    DataKey attackGUIDs{"attackGUIDs"};
    DataKey counterGUID{"counterGUID"};
    DataKey classAbilities{"classAbilities"};
    DataKey classID{"classID"};
    DataKey abilityGUID{"GUID"};
} kAbilitiesSaveKeys;

/// An instance of the saved data, when its ability is still in the project.
Ref<AbilityShortcut> LoadAbility(Ref<DataObject> data, std::optional<AbilityState> state) {
    if (!data) {
        return {};
    }
    auto ability = Make<AbilityShortcut>();
    ability->LoadGame(data);
    // A given state replaces the one LoadGame restored. LoadCollection passes none and keeps the
    // saved state; LoadOlderCollection passes the state that belongs to the key it reads.
    if (state) {
        ability->SetState(*state);
    }
    // The range is checked after loading because the ID comes from the data. With 50 abilities in
    // the project, ID 49 is kept and ID 50 gives a null reference.
    return ability->ID() >= 0 && ability->ID() < Qarn::Abilities()->Count() ? ability : Ref<AbilityShortcut>();
}

}  // namespace

// Replaces everything held so far. Null data leaves the combatant with the cleared state and
// returns before the change marks at the end.
void CombatantAbilities::LoadGame(Ref<DataObject> data) {
    Clear();
    if (!data) {
        return;
    }
    const auto& keys = kAbilitiesSaveKeys;
    data->Get(keys.addedAbilities, addedAbilities);
    // The ID set is not saved itself; it is rebuilt from the list so that the two agree.
    addedAbilityIDs = {addedAbilities.begin(), addedAbilities.end()};
    data->Get(keys.addedAbilityTrees, addedAbilityTrees);
    data->Get(keys.newAbilityTrees, newAbilityTrees);
    // The presence of an object array under `abilityList` decides which layout the data has.
    if (data->ContainsArray<Ref<DataObject>>(keys.abilityList)) {
        LoadCollection(data);
    } else {
        LoadOlderCollection(data);
    }
    List<int> trees;
    data->Get(keys.abilityTree, trees);
    const int treeCount = Qarn::AbilityTrees()->Count();
    // Drops trees that are out of the registry's range: with 5 trees, a saved 2, 7, 4 becomes 2,
    // 4.
    abilityTree->Items() = trees.Filter([treeCount](int id) { return id >= 0 && id < treeCount; });
    // Marked last, once instances, references and trees are all in place.
    dataChanged = true;
    MarkAbilitiesChanged();
}

// Holds the ability and, when asked, registers its status changes with the owner. Null is ignored,
// so callers can pass the result of LoadAbility straight in.
void CombatantAbilities::Take(Ref<AbilityShortcut> ability, bool registerChanges) {
    if (ability) {
        Hold(ability);
        if (registerChanges) {
            ability->RegisterStatusChanges(owner);
        }
    }
}

void CombatantAbilities::LoadCollection(Ref<DataObject> data) {
    const auto& keys = kAbilitiesSaveKeys;
    List<Ref<DataObject>> entries;
    data->Get(keys.abilityList, entries);
    // Room for all of them at once, rather than a map whose buckets are sized again as each one comes.
    abilityList.Reserve(abilityList.Count() + entries.Count());
    // Must run before the GUID lookups below, which search the abilities held here.
    for (auto entry : entries) {
        Take(LoadAbility(entry, std::nullopt), /*registerChanges=*/true);
    }
    List<std::string> attackGUIDs;
    data->Get(keys.attackGUIDs, attackGUIDs);
    attack.Clear();
    for (const auto& guid : attackGUIDs) {
        // Looks up the instance already held, so that the attack and the collection share one
        // object rather than two copies.
        attack.Add(abilityList.Get(guid));
    }
    std::string counterGUID;
    // A missing key means that no counter was saved, and the counter is emptied.
    counter = data->Get(keys.counterGUID, counterGUID) ? abilityList.Get(counterGUID) : Ref<AbilityShortcut>();
    const int classCount = Qarn::Classes()->Count();
    data->Get(keys.classAbilities, entries);
    for (auto entry : entries) {
        if (!entry) {
            continue;
        }
        // An entry without a class ID gets -1 and fails the range test below.
        const int classID = entry->GetOr(keys.classID, -1);
        auto ability = abilityList.Get(std::string(entry->GetText(keys.abilityGUID)));
        if (classID >= 0 && classID < classCount && ability) {
            classAbility.Set(classID, ability);
        }
    }
}

// Older saves kept each kind of instance under a key of its own.
void CombatantAbilities::LoadOlderCollection(Ref<DataObject> data) {
    attack.Clear();
    for (auto entry : data->GetFileArray("attack")) {
        auto ability = LoadAbility(entry, AbilityState::BaseAttack);
        Take(ability, /*registerChanges=*/true);
        // Attacks that could not be loaded are skipped, so later ones move up: A, missing, B puts
        // B at index 1.
        if (ability) {
            attack.Add(ability);
        }
    }
    counter = LoadAbility(data->GetFile("counter"), AbilityState::CounterAttack);
    Take(counter, /*registerChanges=*/true);
    for (auto entry : data->GetFileArray("learned")) {
        Take(LoadAbility(entry, AbilityState::Learned), /*registerChanges=*/true);
    }
    for (auto entry : data->GetFileArray("temporary")) {
        Take(LoadAbility(entry, AbilityState::Temporary), /*registerChanges=*/false);
    }
    auto classes = data->GetFile("cab");
    if (!classes) {
        return;
    }
    const int classCount = Qarn::Classes()->Count();
    for (const auto& key : classes->Keys(DataKind::Object)) {
        // The keys are class IDs written as text: "3" gives class 3, and text that is no number
        // gives -1, which the test below rejects.
        const int classID = ParseInt(key).value_or(-1);
        auto ability = LoadAbility(classes->GetFile(key), AbilityState::Class);
        if (classID >= 0 && classID < classCount && ability) {
            // Held only after the class was checked, so an instance of a dropped class doesn't
            // stay in the collection.
            Take(ability, /*registerChanges=*/false);
            classAbility.Set(classID, ability);
        }
    }
}

}  // namespace QarnFramework
