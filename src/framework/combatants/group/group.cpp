/*
 * Keeps a group of combatants in several overlapping lists: members in order, those in battle, the
 * reserve, and inactive, hidden and locked ones. Join, Leave and Remove update these lists, the
 * shortcuts and the display order together and then call FireChanged, which tells the listeners,
 * the members and, for the controlled group, the player handler. Leaders are worked out on request
 * from the member order, battleLeaderIndex and an optional locked leader, so code that changes
 * battleMembers has to keep that index right. Targets, grid formation and display order are
 * created on first use.
 */
#include "framework/combatants/group/group.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/gui/messages/notifications.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(Group, Managed) {
    QARN_HOLDS(pendingLoad, inventory, selectedTargets, gridFormation, lockedLeader, battleReserve, visualSorting,
               spawnOrigin, abilities, shortcuts, loot, members, battleList, lockedBattleMembers, inactiveMembers,
               hiddenMembers, changedHandler);
}

// Creation

Group::Group() : guid(Qarn::Game()->Combatants()->CreateGroupGUID()) {
    MakeShared();
}

Group::Group(int factionID) : guid(Qarn::Game()->Combatants()->CreateGroupGUID()), factionID(factionID) {
    MakeShared();
}

// Asks for no new GUID, unlike the other two constructors. The data waits in pendingLoad until
// OnConstructed.
Group::Group(Ref<DataObject> data) : pendingLoad(data) {
    MakeShared();
}

// Called by all three constructors, so the inventory, abilities and shortcuts exist before
// LoadGame runs.
void Group::MakeShared() {
    const Ref<Group> self = this;
    inventory = Make<QarnFramework::Inventory>(self);
    abilities = Make<GroupAbilities>(self);
    shortcuts = Make<GroupShortcuts>(self);
}

void Group::OnConstructed() {
    if (pendingLoad) {
        const Ref<DataObject> data = pendingLoad;
        // Emptied before loading, so the data isn't kept and a second call would load nothing.
        pendingLoad = {};
        LoadGame(data);
    }
}

// Properties

void Group::SetGUID(const std::string& value) {
    if (value == guid) {
        return;
    }
    const std::string oldGUID = guid;
    guid = value;
    // The field already holds the new GUID here, so the old one has to be passed along.
    Qarn::Game()->Combatants()->GUIDChanged(Ref<Group>(this), oldGUID);
}

bool Group::IsPlayerGroup() {
    // Before the game has its player handler, as in the editor, no group is the player's.
    const Ref<QarnFramework::PlayerHandler> players = Qarn::Game()->PlayerHandler();
    return players && players->IsPlayerGroup(this);
}

bool Group::IsPlayerControlled() {
    return Qarn::Game()->PlayerHandler()->IsActive(this);
}

bool Group::IsEnemy(Ref<Combatant> combatant) {
    return combatant && IsEnemy(combatant->Group()->FactionID());
}

bool Group::IsEnemy(int otherFactionID) {
    // A faction is never its own enemy, which takes no look at the factions.
    return factionID != otherFactionID && Qarn::Game()->Faction()->IsEnemy(factionID, otherFactionID);
}

// With individual inventories this is the inventory of the current leader, so the result can
// change with the leader or when a battle starts. A group without a leader falls back on its own
// inventory.
Ref<QarnFramework::Inventory> Group::Inventory() {
    if (Qarn::InventorySettings()->IsIndividual()) {
        if (const auto leader = Leader()) {
            return leader->Inventory();
        }
    }
    return inventory;
}

Ref<QarnFramework::SelectedTargets> Group::SelectedTargets() {
    if (selectedTargets.IsNull()) {
        selectedTargets = Make<QarnFramework::SelectedTargets>(Ref<Group>(this));
    }
    return selectedTargets;
}

void Group::ClearTargets() {
    // Tests the field instead of calling SelectedTargets(), which would create the object just to
    // clear it.
    if (selectedTargets) {
        selectedTargets->Clear();
    }
    for (auto member : members) {
        member->ClearTargets();
    }
}

Ref<GroupGridFormation> Group::GridFormation() {
    if (gridFormation.IsNull()) {
        gridFormation = Make<GroupGridFormation>(Ref<Group>(this));
    }
    return gridFormation;
}

bool Group::InGridFormation() {
    // GridFormation() isn't used here, because asking the question would then create a formation.
    return gridFormation && gridFormation->InFormation();
}

int Group::GetAbilityCount(Ref<AbilityShortcut> ability) {
    return GetAbilityOwners(ability).Count();
}

List<Ref<Combatant>> Group::GetAbilityOwners(Ref<AbilityShortcut> ability) {
    return members.Filter([&](const Ref<Combatant>& member) { return member->Abilities()->Has(ability); });
}

void Group::Regenerate(bool onlyBattle, bool revive) {
    const Ref<CombatantAccessHandler> access = Qarn::Access()->Combatant();
    // Hidden members stay in the member list, so they are left out only when onlyBattle is set.
    // Inactive ones are left out either way.
    for (auto member : onlyBattle ? battleMembers : members) {
        if (member) {
            access->Regenerate(member, revive);
        }
    }
}

// Membership

void Group::Join(Ref<Combatant> combatant, bool showNotification, bool showConsole) {
    // A size limit below 1 means no limit. With a limit of 4, the fourth combatant joins because
    // the count is still 3, and a fifth is refused. A refusal shows no notice and fires no change.
    if (combatant.IsNull() || IsMember(combatant) || (sizeLimit >= 1 && members.Count() >= sizeLimit)) {
        return;
    }
    ShowMembershipNotice(combatant, /*joining=*/true, showNotification, showConsole);
    // A returning member moves over from the inactive list, so it isn't listed in both.
    inactiveMembers.Remove(combatant);
    members.Add(combatant);
    combatant->SetGroup(this);
    JoinBattle(combatant);
    // Without a display order of its own the group has nothing to update here; VisualSorting()
    // later starts from the members as they are then.
    if (visualSorting && !visualSorting->Contains(combatant)) {
        visualSorting->Add(combatant);
    }
    if (IsPlayerControlled()) {
        // Has to come after the lists are updated, since the first to join becomes the leader only
        // by being in them.
        if (Leader() == combatant) {
            combatant->Inventory()->SetShowNotifications(true);
        }
        if (members.Count() == 1) {
            // The first member of the controlled group becomes the player with nobody before it,
            // hence the empty second argument.
            Qarn::Game()->PlayerHandler()->FirePlayerChanged(combatant, {});
        }
    }
    FireChanged();
}

void Group::Leave(Ref<Combatant> combatant, bool destroyModel, bool showNotification, bool showConsole) {
    // Only a member can leave: an inactive member or a stranger listed again would be saved twice.
    if (!IsMember(combatant)) {
        return;
    }
    ShowMembershipNotice(combatant, /*joining=*/false, showNotification, showConsole);
    TakeOutOfBattleLists(combatant, destroyModel);
    members.Remove(combatant);
    // The combatant keeps its link to this group, which is why it can be listed as inactive. Only
    // Remove can cut that link, through ClearGroup.
    inactiveMembers.Add(combatant);
    shortcuts->RemoveCombatant(combatant);
    RemoveFromSort(combatant);
    FireChanged();
}

// Drops the combatant from the active and the inactive list, where Leave would move it from one to
// the other. setGroup decides whether the combatant's own link to the group is cleared as well.
void Group::Remove(Ref<Combatant> combatant, bool setGroup, bool destroyModel, bool showNotification,
                   bool showConsole) {
    if (combatant.IsNull()) {
        return;
    }
    ShowMembershipNotice(combatant, /*joining=*/false, showNotification, showConsole);
    if (setGroup) {
        combatant->ClearGroup();
    }
    TakeOutOfBattleLists(combatant, destroyModel);
    members.Remove(combatant);
    inactiveMembers.Remove(combatant);
    shortcuts->RemoveCombatant(combatant);
    RemoveFromSort(combatant);
    FireChanged();
}

void Group::TakeOutOfBattleLists(Ref<Combatant> combatant, bool destroyModel) {
    LockBattleMember(combatant, false);
    LeaveBattle(combatant, destroyModel);
    DoLeaveBattleReserve(combatant, destroyModel);
    // FieldLeader prefers the lock to the member order, so a lock left behind would keep naming a
    // combatant that has gone.
    if (lockedLeader == combatant) {
        lockedLeader = {};
    }
}

// Shows notices only for the group the player controls. A combatant whose setting has the matching
// own flag brings its own notification or text, and the others use the general ones. The console
// line also needs displayPlayerGroup, the notification doesn't.
void Group::ShowMembershipNotice(Ref<Combatant> combatant, bool joining, bool showNotification, bool showConsole) {
    if (!IsPlayerControlled()) {
        return;
    }
    const Ref<CombatantSetting> setting = combatant->Setting();
    if (showNotification) {
        const Ref<PlayerGroupNotifications> notifications = setting->ownPlayerGroupNotifications
                                                                ? setting->playerGroupNotifications
                                                                : Qarn::GameSettings()->playerGroup->notifications;
        (joining ? notifications->joinGroup : notifications->leaveGroup)->Show(combatant);
    }
    const Ref<ConsoleSettings> console = Qarn::ConsoleSettings();
    if (showConsole && console->displayPlayerGroup) {
        Ref<ConsoleTextCombatant> text;
        if (joining) {
            text = setting->ownConsoleJoinGroup ? setting->consoleJoinGroup : console->joinGroup;
        } else {
            text = setting->ownConsoleLeaveGroup ? setting->consoleLeaveGroup : console->leaveGroup;
        }
        text->Print(combatant);
    }
}

// Trades two combatants between the groups, each taking the other's place in the member and battle
// order. If one of them is null, this is only a Join of the other, without notices.
void Group::SwitchGroup(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant, Ref<Group> otherGroup) {
    if (oldCombatant.IsNull()) {
        Join(newCombatant, /*showNotification=*/false, /*showConsole=*/false);
        return;
    }
    if (newCombatant.IsNull()) {
        otherGroup->Join(oldCombatant, /*showNotification=*/false, /*showConsole=*/false);
        oldCombatant->Object()->DestroyModelAccess();
        return;
    }
    const Ref<Group> active = Qarn::Game()->ActiveGroup();
    // Read before anything moves: once the old combatant is removed, FieldLeader would name
    // someone else and the player would not be handed over.
    const Ref<Combatant> player = active ? active->FieldLeader() : Ref<Combatant>();
    // Both places must be looked up before Remove, as the combatant can't be found in the lists
    // afterwards.
    const int oldIndex = members.IndexOf(oldCombatant);
    const int oldBattleIndex = battleMembers.IndexOf(oldCombatant);
    Remove(oldCombatant, /*setGroup=*/true, /*destroyModel=*/false, /*showNotification=*/false, /*showConsole=*/false);
    const int newIndex = otherGroup->members.IndexOf(newCombatant);
    const int newBattleIndex = otherGroup->battleMembers.IndexOf(newCombatant);
    otherGroup->Remove(newCombatant, /*setGroup=*/true, /*destroyModel=*/false, /*showNotification=*/false,
                       /*showConsole=*/false);
    TakeSwappedPlaces(newCombatant, oldIndex, oldBattleIndex);
    otherGroup->TakeSwappedPlaces(oldCombatant, newIndex, newBattleIndex);
    SwapModels(oldCombatant, newCombatant);
    if (player && player == oldCombatant) {
        HandOverPlayer(oldCombatant, newCombatant);
    }
    SpawnMissingBattleMembers();
    FireChanged();
    otherGroup->FireChanged();
    CheckMaxBattleGroup();
    otherGroup->CheckMaxBattleGroup();
}

// A negative member index is raised to 0, while a negative battle index keeps the combatant out of
// the battle list. Indices past the end are lowered to it, so index 5 in a list of 2 inserts at 2.
void Group::TakeSwappedPlaces(Ref<Combatant> combatant, int index, int battleIndex) {
    members.Insert(std::clamp(index, 0, members.Count()), combatant);
    combatant->SetGroup(this);
    if (visualSorting) {
        visualSorting->AddUnique(combatant);
    }
    if (battleIndex >= 0) {
        battleMembers.Insert(std::min(battleIndex, battleMembers.Count()), combatant);
    }
}

void Group::SwapModels(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    const Ref<CombatantObject> oldObject = oldCombatant->Object();
    // Replaces a model only if the old combatant has one and the new one has none; otherwise the
    // scene stays as it is.
    if (!oldObject->WorldObject() || newCombatant->Object()->WorldObject()) {
        return;
    }
    const Ref<Transform> transform = oldObject->WorldObject()->GetTransform();
    // Place and rotation are read before the model is destroyed, because the transform belongs to
    // it. Only the turn around y is carried over, so a tilt is lost.
    const Vector3 position = transform->Position();
    const float rotation = transform->EulerAngles().y;
    oldObject->DestroyModelAccess();
    newCombatant->Object()->SpawnAccess(position, /*setRotation=*/true, rotation, /*setScale=*/false, Vector3(1, 1, 1));
}

// Moves inventory notifications and control from the old player to the new one. The change is
// fired last, so listeners already find the new combatant in control.
void Group::HandOverPlayer(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    const Ref<PlayerHandler> player = Qarn::Game()->PlayerHandler();
    const Ref<ControlHandler> control = Qarn::Control();
    player->ChangePlayer(oldCombatant, newCombatant);
    oldCombatant->Inventory()->SetShowNotifications(false);
    control->SetControlledPlayer(newCombatant->WorldObject());
    control->SetInteractionController({});
    newCombatant->Inventory()->SetShowNotifications(true);
    player->FirePlayerChanged(newCombatant, oldCombatant);
}

void Group::Merge(Ref<Group> other) {
    const Ref<GroupAccessHandler> access = Qarn::Access()->Group();
    // Copies: each one that moves leaves the other group's lists at once.
    const List<Ref<Combatant>> joining = other->GetGroup();
    for (auto member : joining) {
        access->Join(this, member, /*showNotification=*/false, /*showConsole=*/false);
    }
    const List<Ref<Combatant>> inactive = other->GetInactiveGroup();
    for (auto member : inactive) {
        // Inactive members skip Join, which would make them active, and are only given the new
        // group and listed.
        member->SetGroup(this);
        inactiveMembers.AddUnique(member);
    }
    // Items move only if inventories belong to groups. Clearing the source afterwards keeps them
    // from existing in both.
    if (Qarn::InventorySettings()->IsGroup() && inventory && other->inventory) {
        inventory->Add(other->inventory);
        other->inventory->Clear();
    }
    FireChanged();
}

void Group::SetSizeLimit(int value) {
    if (value != sizeLimit) {
        sizeLimit = value;
        CheckMaxGroup();
    }
}

void Group::CheckMaxGroup() {
    // With exactly as many members as the limit nobody has to leave, but the leader index is still
    // checked and the change is fired.
    if (sizeLimit < 1 || members.Count() < sizeLimit) {
        return;
    }
    // Goes backwards because Leave takes entries out of this list. With a limit of 3 and five
    // members, indices 4 and 3 leave, and the first three keep their places.
    for (int i = members.Count() - 1; i >= sizeLimit; --i) {
        const Ref<Combatant> member = members[i];
        LockBattleMember(member, false);
        Leave(member, /*destroyModel=*/true, /*showNotification=*/false, /*showConsole=*/false);
    }
    // The departures may have shortened the battle list, so the stored index may no longer fit.
    if (!battleMembers.HasIndex(battleLeaderIndex)) {
        battleLeaderIndex = 0;
    }
    FireChanged();
}

// A hidden member stays in the member list but loses its battle lock, its places in battle,
// reserve and grid, and its shortcuts. Showing it again only removes the mark; none of these are
// given back here.
void Group::HideMember(Ref<Combatant> combatant, bool doHide) {
    if (!IsMember(combatant)) {
        return;
    }
    if (doHide) {
        lockedBattleMembers.Remove(combatant);
        RemoveBattleMemberKeepingLeader(combatant);
        DoLeaveBattleReserve(combatant, false);
        // Hiding twice must not need two showings.
        hiddenMembers.AddUnique(combatant);
        shortcuts->RemoveCombatant(combatant);
        if (gridFormation) {
            gridFormation->CombatantRemoved(combatant);
        }
        CheckMaxBattleGroup();
    } else {
        hiddenMembers.Remove(combatant);
    }
    FireChanged();
}

// The leader is stored as an index, which shifts when someone before it is removed. With [A, B, C]
// and index 2, removing A leaves C at 1, and 1 is written back. If the leader itself is removed
// the index stays, so whoever moves into that slot leads, or FieldLeader() if there is no such
// slot.
void Group::RemoveBattleMemberKeepingLeader(Ref<Combatant> combatant) {
    const Ref<Combatant> leader = BattleLeader();
    battleMembers.Remove(combatant);
    if (const int index = battleMembers.IndexOf(leader); index >= 0) {
        battleLeaderIndex = index;
    }
}

// Leaders

Ref<Combatant> Group::FieldLeader() {
    // The lock wins over the member order; without one, the first member leads.
    if (lockedLeader) {
        return lockedLeader;
    }
    return members.GetOr(0);
}

Ref<Combatant> Group::BattleLeader() {
    // Falls back on the field leader when the battle list is empty or the index doesn't fit it.
    return battleMembers.HasIndex(battleLeaderIndex) ? battleMembers[battleLeaderIndex] : FieldLeader();
}

Ref<Combatant> Group::Leader() {
    return Qarn::Control()->InBattle() ? BattleLeader() : FieldLeader();
}

// Acts only if the present battle leader is dead. The first member in battle order that is alive
// and in battle takes over, and an index that fits nobody makes BattleLeader() fall back on the
// field leader.
void Group::FindNewBattleLeader() {
    if (!battleMembers.HasIndex(battleLeaderIndex) || !battleMembers[battleLeaderIndex]->Status()->IsDead()) {
        return;
    }
    battleLeaderIndex = battleMembers.FindIndex(
        [](const Ref<Combatant>& member) { return !member->Status()->IsDead() && member->Battle()->InBattle(); });
}

void Group::SetLockedLeader(Ref<Combatant> combatant) {
    // Null lifts the lock. A combatant that isn't a member is ignored, and an existing lock stays
    // in place.
    if (combatant.IsNull()) {
        lockedLeader = {};
    } else if (IsMember(combatant)) {
        lockedLeader = combatant;
    }
}

void Group::SetLeader(Ref<Combatant> newLeader, bool moveOldBack) {
    // A locked leader can't be replaced this way; the lock has to be lifted with SetLockedLeader
    // first.
    if (newLeader.IsNull() || lockedLeader) {
        return;
    }
    if (members.GetOr(0) == newLeader) {
        FireChanged();
        return;
    }
    // Taken before the reordering, since BattleLeader() may fall back on the first member and
    // would then already name the new one.
    const Ref<Combatant> oldLeader = BattleLeader();
    // With [A, B, C] and C as the new leader, this step gives [B, C, A] and the next two lines
    // make it [C, B, A]. Without it the result is [C, A, B].
    if (moveOldBack && !members.IsEmpty()) {
        members.Add(members.TakeFirst());
    }
    members.Remove(newLeader);
    members.Insert(0, newLeader);
    // The battle order itself stays unchanged; only the index moves to the new leader. If the new
    // leader isn't in battle, the index is left alone.
    if (const int index = battleMembers.IndexOf(newLeader); index >= 0) {
        battleLeaderIndex = index;
    }
    // Asked again and not taken from newLeader, because a leader outside the battle list leaves
    // the present battle leader in charge.
    const Ref<Combatant> currentLeader = BattleLeader();
    abilities->LeaderChanged(oldLeader, currentLeader);
    for (auto member : members) {
        if (const auto moveAI = member->Object()->MoveAI()) {
            moveAI->LeaderChanged(oldLeader, currentLeader);
        }
    }
    FireChanged();
}

// Member order and display order

void Group::ChangeMemberSort(Ref<Combatant> combatant, Ref<Combatant> otherCombatant) {
    if (!IsMember(combatant) || !IsMember(otherCombatant)) {
        return;
    }
    MoveTo(members, combatant, otherCombatant);
    PlayerChangeCheck(otherCombatant);
    FireChanged();
}

// Gives the combatant the index the other one had before the move. In [A, B, C], moving A to C
// gives [B, C, A], and moving C to A gives [C, A, B]. Both have to be in the list beforehand.
void Group::MoveTo(List<Ref<Combatant>>& list, Ref<Combatant> combatant, Ref<Combatant> otherCombatant) {
    const int index = list.IndexOf(otherCombatant);
    list.Remove(combatant);
    list.Insert(index, combatant);
}

void Group::ChangeVisualSorting(int index, int newIndex) {
    List<Ref<Combatant>>& order = VisualSorting();
    if (!order.HasIndex(index) || !order.HasIndex(newIndex)) {
        return;
    }
    // The entry is taken out before the insertion, so newIndex refers to the shortened list.
    // Moving 0 to 2 in [A, B, C] leaves [B, C] and puts A at the end. An index valid in the full
    // list still fits, at most as the end.
    order.Insert(newIndex, order.TakeAt(index));
}

void Group::ChangeVisualSorting(Ref<Combatant> combatant, Ref<Combatant> otherCombatant) {
    List<Ref<Combatant>>& order = VisualSorting();
    if (order.Contains(combatant) && order.Contains(otherCombatant)) {
        MoveTo(order, combatant, otherCombatant);
    }
}

// Starts from the member order on the first request; until then SortVisual leaves lists as they
// are. The result is the stored list itself, so callers change it in place.
List<Ref<Combatant>>& Group::VisualSorting() {
    if (!visualSorting) {
        visualSorting = members;
    }
    return *visualSorting;
}

// Puts the list into display order and appends those without a place there in their old order.
// With a display order of [C, X, A], the list [A, B, C] becomes [C, A, B]: X isn't added, and B
// isn't lost.
void Group::SortVisual(List<Ref<Combatant>>& list) {
    if (list.IsEmpty() || !visualSorting) {
        return;
    }
    List<Ref<Combatant>> sorted;
    for (auto combatant : *visualSorting) {
        if (list.Contains(combatant)) {
            sorted.Add(combatant);
        }
    }
    for (auto combatant : list) {
        if (!sorted.Contains(combatant)) {
            sorted.Add(combatant);
        }
    }
    list = sorted;
}

void Group::RemoveFromSort(Ref<Combatant> combatant) {
    if (visualSorting) {
        visualSorting->Remove(combatant);
    }
}

// Change notices

void Group::FireChanged() {
    const Ref<Group> self = this;
    // Comes before the notices, so that listeners run after the formation places have been
    // updated.
    if (InFormation()) {
        UpdateFormationPositions();
    }
    changedHandler(self);
    for (auto member : members) {
        member->FireGroupChanged();
    }
    if (IsPlayerControlled()) {
        Qarn::Game()->PlayerHandler()->FireGroupChanged();
    }
}

void Group::MarkHUDUpdateShortcuts() {
    for (auto member : members) {
        member->UI()->MarkChangeShortcuts();
    }
}

void Group::FireBeforeTargetChange() {
    for (auto member : members) {
        member->UI()->FireBeforeTargetChange();
    }
}

void Group::FireAfterTargetChange() {
    for (auto member : members) {
        member->UI()->FireAfterTargetChange();
    }
}

// Per frame

void Group::SetSpawnOrigin(Ref<QarnFramework::SpawnOrigin> value) {
    spawnOrigin = value;
    // A member that left keeps the group and comes back without changing it, to lead it perhaps.
    for (const List<Ref<Combatant>>* list : {&members, &inactiveMembers}) {
        for (auto member : *list) {
            member->FollowSpawnOrigin();
        }
    }
}

void Group::Tick(float time, float battleTime) {
    // The registry ticks those it holds; ticking them here too would run their frame twice. It is looked up at the
    // first member outside the scene, which is still before any member ticks: members in the scene, as most are most
    // frames, need no look-up.
    Ref<CombatantHandler> registry;
    for (auto member : members) {
        if (member->WorldObject()) {
            continue;
        }
        if (!registry) {
            registry = Qarn::Game()->Combatants();
        }
        // Compares the combatant itself and not only its GUID, so a member is still ticked here if
        // the registry holds another object under that GUID.
        if (registry->Get(member->GUID()) != member) {
            member->Tick(time, battleTime);
        }
    }
}

// Aggression

void Group::AggressionChangeGroup(Ref<Combatant> combatant) {
    const Ref<CombatantSetting> setting = combatant->Setting();
    ShareAggression(combatant, setting->aggressionNotifyRangeGroup,
                    [](Ref<CombatantSetting> memberSetting) { return memberSetting->aggressionReactGroup; });
}

// Walks this group's battle members, just as AggressionChangeGroup does; the two differ only in
// which range and which react flag they use.
void Group::AggressionChangeFaction(Ref<Combatant> combatant) {
    const Ref<CombatantSetting> setting = combatant->Setting();
    ShareAggression(combatant, setting->aggressionNotifyRangeFaction,
                    [](Ref<CombatantSetting> memberSetting) { return memberSetting->aggressionReactFaction; });
}

// Copies the combatant's present state, so calming down spreads in the same way as turning
// aggressive. The range comes from the combatant that changed, the react flag from each member
// that might follow. A plain function pointer is taken, so the lambdas passed in can't capture
// anything.
void Group::ShareAggression(Ref<Combatant> combatant, Ref<Range> range, bool (*reacts)(Ref<CombatantSetting>)) {
    for (auto member : battleMembers) {
        if (member != combatant && reacts(member->Setting()) && range->InRange(combatant, member)) {
            member->SetIsAggressive(combatant->IsAggressive());
        }
    }
}

}  // namespace QarnFramework
