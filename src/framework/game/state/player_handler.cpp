/*
 * Keeps the player's groups by id, with one of them active, and brings the active group's leader
 * into the scene and under the player's control. The active group is cached, so code that changes
 * the map or the active id has to clear the cache. Switching groups, changing the player and
 * swapping in the leader after a battle follow one pattern: read the old object's place, destroy
 * it, spawn the new combatant there and hand over control. Loading rebuilds all groups first, then
 * their members, and then takes up control of the leader.
 */
#include "framework/game/state/player_handler.h"

#include "framework/battle/core/battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/reset_hook.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/spawn_point.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(PlayerHandler, Managed) {
    QARN_HOLDS(playerGroup, activeGroup, changedHandler, groupChangedHandler);
}

namespace {

Ref<PlayerHandler> playerHandlerInstance;
// The hook empties the global reference, after which the next call of Instance creates a new
// handler with a single new group.
const ResetHook kResetPlayerHandler([] { playerHandlerInstance = {}; });

Ref<Group> NewPlayerGroup() {
    return Make<Group>(Qarn::GameSettings()->playerGroup->factionID);
}

void ShowInventoryNotifications(Ref<Combatant> combatant, bool show) {
    if (combatant) {
        combatant->Inventory()->SetShowNotifications(show);
    }
}

// An empty result means that there is no combatant or that it has no object in the scene. Callers
// use it as the test for whether someone is spawned.
Ref<WorldObject> ObjectOf(Ref<Combatant> combatant) {
    return combatant ? combatant->Object()->WorldObject() : Ref<WorldObject>();
}

void SetControlledPlayer(Ref<WorldObject> object) {
    if (const auto control = Qarn::Control()) {
        control->SetControlledPlayer(object);
    }
}

/// The new player takes over control, and the cached interaction controller belongs to the old one.
void HandOverControl(Ref<Combatant> newPlayer) {
    SetControlledPlayer(ObjectOf(newPlayer));
    ShowInventoryNotifications(newPlayer, true);
    if (const auto control = Qarn::Control()) {
        control->SetInteractionController(nullptr);
    }
}

}  // namespace

Ref<PlayerHandler> PlayerHandler::Instance() {
    if (playerHandlerInstance.IsNull()) {
        // The result is not needed here, because OnConstructed stores the new object in the global
        // reference that is returned below.
        Make<PlayerHandler>();
    }
    return playerHandlerInstance;
}

void PlayerHandler::OnConstructed() {
    // A second instance logs the error and is left without Init; the first one stays in use.
    if (playerHandlerInstance) {
        LogError("You can't create two instances of PlayerHandler!");
        return;
    }
    playerHandlerInstance = this;
    Init();
}

void PlayerHandler::Init() {
    activeID = 0;
    playerGroup = OrderedMap<int, Ref<Group>>();
    playerGroup[0] = NewPlayerGroup();
    // The cache would otherwise go on pointing to a group of the map that was just replaced.
    activeGroup = {};
}

// Groups

Ref<Group> PlayerHandler::ActiveGroup() {
    // Asked for many times a frame, so kept until the groups or the active one change.
    if (activeGroup.IsNull()) {
        // GetGroup adds a group when the id has none. AddGroup clears the cache while doing so,
        // which does no harm because the assignment happens afterwards.
        activeGroup = GetGroup(activeID);
    }
    return activeGroup;
}

bool PlayerHandler::IsActive(const Group* group) {
    if (activeGroup.IsNull()) {
        activeGroup = GetGroup(activeID);
    }
    // Compares addresses, so only the very object stored as the active group counts.
    return activeGroup.Get() == group;
}

void PlayerHandler::SetActiveGroup(int id) {
    if (id == activeID) {
        return;
    }
    // The old group has to be fetched before activeID changes, as ActiveGroup looks it up by that
    // id.
    const auto old = ActiveGroup();
    AddGroup(id);
    activeID = id;
    // Needed although AddGroup clears the cache too, since that only happens when the group is
    // new.
    activeGroup = {};
    SwitchActiveGroup(old, ActiveGroup());
}

// Expects activeID to name the new group already, because SpawnPlayer takes its combatant from
// ActiveGroup.
void PlayerHandler::SwitchActiveGroup(Ref<Group> old, Ref<Group> active) {
    const auto groups = Qarn::Access()->Group();
    if (const auto object = ObjectOf(old->Leader())) {
        // Position and rotation are read before the instances are destroyed, since the leader's
        // object goes with them.
        const Vector3 position = object->GetTransform()->Position();
        const float yRotation = object->GetTransform()->EulerAngles().y;
        groups->DestroyInstances(old, /*includeLeader=*/true);
        SpawnPlayer(position, /*setRotation=*/true, yRotation, /*setScale=*/false, Vector3(1, 1, 1));
    } else {
        // Without a leader in the scene there is no place to take over, so nothing of the new
        // group is spawned. Other members of the old group may still have objects and are removed.
        groups->DestroyInstances(old, /*includeLeader=*/true);
    }
    old->FireChanged();
    active->FireChanged();
}

void PlayerHandler::AddGroup(int id) {
    if (!playerGroup.Contains(id)) {
        playerGroup[id] = NewPlayerGroup();
        activeGroup = {};
    }
}

void PlayerHandler::RemoveGroup(int id) {
    // Group 0 cannot be removed, as it is the one that takes over.
    if (id == 0 || !playerGroup.Contains(id)) {
        return;
    }
    // The group that goes may be the active one: its objects leave the scene with it, and group 0 takes over where
    // its leader stood.
    const auto removed = playerGroup[id];
    // The local reference keeps the group alive after it has left the map; its leader's place is
    // still needed for the switch.
    playerGroup.Remove(id);
    activeGroup = {};
    if (id == activeID) {
        // Set directly rather than through SetActiveGroup, which would first ask for the old
        // active group. With group 2 just removed, that lookup would create a new, empty group 2.
        activeID = 0;
        SwitchActiveGroup(removed, ActiveGroup());
    } else {
        SetActiveGroup(0);
    }
}

// Asking for an unknown id creates that group and changes the map. Use GroupExists to test for one
// without adding it.
Ref<Group> PlayerHandler::GetGroup(int id) {
    // The active group is asked for many times a frame, and is there but for the first time.
    if (const Ref<Group>* stored = playerGroup.Find(id)) {
        return *stored;
    }
    AddGroup(id);
    return playerGroup[id];
}

int PlayerHandler::GetGroupID(Ref<Group> group) {
    // Searches the map for the same group object; -1 means that it is not one of the player's,
    // which IsPlayerGroup builds on.
    for (const auto& [id, stored] : playerGroup) {
        if (stored == group) {
            return id;
        }
    }
    return -1;
}

// Only swaps the stored reference: no objects are spawned or destroyed and no change event is
// fired here.
void PlayerHandler::ReplaceGroup(int id, Ref<Group> group) {
    playerGroup[id] = group;
    activeGroup = {};
}

bool PlayerHandler::GroupExists(int id) {
    return playerGroup.Contains(id);
}

bool PlayerHandler::IsPlayerGroup(Ref<Group> group) {
    return GetGroupID(group) != -1;
}

Ref<Combatant> PlayerHandler::GetMemberFromInactiveGroup(int id) {
    // Looks through both the active and the inactive members of every group but the active one,
    // and returns the first match.
    for (const auto& [groupID, group] : playerGroup) {
        if (groupID == activeID) {
            continue;
        }
        for (const auto& list : {group->GetGroup(), group->GetInactiveGroup()}) {
            for (const auto& member : list) {
                if (member->RealID() == id) {
                    return member;
                }
            }
        }
    }
    return nullptr;
}

void PlayerHandler::CheckMaxBattleGroups() {
    for (const auto& [id, group] : playerGroup) {
        group->CheckMaxBattleGroup();
    }
}

void PlayerHandler::CheckMaxBattleReserves() {
    for (const auto& [id, group] : playerGroup) {
        group->CheckMaxBattleReserve();
    }
}

// The player

Ref<WorldObject> PlayerHandler::GetPlayer() {
    // An object that is already under control wins over the leader's own, so this can differ from
    // the combatant that IsPlayer accepts.
    if (const auto control = Qarn::Control()) {
        if (const auto controlled = control->ControlledPlayer()) {
            return controlled;
        }
    }
    return ObjectOf(ActiveGroup()->Leader());
}

bool PlayerHandler::IsPlayer(Ref<Combatant> combatant) {
    // The null test matters: without it, a missing combatant would match a group that has no
    // leader.
    return combatant && ActiveGroup()->Leader() == combatant;
}

void PlayerHandler::SetPlayer(Ref<Combatant> newPlayer, bool moveOldBack) {
    const auto group = ActiveGroup();
    const auto old = group->FieldLeader();
    if (newPlayer == old) {
        return;
    }
    const auto oldObject = ObjectOf(old);
    // The new player is spawned only when the old one stands in the scene and the new one does
    // not. If both are there, control just moves across; if neither is, nothing is spawned.
    const bool takeOldPlace = oldObject && !ObjectOf(newPlayer);
    Vector3 position;
    float yRotation = 0;
    ShowInventoryNotifications(old, false);
    if (oldObject) {
        // Control is released before the model is destroyed, so that it does not hold on to an
        // object that is going away.
        SetControlledPlayer(nullptr);
        if (takeOldPlace) {
            position = oldObject->GetTransform()->Position();
            yRotation = oldObject->GetTransform()->EulerAngles().y;
            old->Object()->DestroyModelAccess();
        }
    }
    if (takeOldPlace) {
        newPlayer->Object()->SpawnAccess(position, /*setRotation=*/true, yRotation, /*setScale=*/false,
                                         Vector3(1, 1, 1));
    }
    // The new player is already under control while SetLeader runs. HandOverControl sets it again
    // afterwards, and the change handlers are called last, when everything is in place.
    SetControlledPlayer(ObjectOf(newPlayer));
    Qarn::Access()->Group()->SetLeader(group, newPlayer, moveOldBack);
    HandOverControl(newPlayer);
    changedHandler(newPlayer, old);
}

// Covers only notifications, control and the change handlers. The group's leader and the objects
// in the scene are left as they are.
void PlayerHandler::ChangePlayer(Ref<Combatant> oldPlayer, Ref<Combatant> newPlayer) {
    ShowInventoryNotifications(oldPlayer, false);
    HandOverControl(newPlayer);
    changedHandler(newPlayer, oldPlayer);
}

// Spawning

Ref<Combatant> PlayerHandler::SpawnedCombatant() {
    const auto group = ActiveGroup();
    const auto combatant = forceFieldLeader ? group->FieldLeader() : group->Leader();
    // The flag holds for one spawn only, so this should be called just once for each spawn.
    forceFieldLeader = false;
    return combatant;
}

void PlayerHandler::SpawnPlayer(int spawnID) {
    const auto spawnPoint = SpawnPoint::GetSpawnPoint(spawnID);
    // Returns before SpawnedCombatant is asked, so a forced field leader stays pending for the
    // next spawn.
    if (!spawnPoint) {
        return;
    }
    const auto transform = spawnPoint->Object()->GetTransform();
    SpawnPlayer(transform->Position(), spawnPoint->useYRotation, transform->EulerAngles().y, spawnPoint->useScale,
                transform->LocalScale());
}

void PlayerHandler::SpawnPlayer(Vector3 position, bool setRotation, float yRotation, bool setScale, Vector3 scale) {
    Spawn(SpawnedCombatant(), position, setRotation, yRotation, setScale, scale);
}

void PlayerHandler::SpawnPlayerAtLastPosition() {
    const auto combatant = SpawnedCombatant();
    if (!combatant) {
        LogWarning("Set a player before spawning it!");
        return;
    }
    combatant->Object()->SpawnAtLastPositionAccess();
    TakeControlOfSpawned(combatant);
}

void PlayerHandler::Spawn(Ref<Combatant> combatant, Vector3 position, bool setRotation, float yRotation, bool setScale,
                          Vector3 scale) {
    // Also reached when the active group was switched to one without a leader: it logs the warning
    // and leaves control as it was.
    if (!combatant) {
        LogWarning("Set a player before spawning it!");
        return;
    }
    combatant->Object()->SpawnAccess(position, setRotation, yRotation, setScale, scale);
    TakeControlOfSpawned(combatant);
}

void PlayerHandler::TakeControlOfSpawned(Ref<Combatant> combatant) {
    const auto object = ObjectOf(combatant);
    if (!object) {
        return;
    }
    SetControlledPlayer(object);
    const auto settings = Qarn::GameSettings()->playerGroup;
    const auto control = Qarn::Control();
    const bool inRealTimeBattle = Qarn::Battle()->IsRealTime() && control && control->InBattle();
    // With onlyInBattleArea on, the group follows only during a real-time battle, and outside one
    // the leader appears alone. With it off, spawnGroup alone decides.
    if (settings->spawnGroup && (!settings->onlyInBattleArea || inRealTimeBattle)) {
        Qarn::Access()->Group()->SpawnGroup(ActiveGroup(), /*onlyBattle=*/true, /*onlyNonCreated=*/false);
    }
}

void PlayerHandler::AfterBattleSpawn() {
    const auto group = ActiveGroup();
    const auto leader = group->FieldLeader();
    // Nothing to do when the field leader is already in the scene or there is none.
    if (!leader || ObjectOf(leader)) {
        return;
    }
    for (const auto& member : group->GetBattle()) {
        const auto object = ObjectOf(member);
        if (!object) {
            continue;
        }
        // The first battle member found in the scene gives up its place, scale included. Its
        // transform is read before the model is destroyed, and the return ends the search after
        // this one swap.
        const auto transform = object->GetTransform();
        const Vector3 position = transform->Position();
        const float yRotation = transform->EulerAngles().y;
        const Vector3 scale = transform->LocalScale();
        member->Object()->DestroyModel();
        Spawn(leader, position, /*setRotation=*/true, yRotation, /*setScale=*/true, scale);
        return;
    }
}

// Saving

Ref<DataObject> PlayerHandler::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("activeID", activeID);
    for (const auto& [id, group] : playerGroup) {
        data->Set(std::to_string(id), group->SaveGame());
    }
    return data;
}

void PlayerHandler::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    playerGroup = OrderedMap<int, Ref<Group>>();
    activeID = data->GetOr("activeID", 0);
    activeGroup = {};
    // Members are loaded once every group exists, so that they can refer to the other groups.
    const List<std::string> keys = data->Keys(DataKind::Object);
    List<std::pair<int, Ref<DataObject>>> saved;
    for (const auto& key : keys) {
        // The id was written as text, so the key "2" becomes group 2. Keys that are not numbers
        // are skipped.
        const auto id = ParseInt(key);
        if (!id) {
            continue;
        }
        const auto groupData = data->GetFile(key);
        playerGroup[*id] = Make<Group>(groupData);
        activeGroup = {};
        saved.Add({*id, groupData});
    }
    const bool positions = Qarn::SaveGameMenu()->saveGroupPosition;
    for (const auto& [id, groupData] : saved) {
        playerGroup[id]->LoadMembers(groupData, positions);
    }
    // Group 0 is always there, and the active group too.
    AddGroup(0);
    // A save can name an active id without a group stored for it; that id then gets a new, empty
    // group.
    AddGroup(activeID);

    // Has to follow the loading of the members, since the leader is one of them. Nobody is spawned
    // here; control takes whatever object the leader has.
    if (const auto leader = ActiveGroup()->Leader()) {
        SetControlledPlayer(ObjectOf(leader));
        ShowInventoryNotifications(leader, true);
        if (const auto quests = Qarn::Game()->Quests()) {
            quests->RegisterAfterLoad(leader);
        }
    }
}

}  // namespace QarnFramework
