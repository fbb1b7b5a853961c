#pragma once

#include "framework/core/notify.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

using PlayerChanged = Callback<void(Ref<Combatant> newPlayer, Ref<Combatant> oldPlayer)>;

/// The player's groups, of which one is active. Its leader is the player.
class PlayerHandler : public Managed, public virtual ISaveData {
    QARN_DECLARE(PlayerHandler);

public:
    /// Made on the first call.
    static Ref<PlayerHandler> Instance();

    /// Starts over with an empty group 0.
    void Init();

    Ref<Group> ActiveGroup();
    /// Whether the group is the active one; asked for every fighter many times a frame.
    bool IsActive(const Group* group);
    void SetActiveGroup(int id);
    void AddGroup(int id);
    void RemoveGroup(int id);
    /// Makes the group if there is none of that ID.
    Ref<Group> GetGroup(int id);
    /// -1 for a group that is not the player's.
    int GetGroupID(Ref<Group> group);
    void ReplaceGroup(int id, Ref<Group> group);
    bool GroupExists(int id);
    bool IsActiveGroup(int id) const { return id == activeID; }
    bool IsPlayerGroup(Ref<Group> group);
    Ref<Combatant> GetMemberFromInactiveGroup(int id);
    void CheckMaxBattleGroups();
    void CheckMaxBattleReserves();

    Ref<WorldObject> GetPlayer();
    bool IsPlayer(Ref<Combatant> combatant);
    /// Makes a member the leader, in the old leader's place if it is not in the scene yet.
    void SetPlayer(Ref<Combatant> newPlayer, bool moveOldBack);
    /// Hands control over without moving anybody.
    void ChangePlayer(Ref<Combatant> oldPlayer, Ref<Combatant> newPlayer);

    /// Makes the next spawn use the field leader, even in battle.
    bool ForceFieldLeader() const { return forceFieldLeader; }
    void SetForceFieldLeader(bool value) { forceFieldLeader = value; }
    void SpawnPlayer(int spawnID);
    void SpawnPlayer(Vector3 position, bool setRotation, float yRotation, bool setScale, Vector3 scale);
    void SpawnPlayerAtLastPosition();
    void AfterBattleSpawn();

    PlayerChanged& Changed() { return changedHandler; }
    Notify& GroupChanged() { return groupChangedHandler; }
    void FirePlayerChanged(Ref<Combatant> newPlayer, Ref<Combatant> oldPlayer) { changedHandler(newPlayer, oldPlayer); }
    void FireGroupChanged() { groupChangedHandler(); }

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    void OnConstructed() override;

private:
    /// Takes the old group's objects out of the scene and puts the new leader where the old one stood.
    void SwitchActiveGroup(Ref<Group> old, Ref<Group> active);
    /// The leader, or the field leader when that is asked for once.
    Ref<Combatant> SpawnedCombatant();
    void Spawn(Ref<Combatant> combatant, Vector3 position, bool setRotation, float yRotation, bool setScale,
               Vector3 scale);
    /// Gives control to the spawned player and brings its group along.
    void TakeControlOfSpawned(Ref<Combatant> combatant);

    int activeID = 0;
    OrderedMap<int, Ref<Group>> playerGroup;
    /// `playerGroup`'s entry for `activeID` once asked for; none again whenever either changes.
    Ref<Group> activeGroup;
    bool forceFieldLeader = false;
    PlayerChanged changedHandler;
    Notify groupChangedHandler;
};

}  // namespace QarnFramework
