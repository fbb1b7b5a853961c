/*
 * Keeps the shortcut slots that a group's battle members share, in lists made on first use. A
 * filled slot is an entry pairing a shortcut with the member who uses it, and reading that
 * shortcut renews it through its owner. Entries subscribe to the quantity of inventory shortcuts,
 * and a change there marks the group's HUD for a refresh. Set, RemoveCombatant and UpdateShortcuts
 * therefore unsubscribe an entry before letting go of it. Saves hold the owner as a position in
 * the group, so the group needs its members before these lists are loaded.
 */
#include "framework/items/slots/group_shortcuts.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(GroupShortcutSlot, Managed) {
    QARN_HOLDS(owner, shortcut);
}

QARN_CLASS(GroupShortcutList, Managed) {
    QARN_HOLDS(group, slots);
}

QARN_CLASS(GroupShortcuts, Managed) {
    QARN_HOLDS(owner, shortcutList);
}

namespace {

void GroupSlotsMarkChanged(Ref<Group> group) {
    if (group) {
        group->MarkHUDUpdateShortcuts();
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// One entry

Ref<IShortcut> GroupShortcutSlot::Shortcut() {
    // A read can replace or empty the stored shortcut, or set its quantity to 0, so two reads in a
    // row need not give the same result.
    RenewShortcut();
    return shortcut;
}

// With keepUnavailableShortcuts off, the slot takes whatever the renewal gives, null included.
// With it on, a null renewal leaves the old shortcut in place at quantity 0: a slot that showed 3
// then shows 0.
void GroupShortcutSlot::RenewShortcut() {
    auto renewed = ShortcutHelper::GetRenewedShortcut(owner, shortcut);
    if (!Qarn::ShortcutSettings()->keepUnavailableShortcuts) {
        // UnregisterChanges works on whatever `shortcut` holds at that moment, so it has to run
        // before the assignment; afterwards the old shortcut would go on reporting to this slot.
        UnregisterChanges();
        shortcut = renewed;
        RegisterChanges();
    } else if (!renewed.IsNull()) {
        if (!(renewed == shortcut)) {
            UnregisterChanges();
            shortcut = renewed;
            RegisterChanges();
        }
    } else if (!shortcut.IsNull() && shortcut->Quantity() >= 1) {
        // Kept in its slot, shown as none left.
        UnregisterChanges();
        // The slot is unsubscribed around this write so that its own change does not come back
        // through QuantityChanged and mark the HUD again.
        shortcut->SetQuantity(0);
        RegisterChanges();
    }
}

bool GroupShortcutSlot::CheckShortcut() {
    return ShortcutHelper::CanAssignShortcutSlot(owner, shortcut);
}

void GroupShortcutSlot::RegisterChanges() {
    if (auto inventoryShortcut = As<IInventoryShortcut>(shortcut)) {
        inventoryShortcut->QuantityChanged() += QARN_BIND(this, QuantityChanged);
    }
}

void GroupShortcutSlot::UnregisterChanges() {
    if (auto inventoryShortcut = As<IInventoryShortcut>(shortcut)) {
        inventoryShortcut->QuantityChanged() -= QARN_BIND(this, QuantityChanged);
    }
}

void GroupShortcutSlot::QuantityChanged(Ref<IShortcut> /*changed*/) {
    if (owner && owner->HasGroup()) {
        GroupSlotsMarkChanged(owner->Group());
    }
}

Ref<DataObject> GroupShortcutSlot::SaveGame() {
    auto data = Make<DataObject>();
    // -1 is written for an owner that is missing or has no group.
    int member = owner && owner->HasGroup() ? owner->Group()->GetMemberIndex(owner) : -1;
    data->Set("combatant", member);
    if (!shortcut.IsNull()) {
        data->Set("shortcut", shortcut->SaveGame());
    }
    return data;
}

// The owner is looked up before the shortcut, because RenewShortcut needs it. In a newly made
// entry, missing data leaves both empty, and the list's LoadGame then drops the entry.
void GroupShortcutSlot::LoadGame(Ref<Group> group, Ref<DataObject> data) {
    if (!data) {
        return;
    }
    int member = -1;
    data->Get("combatant", member);
    owner = group ? group->MemberAt(member) : Ref<Combatant>();
    if (auto saved = data->GetFile("shortcut")) {
        if (auto loaded = ShortcutHelper::Load(saved)) {
            shortcut = loaded;
            RenewShortcut();
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// One list

Ref<GroupShortcutSlot> GroupShortcutList::Get(int index) {
    return slots.GetOr(index);
}

// An empty `slot` clears the index. An entry whose owner is not a battle member is ignored, and
// what was stored there stays. The HUD is marked in either case.
void GroupShortcutList::Set(int index, Ref<GroupShortcutSlot> slot) {
    if (slot.IsNull()) {
        if (auto stored = slots.GetOr(index)) {
            stored->UnregisterChanges();
            slots.Remove(index);
        }
    } else if (group->IsBattleMember(slot->Owner())) {
        if (auto stored = slots.GetOr(index)) {
            // The stored entry is unsubscribed before the new one subscribes, so putting the same
            // entry back at its index does not subscribe it twice.
            stored->UnregisterChanges();
        }
        slots.Set(index, slot);
        slot->RegisterChanges();
    }
    MarkMembersChanged();
}

bool GroupShortcutList::HasShortcut(int index) {
    auto stored = slots.GetOr(index);
    // The shortcut is tested as it is stored, without being renewed first.
    return stored && stored->CheckShortcut();
}

bool GroupShortcutList::Contains(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    if (shortcut.IsNull()) {
        return false;
    }
    const auto& kind = As<Managed>(shortcut)->GetClassInfo();
    for (auto entry : slots.Values()) {
        if (!(entry->Owner() == combatant)) {
            continue;
        }
        auto held = entry->Shortcut();
        if (held.IsNull()) {
            continue;
        }
        // Apart from the same instance, an equal ID matches if the sought shortcut's class is the
        // held one's or derives from it. The ID alone is not enough: if an ability and an item
        // both had ID 5, the class test would tell them apart.
        if (held == shortcut || (kind.IsA(As<Managed>(held)->GetClassInfo()) && held->ID() == shortcut->ID())) {
            return true;
        }
    }
    return false;
}

void GroupShortcutList::RemoveCombatant(Ref<Combatant> combatant) {
    // The indexes are gathered first, so that the map is not changed while it is being looped
    // over.
    List<int> owned;
    for (auto [index, entry] : slots) {
        if (entry->Owner() == combatant) {
            owned.Add(index);
        }
    }
    for (int index : owned) {
        slots.Get(index)->UnregisterChanges();
        slots.Remove(index);
    }
}

void GroupShortcutList::UpdateShortcuts() {
    bool keepUnavailable = Qarn::ShortcutSettings()->keepUnavailableShortcuts;
    for (int index : slots.Keys()) {
        auto entry = slots.Get(index);
        entry->RenewShortcut();
        if (!keepUnavailable && entry->Shortcut().IsNull()) {
            entry->UnregisterChanges();
            slots.Remove(index);
        }
    }
}

Ref<DataObject> GroupShortcutList::SaveGame() {
    auto data = Make<DataObject>();
    for (auto [index, entry] : slots) {
        data->Set(std::to_string(index), entry->SaveGame());
    }
    return data;
}

void GroupShortcutList::LoadGame(Ref<DataObject> data) {
    slots.Clear();
    if (!data) {
        return;
    }
    for (auto [key, saved] : data->GetDataCopy<Ref<DataObject>>()) {
        // Keys are slot indexes as text, "7" for slot 7. A key that is not a number loses its
        // entry, as does an owner or shortcut that could not be restored.
        auto index = ParseInt(key);
        auto entry = Make<GroupShortcutSlot>(group, saved);
        if (index && entry->Owner() && !entry->Shortcut().IsNull()) {
            slots.Set(*index, entry);
        } else {
            // Loading may already have subscribed the entry through RenewShortcut, and a discarded
            // entry must not stay subscribed to its shortcut.
            entry->UnregisterChanges();
        }
    }
}

void GroupShortcutList::MarkMembersChanged() {
    GroupSlotsMarkChanged(group);
}

// ---------------------------------------------------------------------------------------------------------------------
// The lists of a group

int GroupShortcuts::ListCount() {
    return Qarn::GameSettings()->playerGroup->shortcutListCount;
}

// Does nothing while lists exist, so a changed list count takes effect only once LoadGame has
// cleared them.
void GroupShortcuts::InitLists() {
    if (!shortcutList.IsEmpty()) {
        return;
    }
    for (int i = 0; i < ListCount(); i++) {
        shortcutList.Add(Make<GroupShortcutList>(owner));
    }
}

Ref<GroupShortcutList> GroupShortcuts::Current() {
    InitLists();
    if (shortcutIndex >= 0 && shortcutIndex < shortcutList.Count()) {
        return shortcutList[shortcutIndex];
    }
    // An index outside the lists falls back to the first one; with a list count of 0 the result is
    // empty.
    return shortcutList.IsEmpty() ? Ref<GroupShortcutList>() : shortcutList[0];
}

Ref<GroupShortcutList> GroupShortcuts::GetList(int index) {
    InitLists();
    if (index >= 0 && index < shortcutList.Count()) {
        return shortcutList[index];
    }
    return Current();
}

// Looping goes to the opposite end and does not carry the remainder over. With 3 lists and index
// 1, a change of +5 gives 6, which becomes 0 with `loop` and 2 without.
void GroupShortcuts::ChangeList(int change, bool loop) {
    InitLists();
    int count = shortcutList.Count();
    int index = shortcutIndex + change;
    if (index < 0) {
        index = loop ? count - 1 : 0;
    } else if (index >= count) {
        index = loop ? 0 : count - 1;
    }
    shortcutIndex = std::max(index, 0);
    GroupSlotsMarkChanged(owner);
}

void GroupShortcuts::SetList(int index) {
    InitLists();
    // With 3 lists, 7 becomes 2 and -4 becomes 0. With none, the upper bound is -1, and the outer
    // max brings the index back to 0.
    shortcutIndex = std::max(std::min(index, shortcutList.Count() - 1), 0);
    GroupSlotsMarkChanged(owner);
}

void GroupShortcuts::RemoveCombatant(Ref<Combatant> combatant) {
    for (auto list : shortcutList) {
        list->RemoveCombatant(combatant);
    }
}

void GroupShortcuts::UpdateShortcuts() {
    for (auto list : shortcutList) {
        list->UpdateShortcuts();
    }
}

void GroupShortcuts::AutoAdd(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    if (shortcut.IsNull() || !combatant || !combatant->HasGroup() || !(combatant->Group() == owner)) {
        return;
    }
    InitLists();
    auto entry = Make<GroupShortcutSlot>(combatant, shortcut);
    for (auto slots : combatant->Shortcuts()->AutoAddSlots()) {
        // The first set that accepts the entry ends the search, so the order of AutoAddSlots
        // decides where it goes.
        if (slots && slots->AutoAddGroup(entry)) {
            return;
        }
    }
}

void GroupShortcuts::AutoArrange() {
    InitLists();
    for (auto member : owner->GetBattle()) {
        if (!member) {
            continue;
        }
        for (auto slots : member->Shortcuts()->AutoArrangeSlots()) {
            if (slots) {
                slots->AutoArrangeGroup(member);
            }
        }
    }
}

Ref<DataObject> GroupShortcuts::SaveGame() {
    auto data = Make<DataObject>();
    if (!shortcutList.IsEmpty()) {
        List<Ref<DataObject>> saved;
        for (auto list : shortcutList) {
            saved.Add(list->SaveGame());
        }
        data->Set("shortcutList", saved);
    }
    return data;
}

void GroupShortcuts::LoadGame(Ref<DataObject> data) {
    shortcutList.Clear();
    if (!data || !data->ContainsArray<Ref<DataObject>>("shortcutList")) {
        return;
    }
    InitLists();
    auto saved = data->GetFileArray("shortcutList");
    // Lists are matched by position. With 4 saved and 2 configured, the last 2 are dropped; with
    // fewer saved than configured, the rest stay empty.
    for (int i = 0; i < saved.Count() && i < shortcutList.Count(); i++) {
        shortcutList[i]->LoadGame(saved[i]);
    }
}

}  // namespace QarnFramework
