/*
 * Turns a group into a data object and back. Only the members and inactive members are written out
 * in full; the battle, locked, reserve, hidden and sorting lists are written as positions within
 * the members, so a combatant in several lists comes back as one shared object. LoadGame restores
 * the group's own values and loot, and LoadMembers then makes the combatants and looks the
 * positions up again. The order of the saved members must therefore match the order in which they
 * are added on loading.
 */
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/qarn.h"
#include "framework/core/save_data.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/slots/group_shortcuts.h"

// A saved group is rebuilt in two passes, so that every group has its GUID before any member is made.

namespace QarnFramework {

namespace {

/// The members' positions of a list's entries; one that is no member has none and is left out.
List<int> MemberPositions(const List<Ref<Combatant>>& members, const List<Ref<Combatant>>& entries) {
    List<int> positions;
    for (auto entry : entries) {
        if (const int index = members.IndexOf(entry); index >= 0) {
            positions.Add(index);
        }
    }
    return positions;
}

// Writes one object per combatant in list order, with none skipped, since the saved positions
// count on that order.
List<Ref<DataObject>> SaveEach(const List<Ref<Combatant>>& combatants) {
    List<Ref<DataObject>> saved;
    for (auto combatant : combatants) {
        saved.Add(combatant->SaveGame());
    }
    return saved;
}

}  // namespace

Ref<DataObject> Group::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("factionID", factionID);
    data->Set("guid", guid);
    data->Set("battleLeaderIndex", battleLeaderIndex);
    data->Set("sizeLimit", sizeLimit);
    data->Set("formationID", formationID);
    if (Qarn::InventorySettings()->IsGroup() && inventory) {
        // A player group's inventory goes into the save alone, so a save may leave its lists to its writer; another
        // group's may be kept with the scene that it was spawned in.
        const WrittenLists::Window window(/*opens=*/IsPlayerGroup());
        data->Set("inventory", inventory->SaveGame());
    }
    data->Set("members", SaveEach(members));
    // A locked leader who is no longer a member has no position, so the key is left out and
    // loading ends without a locked leader.
    if (const int index = members.IndexOf(lockedLeader); lockedLeader && index >= 0) {
        data->Set("lockedLeader", index);
    }
    data->Set("inactiveMembers", SaveEach(inactiveMembers));
    // With members A, B, C and battle members C, A this stores 2, 0, so the battle order survives
    // as well.
    data->Set("battleMembers", MemberPositions(members, battleMembers));
    data->Set("lockedBattleMembers", MemberPositions(members, lockedBattleMembers));
    // The key is written only while the reserve is in use, and on loading its presence is what
    // creates the reserve.
    if (battleReserve && ReserveInUse()) {
        data->Set("battleReserve", MemberPositions(members, *battleReserve));
    }
    data->Set("hiddenMembers", MemberPositions(members, hiddenMembers));
    // Left out if no sorting was set, which keeps "none" apart from a stored order.
    if (visualSorting) {
        data->Set("visualSorting", MemberPositions(members, *visualSorting));
    }
    data->Set("abilities", abilities->SaveGame());
    if (shortcuts) {
        data->Set("shortcuts", shortcuts->SaveGame());
    }
    if (!loot.IsEmpty()) {
        List<Ref<DataObject>> saved;
        for (auto entry : loot) {
            saved.Add(As<ISaveData>(entry)->SaveGame());
        }
        data->Set("loot", saved);
    }
    return data;
}

void Group::LoadGame(Ref<DataObject> data) {
    if (data.IsNull()) {
        return;
    }
    // Cleared here because LoadMembers sets it only if the save names a valid position; otherwise
    // the former leader would stay locked.
    lockedLeader = {};
    data->Get("factionID", factionID);
    data->Get("guid", guid);
    // Data without a GUID gets a new one, so the group doesn't go on with an empty one.
    if (guid.empty()) {
        guid = Qarn::Game()->Combatants()->CreateGroupGUID();
    }
    data->Get("battleLeaderIndex", battleLeaderIndex);
    data->Get("sizeLimit", sizeLimit);
    data->Get("formationID", formationID);
    List<Ref<DataObject>> savedLoot;
    if (data->Get("loot", savedLoot)) {
        // Cleared only if the save has loot; otherwise the present loot stays.
        loot.Clear();
        for (auto entry : savedLoot) {
            // An entry that can't be turned into a shortcut is dropped and the rest still load.
            if (auto shortcut = ShortcutHelper::Load(entry)) {
                loot.Add(shortcut);
            }
        }
    }
}

// New combatants are added to the end of the lists, while saved positions count from the start, so
// `members` has to be empty when this is called.
void Group::LoadMembers(Ref<DataObject> data, bool loadPositions) {
    if (data.IsNull()) {
        return;
    }
    abilities->LoadGame(data->GetFile("abilities"));
    const Ref<Group> self = this;
    for (auto saved : data->GetFileArray("members")) {
        members.Add(Make<Combatant>(saved, loadPositions, self));
    }
    // A missing key gives -1, which is no valid index, so no leader is locked.
    if (const int index = data->GetOr("lockedLeader", -1); members.HasIndex(index)) {
        lockedLeader = members[index];
    }
    for (auto saved : data->GetFileArray("inactiveMembers")) {
        inactiveMembers.Add(Make<Combatant>(saved, loadPositions, self));
    }
    // Positions can only be resolved once all members have been added above.
    LoadPositions(data, "battleMembers", battleMembers);
    LoadPositions(data, "lockedBattleMembers", lockedBattleMembers);
    if (data->ContainsArray<int>("battleReserve")) {
        battleReserve = Make<SharedList<Ref<Combatant>>>();
        LoadPositions(data, "battleReserve", *battleReserve);
    }
    LoadPositions(data, "hiddenMembers", hiddenMembers);
    // An empty order is treated like a missing one and leaves the sorting unset.
    if (const auto order = data->Find<List<int>>("visualSorting"); order && !order->IsEmpty()) {
        visualSorting.emplace();
        LoadPositions(data, "visualSorting", *visualSorting);
    }
    // Counted now, not at the next check: until then the maximum battle size would be wrong.
    CountBattleGroupSizeChanges();
    for (auto member : members) {
        member->Status()->MarkResetStatus();
    }
    for (auto member : inactiveMembers) {
        member->Status()->MarkResetStatus();
    }
    if (Qarn::InventorySettings()->IsGroup()) {
        if (const auto saved = data->GetFile("inventory")) {
            inventory->LoadGame(saved);
        }
    }
    // Runs after any saved inventory has been read, and also if there was none to read.
    if (inventory) {
        inventory->CheckSpace(0, false);
    }
    shortcuts = Make<GroupShortcuts>(self);
    // Without a separate shortcuts object the group's whole data is passed on, so shortcut keys
    // lying directly in it can still be read.
    const Ref<DataObject> savedShortcuts = data->GetFile("shortcuts");
    shortcuts->LoadGame(savedShortcuts ? savedShortcuts : data);
}

// Positions outside the members are skipped, and the rest keep their saved order: 2, 0, 7 with
// members A, B, C adds C and A. The list isn't cleared first.
void Group::LoadPositions(Ref<DataObject> data, std::string_view key, List<Ref<Combatant>>& list) {
    List<int> positions;
    data->Get(key, positions);
    for (int position : positions) {
        if (members.HasIndex(position)) {
            list.Add(members[position]);
        }
    }
}

}  // namespace QarnFramework
