#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A party of combatants: who belongs to it, who fights, who leads, and what they share.
class Group : public Managed, public virtual IGUID, public virtual ISaveData {
    QARN_DECLARE(Group);

public:
    Group();
    explicit Group(int factionID);
    /// Restores the group's own values. `LoadMembers` follows once every saved group exists.
    explicit Group(Ref<DataObject> data);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
    void LoadMembers(Ref<DataObject> data, bool loadPositions);
    void Tick(float time, float battleTime);

    const std::string& GUID() override { return guid; }
    void SetGUID(const std::string& value) override;
    int FactionID() const { return factionID; }
    void SetFactionID(int value) { factionID = value; }
    BattleSystemType BattleType() const { return battleType; }
    void SetBattleType(BattleSystemType value) { battleType = value; }
    Ref<QarnFramework::SpawnOrigin> SpawnOrigin() const { return spawnOrigin; }
    /// Its members tick while they have one, since the leader counts down to their despawning.
    void SetSpawnOrigin(Ref<QarnFramework::SpawnOrigin> value);
    bool IsPlayerGroup();
    bool IsPlayerControlled();
    bool IsEnemy(Ref<Combatant> combatant);
    bool IsEnemy(int otherFactionID);

    // What the members share
    /// The leader's, where inventories are individual.
    Ref<QarnFramework::Inventory> Inventory();
    Ref<GroupAbilities> Abilities() const { return abilities; }
    Ref<GroupShortcuts> Shortcuts() const { return shortcuts; }
    List<Ref<IShortcut>>& Loot() { return loot; }
    bool HasLoot() const { return !loot.IsEmpty(); }
    Ref<QarnFramework::SelectedTargets> SelectedTargets();
    void ClearTargets();
    Ref<GroupGridFormation> GridFormation();
    bool InGridFormation();
    int GetAbilityCount(Ref<AbilityShortcut> ability);
    List<Ref<Combatant>> GetAbilityOwners(Ref<AbilityShortcut> ability);
    virtual void Regenerate(bool onlyBattle, bool revive);
    void AggressionChangeGroup(Ref<Combatant> combatant);
    void AggressionChangeFaction(Ref<Combatant> combatant);

    // Membership
    virtual void Join(Ref<Combatant> combatant, bool showNotification, bool showConsole);
    /// The combatant stays on as an inactive member.
    virtual void Leave(Ref<Combatant> combatant, bool destroyModel, bool showNotification, bool showConsole);
    virtual void Remove(Ref<Combatant> combatant, bool setGroup, bool destroyModel, bool showNotification,
                        bool showConsole);
    virtual void SwitchGroup(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant, Ref<Group> otherGroup);
    void Merge(Ref<Group> other);
    void HideMember(Ref<Combatant> combatant, bool doHide);
    /// Below 1 there is no limit.
    int SizeLimit() const { return sizeLimit; }
    void SetSizeLimit(int value);
    void CheckMaxGroup();

    // Leaders
    /// The battle leader during a battle, else the field leader.
    Ref<Combatant> Leader();
    Ref<Combatant> FieldLeader();
    Ref<Combatant> BattleLeader();
    Ref<Combatant> GetSpawnedBattleLeader();
    void SetLeader(Ref<Combatant> newLeader, bool moveOldBack);
    void SetLockedLeader(Ref<Combatant> combatant);
    void FindNewBattleLeader();

    // Member order and display order
    void ChangeMemberSort(Ref<Combatant> combatant, Ref<Combatant> otherCombatant);
    void ChangeVisualSorting(int index, int newIndex);
    void ChangeVisualSorting(Ref<Combatant> combatant, Ref<Combatant> otherCombatant);
    void SortVisual(List<Ref<Combatant>>& list);
    void RemoveFromSort(Ref<Combatant> combatant);

    // The battle group
    bool CanJoinBattle(Ref<Combatant> combatant);
    void JoinBattle(Ref<Combatant> combatant);
    void LeaveBattle(Ref<Combatant> combatant, bool destroyModel);
    void LockBattleMember(Ref<Combatant> combatant, bool doLock);
    bool CanChangeBattle(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant);
    void ChangeBattle(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant);
    void ChangeBattleSort(Ref<Combatant> combatant, Ref<Combatant> otherCombatant);
    void SetBattleGroup(const List<Ref<Combatant>>& list, bool enterBattle);
    void PlayerChangeCheck(Ref<Combatant> combatant);
    void CheckMaxBattleGroup();
    int MaxBattleSize();

    // The battle reserve. Where it is not in use, the queries answer with the members who do not fight.
    void JoinBattleReserve(Ref<Combatant> combatant);
    void LeaveBattleReserve(Ref<Combatant> combatant, bool destroyModel);
    void ChangeBattleReserve(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant);
    void CheckMaxBattleReserve();
    bool HasBattleReserve();
    int BattleReserveSize();

    // Spawning and formations
    void SpawnGroup(bool onlyBattle, bool onlyNonCreated);
    void RespawnGroup();
    void DestroyInstances(bool includeLeader);
    bool InFormation();
    bool IsFormation(int id) const { return formationID == id; }
    bool IsInFormation(Ref<Combatant> combatant);
    void SetFormation(int id);
    void UpdateFormationPositions();
    void CheckFormationGridFormation();
    bool GetFormationPosition(Ref<Combatant> combatant, Vector3& position);
    bool GetFormationBattlePosition(Ref<Combatant> combatant, Vector3& position);

    // Lists. The forms that take a list append those whom it lacks.
    List<Ref<Combatant>>& GetGroup() { return members; }
    /// The live battle group, for the length of the call.
    List<Ref<Combatant>>& GetBattle() { return battleMembers; }
    /// The battle group itself, for a holder that keeps it and sees who joins and leaves it meanwhile.
    Ref<SharedList<Ref<Combatant>>> SharedBattle() { return battleList; }
    List<Ref<Combatant>>& GetLockedBattle() { return lockedBattleMembers; }
    List<Ref<Combatant>>& GetInactiveGroup() { return inactiveMembers; }
    List<Ref<Combatant>>& GetHiddenGroup() { return hiddenMembers; }
    List<Ref<Combatant>> GetGroupWithoutHidden();
    /// A player group with the reserve in use: the reserve itself, made empty on first use, which a holder keeps and
    /// sees whoever joins or leaves it. Otherwise a new list of the members who do not fight.
    Ref<SharedList<Ref<Combatant>>> GetBattleReserve();
    List<Ref<Combatant>> GetNonBattle();
    List<Ref<Combatant>> GetNonBattleReserve();
    List<Ref<Combatant>> GetBattleSorted();
    void GetGroup(List<Ref<Combatant>>& list);
    void GetBattle(List<Ref<Combatant>>& list);
    void GetLockedBattle(List<Ref<Combatant>>& list);
    void GetInactiveGroup(List<Ref<Combatant>>& list);
    void GetHiddenGroup(List<Ref<Combatant>>& list);
    void GetBattleReserve(List<Ref<Combatant>>& list);
    void GetNonBattle(List<Ref<Combatant>>& list);
    void GetNonBattleReserve(List<Ref<Combatant>>& list);
    void GetMembers(MenuCombatantScope scope, List<Ref<Combatant>>& list);
    int Size() const { return members.Count(); }
    int BattleSize() const { return battleMembers.Count(); }
    int NonBattleSize() const { return Size() - BattleSize(); }

    // Single members. An index outside a list gives its first entry; an `id` is that of the combatant's definition.
    Ref<Combatant> MemberAt(int index);
    Ref<Combatant> BattleMemberAt(int index);
    Ref<Combatant> BattleReserveMemberAt(int index);
    Ref<Combatant> NonBattleMemberAt(int index);
    int GetMemberIndex(Ref<Combatant> combatant);
    int GetBattleMemberIndex(Ref<Combatant> combatant);
    Ref<Combatant> Get(int id);
    Ref<Combatant> GetBattle(int id);
    Ref<Combatant> GetInactive(int id);
    Ref<Combatant> GetMember(int id);
    int MemberCount(int id);
    Ref<Combatant> GetFirstAlive();
    Ref<Combatant> GetFirstNonHiddenMember();
    bool IsMember(Ref<Combatant> combatant);
    bool IsBattleMember(Ref<Combatant> combatant);
    bool IsNonBattleMember(Ref<Combatant> combatant);
    bool IsBattleReserveMember(Ref<Combatant> combatant);
    bool IsInactive(Ref<Combatant> combatant);
    bool IsHiddenMember(Ref<Combatant> combatant);
    bool IsLockedBattleMember(Ref<Combatant> combatant);
    bool IsMember(int id);
    bool IsBattleMember(int id);
    bool IsNonBattleMember(int id);
    bool IsBattleReserveMember(int id);
    bool IsInactive(int id);
    bool HasLockedBattleMembers() const { return !lockedBattleMembers.IsEmpty(); }
    bool AllDead();
    bool AllDeadBattle();
    bool AllDeadNonBattle();
    bool AllDeadBattleReserve();

    // Cycling through members. Stepping past either end lands on the other end, however large the offset.
    static Ref<Combatant> GetOffsetGroup(Ref<Combatant> combatant, int offset, const List<Ref<Combatant>>& list);
    static Ref<Combatant> GetOffsetGroup(Ref<Combatant> combatant, int offset, const List<Ref<Combatant>>& list,
                                         int& cycles);
    Ref<Combatant> GetOffset(Ref<Combatant> combatant, int offset, bool battleGroup);
    Ref<Combatant> GetOffset(Ref<Combatant> combatant, int offset, MenuCombatantScope scope);
    Ref<Combatant> GetOffsetControllable(Ref<Combatant> combatant, int offset, bool battleGroup, bool notDead);
    Ref<Combatant> GetNextInLine(Ref<Combatant> combatant, int offset, bool battleGroup);

    // Averages over all members and over the battle group
    int AverageLevel();
    int AverageBattleLevel();
    int AverageMaxLevel();
    int AverageBattleMaxLevel();
    int AverageClassLevel();
    int AverageBattleClassLevel();
    int AverageMaxClassLevel();
    int AverageBattleMaxClassLevel();
    int AverageTurn();
    int AverageBattleTurn();
    float AverageTurnValue();
    float AverageBattleTurnValue();
    float AverageActionBar();
    float AverageBattleActionBar();
    float AverageUsedActionBar();
    float AverageBattleUsedActionBar();
    float AverageActionTime();
    float AverageBattleActionTime();
    float AverageActionTimeMax();
    float AverageBattleActionTimeMax();
    float AverageGridMoveRange();
    float AverageBattleGridMoveRange();
    float AverageGridMoveRangeMax();
    float AverageBattleGridMoveRangeMax();

    // Change notices
    NotifyGroup& Changed() { return changedHandler; }
    void FireChanged();
    virtual void MarkHUDUpdateShortcuts();
    virtual void FireBeforeTargetChange();
    virtual void FireAfterTargetChange();

protected:
    void OnConstructed() override;

private:
    void MakeShared();
    void ShowMembershipNotice(Ref<Combatant> combatant, bool joining, bool showNotification, bool showConsole);
    void TakeOutOfBattleLists(Ref<Combatant> combatant, bool destroyModel);
    void TakeSwappedPlaces(Ref<Combatant> combatant, int index, int battleIndex);
    static void SwapModels(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant);
    static void HandOverPlayer(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant);
    /// Keeps `battleLeaderIndex` on the same battle leader, if that one stays.
    void RemoveBattleMemberKeepingLeader(Ref<Combatant> combatant);
    static void MoveTo(List<Ref<Combatant>>& list, Ref<Combatant> combatant, Ref<Combatant> otherCombatant);
    List<Ref<Combatant>>& VisualSorting();
    void ShareAggression(Ref<Combatant> combatant, Ref<Range> range, bool (*reacts)(Ref<CombatantSetting>));
    bool ReserveInUse();
    void DoLeaveBattle(Ref<Combatant> combatant, bool destroyModel);
    void DoLeaveBattleReserve(Ref<Combatant> combatant, bool destroyModel);
    void SpawnMissingBattleMembers();
    /// Joins without notices and without the battle group rules, for a battle group that is set as a whole.
    void AddMemberQuietly(Ref<Combatant> combatant);
    void CountBattleGroupSizeChanges();
    bool FindFormationPlace(Ref<Combatant> combatant, bool forceBattle, bool compute, Vector3& position);
    Ref<Combatant> SpawnAnchor(Ref<Combatant> leader);
    void SpawnGroup(Ref<Combatant> leader, const List<Ref<Combatant>>& list);
    void PlaceMember(Ref<Combatant> combatant, const Vector3& position);
    void LoadPositions(Ref<DataObject> data, std::string_view key, List<Ref<Combatant>>& list);

    // Every member's frame asks for it, so it comes first.
    Ref<QarnFramework::SpawnOrigin> spawnOrigin;
    /// What the loading constructor leaves for `OnConstructed`.
    Ref<DataObject> pendingLoad;

    std::string guid;
    int formationID = -1;
    Ref<QarnFramework::Inventory> inventory;
    Ref<QarnFramework::SelectedTargets> selectedTargets;
    Ref<GroupGridFormation> gridFormation;
    Ref<Combatant> lockedLeader;
    Ref<SharedList<Ref<Combatant>>> battleReserve;  ///< None until made.
    std::optional<List<Ref<Combatant>>> visualSorting;
    int battleLeaderIndex = 0;
    float battleGroupSizeChanges = 0.0f;

    int factionID = 0;
    BattleSystemType battleType = BattleSystemType::TurnBased;
    Ref<GroupAbilities> abilities;
    Ref<GroupShortcuts> shortcuts;
    List<Ref<IShortcut>> loot;
    int sizeLimit = -1;
    List<Ref<Combatant>> members;
    /// The battle group is shared, since an event keeps it as its actor; `battleMembers` names the same list.
    Ref<SharedList<Ref<Combatant>>> battleList = Make<SharedList<Ref<Combatant>>>();
    List<Ref<Combatant>>& battleMembers = *battleList;
    List<Ref<Combatant>> lockedBattleMembers;
    List<Ref<Combatant>> inactiveMembers;
    List<Ref<Combatant>> hiddenMembers;
    NotifyGroup changedHandler;
};

}  // namespace QarnFramework
