#pragma once

#include <unordered_set>

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/held_instances.h"
#include "framework/combatants/core/timed_work.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// The part that holds a combatant's attacks, abilities and ability trees. Its lists by use context include the group's
/// abilities, hold each ability once, at its highest level, and are rebuilt when next read after a change.
class CombatantAbilities : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantAbilities);

public:
    explicit CombatantAbilities(Ref<Combatant> owner) : owner(owner) {}

    void Clear();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
    void CheckAbilityChanges();
    void MarkAbilitiesChanged();
    void GroupAbilitiesChanged(Ref<Group> group);
    NotifyCombatant& AbilitiesChanged() { return abilitiesChangedHandler; }
    NotifyCombatantAbilityShortcut& Added() { return addedHandler; }
    NotifyCombatantAbilityShortcut& Removed() { return removedHandler; }

    // Finding abilities
    /// The live list of every instance held.
    const List<Ref<AbilityShortcut>>& GetAll();
    List<Ref<AbilityShortcut>> GetAbilities(UseableIn useIn, IncludeCheckType addTemporary);
    List<Ref<AbilityShortcut>> GetByType(int typeID, UseableIn useIn, IncludeCheckType addTemporary, bool checkParent);
    List<Ref<AbilityShortcut>> GetByType(bool checkParent, int typeID, bool addAttacks, bool addCounters, bool addClass,
                                         bool addActive, bool addPassive, IncludeCheckType addTemporary);
    void GetByType(List<Ref<AbilityShortcut>>& list, bool checkParent, int typeID, bool addAttacks, bool addCounters,
                   bool addClass, bool addActive, bool addPassive, IncludeCheckType addTemporary);
    Ref<AbilityShortcut> Get(const std::string& guid);
    Ref<AbilityShortcut> Get(int id);
    /// These two also set the use level of what they find.
    Ref<AbilityShortcut> Get(int id, int level);
    Ref<AbilityShortcut> Get(Ref<AbilityShortcut> ability);
    Ref<AbilityShortcut> GetUseable(int id);
    Ref<AbilityShortcut> GetLearned(int id);
    bool HasAbilities();
    bool Has(int id, int level);
    bool HasLearned(int id, int level);
    bool HasTemporary(int id, int level);
    bool Has(Ref<AbilityShortcut> ability);
    bool IsLearned(Ref<AbilityShortcut> ability);
    bool CanGetUseExperience(Ref<AbilityShortcut> ability);

    // Types, for menus
    bool HasType(int typeID, UseableIn useIn, IncludeCheckType addTemporary);
    bool HasType(bool checkParent, int typeID, bool addAttacks, bool addCounters, bool addClass, bool addActive,
                 bool addPassive, IncludeCheckType addTemporary, bool checkNewContent);
    bool HasNewTypes(bool checkParent, const List<int>& types, bool addAttacks, bool addCounters, bool addClass,
                     bool addActive, bool addPassive, IncludeCheckType addTemporary);
    bool CheckType(bool checkParent, int typeID, Ref<AbilityShortcut> ability, List<int>& types,
                   IncludeCheckType addTemporary, bool checkNewContent);
    List<int> GetTypes(UseableIn useIn, IncludeCheckType addTemporary, int parentType, bool addDevelopmentTypes);
    List<int> GetTypes(int parentType, bool addDevelopmentTypes, bool addAttacks, bool addCounters, bool addClass,
                       bool addActive, bool addPassive, IncludeCheckType addTemporary);
    bool DataChanged() const { return dataChanged; }
    void SetDataChanged(bool value) { dataChanged = value; }
    bool TreeDataChanged() const { return treeDataChanged; }
    void SetTreeDataChanged(bool value) { treeDataChanged = value; }
    void UpdateLists();

    // Gaining and losing abilities
    void Add(Ref<AbilityShortcut> ability);
    void Remove(const std::string& guid);
    void SetAbilities(const List<Ref<AbilityShortcut>>& list);
    bool Learn(Ref<AbilityShortcut> ability, bool showNotification, bool showConsole);
    bool Learn(int id, int level, bool showNotification, bool showConsole);
    bool Forget(int id, bool showNotification, bool showConsole);
    void AddTemporaryAbility(Ref<AbilityShortcut> ability, EndAfter removeAfter, float time);
    void RemoveTemporaryAbility(int abilityID);
    void RemoveTemporaryAbility(Ref<AbilityShortcut> ability);
    void ClearTemporaryAbilities();
    Ref<AbilityShortcut> GetEquipmentAbility(Ref<EquipShortcut> equipment, Ref<EquipmentAbility> equipAbility);
    void AddEquipmentAbility(Ref<EquipShortcut> equipment, Ref<EquipmentAbility> equipAbility, int index);
    void RemoveEquipmentAbility(Ref<EquipShortcut> equipment, Ref<EquipmentAbility> equipAbility);
    void ResetEquipmentAbilities();
    void UpdateClassAbility();
    bool HasClassAbility();
    Ref<AbilityShortcut> GetClassAbility();

    void ResetUseCounts(UseCountResetType resetType);
    void ChangeUseCounts(int change, FormulaOperator floatOperator);
    int LastAbilityID() const { return lastAbilityID; }
    void SetLastAbilityID(int value) { lastAbilityID = value; }

    // What passive abilities give
    void SetStartEffects();
    void RemoveStartEffects();
    bool CanApplyEffect(int effectID);
    bool CanRemoveEffect(int effectID);
    void UseAttackEffects(Ref<Combatant> target);
    void UseDefenceEffects(Ref<Combatant> target);
    void GetStatusChanges(Ref<StatusPreviewInformation> info);

    // Ability trees
    bool LearnTree(int abilityTreeID, bool showConsole);
    bool LearnTreeAccess(int abilityTreeID, bool showConsole);
    void ForgetTree(int abilityTreeID, bool showConsole);
    void ForgetTreeAccess(int abilityTreeID, bool showConsole);
    bool HasTrees() const { return !abilityTree->IsEmpty(); }
    bool HasTree(bool checkParent, int abilityTreeID, bool checkNewContent);
    List<int> GetTrees(int parentTree);
    /// The live list of the known trees.
    List<int>& GetAbilityTrees() { return *abilityTree; }
    /// The given list becomes the live list of the known trees, shared with whoever gave it.
    void SetAbilityTrees(Ref<SharedList<int>> treeIDs) { abilityTree = treeIDs ? treeIDs : Make<SharedList<int>>(); }
    bool UnmarkNewTree(int treeID);
    NotifyCombatantInt& TreeAdded() { return treeAddedHandler; }
    NotifyCombatantInt& TreeRemoved() { return treeRemovedHandler; }

    // The chain of base attacks and the counter attack. A weapon's replace the combatant's own.
    void InitAttacks();
    void ResetEquipmentAttacks();
    /// An index past the end of the chain gives its first attack.
    Ref<AbilityShortcut> GetBaseAttack(int index);
    Ref<AbilityShortcut> GetCurrentBaseAttack();
    void GetBaseAttacks(List<Ref<AbilityShortcut>>& list);
    int AttackIndex() const { return attackIndex; }
    void SetAttackIndex(int value) { attackIndex = value; }
    void NextBaseAttack();
    void ResetBaseAttack();
    void TickBaseAttackTimeout(float battleTime);
    bool InAttackRange(Ref<Combatant> target);
    Ref<AbilityShortcut> GetCounterAttack();
    /// Rolls whether the owner counters an attack by `target`.
    bool UseCounter(Ref<Combatant> target);

private:
    void Collect(List<Ref<AbilityShortcut>>& list, UseableIn useIn);
    List<Ref<AbilityShortcut>>& ListOf(UseableIn useIn);
    Ref<AbilityShortcut> Find(Ref<AbilityShortcut> ability, bool searchPassive);
    bool HasInState(AbilityState state, int id, int level);
    void AddTypeOf(Ref<AbilityShortcut> ability, int parentType, List<int>& types);
    void AddDevelopmentTypes(int parentType, List<int>& types, UseableIn useIn);

    // The steps that the ways of gaining and losing an instance share.
    void Prepare(Ref<AbilityShortcut> ability);
    void AddToCollection(Ref<AbilityShortcut> ability);
    void MarkNew(Ref<AbilityShortcut> ability);
    void MarkChanged();
    void AutoAddShortcut(Ref<AbilityShortcut> ability);
    void RaiseLearned(Ref<AbilityShortcut> learned, int level);
    void RemoveFromCollection(Ref<AbilityShortcut> ability);
    // The held list and its table by id change together through these.
    void Hold(Ref<AbilityShortcut> ability);
    bool Release(Ref<AbilityShortcut> ability);
    void ReleaseAll();
    /// The held instances of an ability, in the order of the held list.
    const List<Ref<AbilityShortcut>>& HeldOf(int id) const;
    /// Whether the instance is among those held of its ability.
    bool IsHeld(const Ref<AbilityShortcut>& ability) const;
    bool RemoveTemporary(const List<Ref<AbilityShortcut>>& list);

    List<Ref<AbilityShortcut>>& AttacksInUse();
    /// Sets a stale index back to the first attack.
    Ref<AbilityShortcut> BaseAttackAt(int& index);

    void SaveCollection(Ref<DataObject> data);
    void Take(Ref<AbilityShortcut> ability, bool registerChanges);
    void LoadCollection(Ref<DataObject> data);
    void LoadOlderCollection(Ref<DataObject> data);

    // What every frame reads comes first.
    /// The lists wait to be collected again.
    TimedWork<TickPart::Abilities, bool> abilitiesChanged;
    /// Until the chain falls back to its first attack.
    TimedWork<TickPart::Abilities, std::optional<float>> attackTimeout;
    Ref<Combatant> owner;
    GUIDCollection<AbilityShortcut> abilityList;
    /// What `abilityList` holds of each ability, in its order, so that finding an ability by its id walks only that
    /// ability's instances.
    OrderedMap<int, HeldInstances> heldByID;
    /// While a burst of removals is gathered, the ids whose held lists have removals noted.
    std::optional<List<int>> gatheringIDs;
    List<Ref<AbilityShortcut>> attack;
    Ref<AbilityShortcut> counter;
    List<Ref<AbilityShortcut>> equipAttack;
    Ref<AbilityShortcut> equipCounter;
    OrderedMap<int, Ref<AbilityShortcut>> classAbility;
    List<Ref<AbilityShortcut>> passive;
    List<Ref<AbilityShortcut>> both;
    List<Ref<AbilityShortcut>> field;
    List<Ref<AbilityShortcut>> battle;
    List<int> addedAbilities;
    /// The ids in `addedAbilities`, which is kept for its order in the save.
    std::unordered_set<int> addedAbilityIDs;
    List<int> newAbilityTypes;
    List<int> addedAbilityTrees;
    List<int> newAbilityTrees;

    NotifyCombatant abilitiesChangedHandler;
    NotifyCombatantAbilityShortcut addedHandler;
    NotifyCombatantAbilityShortcut removedHandler;
    bool dataChanged = false;
    bool treeDataChanged = false;
    int lastAbilityID = -1;
    Ref<SharedList<int>> abilityTree = Make<SharedList<int>>();
    NotifyCombatantInt treeAddedHandler;
    NotifyCombatantInt treeRemovedHandler;
    int attackIndex = 0;
};

}  // namespace QarnFramework
