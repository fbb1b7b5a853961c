/*
 * Keeps the entries of one inventory collection and carries out adding, removing, finding, listing
 * and saving them. An addition is first cut to the allowed quantity, then goes into existing
 * stacks, single units or new stacks, with space booked at the parent inventory; a removal takes
 * from the entry itself, then from its equals, then from its ID, and gives the space back. Adding,
 * removing and loading set dataChanged, and the menu queries call UpdateLists, which rebuilds the
 * cached item types and clears the flag. A new method that alters which types are held must set
 * the flag too.
 */
#include "framework/items/inventory/inventory_collection.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(BaseInventoryCollection, Managed) {
    QARN_HOLDS(parent, itemList, addedHandler);
}

namespace {

// A type that is not registered is a subtype of nothing, so an entry of such a type matches only
// by its exact type or by a search for any type.
bool IsSubItemType(int typeID, int parentID) {
    auto type = Qarn::ItemTypes()->Get(typeID);
    return type && type->IsSubTypeOf(parentID);
}

/// Books the space of that many units of the shortcut; false when it does not fit.
bool BookSpace(Ref<Inventory> parent, Ref<IInventoryShortcut> shortcut, int units) {
    return parent->CheckSpace(shortcut->GetOccupiedSpace(units), true);
}

// The mirror of BookSpace: units have to be released by the same measure by which they were
// booked, or the parent's occupied space drifts away from what the entries take.
void ReleaseSpace(Ref<Inventory> parent, Ref<IInventoryShortcut> shortcut, int units) {
    parent->CheckSpace(-shortcut->GetOccupiedSpace(units), true);
}

}  // namespace

// Keeps two views in step: `entries` holds the references, while `ofID` groups plain pointers by
// ID in the order of addition. An entry's ID must not change while it is listed, since Remove
// finds the group by the ID of that moment. A null entry is ignored.
void InventoryEntries::Add(Ref<IInventoryShortcut> entry) {
    if (entry) {
        entries.Add(entry);
        ofID[entry->ID()].push_back(entry.Get());
    }
}

bool InventoryEntries::Remove(Ref<IInventoryShortcut> entry) {
    if (!entries.Remove(entry)) {
        return false;
    }
    if (const auto found = ofID.find(entry->ID()); found != ofID.end()) {
        auto& same = found->second;
        if (const auto place = std::find(same.begin(), same.end(), entry.Get()); place != same.end()) {
            same.erase(place);
        }
        // A group goes with its last entry, so the map has groups just for IDs that are held.
        if (same.empty()) {
            ofID.erase(found);
        }
    }
    return true;
}

// The span looks into the group itself. Adding or removing an entry of this ID may make it stale,
// so a walk that removes entries needs a copy, as RemoveMatching makes. An ID that is not held
// gives an empty span.
std::span<IInventoryShortcut* const> InventoryEntries::OfID(int id) const {
    const auto found = ofID.find(id);
    return found == ofID.end() ? std::span<IInventoryShortcut* const>() : std::span(found->second);
}

void InventoryEntries::Clear() {
    entries.Clear();
    ofID.clear();
}

// The set tells whether the ID is known without a walk, and the list keeps the order of arrival.
bool AddedIDs::AddUnique(int id) {
    if (!known.insert(id).second) {
        return false;
    }
    ids.Add(id);
    return true;
}

// Unlike AddUnique, this takes the IDs into the list as they come, without looking for repeats;
// LoadGame calls it on a record that was just cleared.
void AddedIDs::AddRange(const List<int>& more) {
    ids.AddRange(more);
    known.insert(more.begin(), more.end());
}

void AddedIDs::Clear() {
    ids.Clear();
    known.clear();
}

// With type 5 below type 2, an entry of type 5 matches a search for 2 only when checkParent is
// set; a search for 5 or for -1 matches it either way.
bool BaseInventoryCollection::MatchesType(int typeID, bool checkParent, int entryType) {
    return typeID == -1 || typeID == entryType || (checkParent && IsSubItemType(entryType, typeID));
}

// State

void BaseInventoryCollection::Clear() {
    // Forgets the IDs ever added along with the entries, so each counts as a first addition again.
    // No space is released at the parent and no change is raised from here.
    itemList.Clear();
    addedItems.Clear();
    itemType.Clear();
    newItemType.Clear();
    dataChanged = true;
}

int BaseInventoryCollection::Count() {
    return itemList.Count();
}

bool BaseInventoryCollection::IsEmpty() {
    return itemList.Count() == 0;
}

std::string BaseInventoryCollection::CreateGUID() {
    return itemList.CreateGUID();
}

// The flag stays set until a query calls UpdateLists, so this asks the parent to raise a change
// for whatever no such query has read yet.
void BaseInventoryCollection::CheckDataChanged() {
    if (dataChanged) {
        parent->MarkFireChanged();
    }
}

void BaseInventoryCollection::MarkDataChanged(bool fireChanged) {
    dataChanged = true;
    if (fireChanged) {
        parent->MarkFireChanged();
    }
}

// Whatever reads itemType or newItemType has to call this first. It walks the entries only after a
// change and returns at once otherwise, so repeated menu queries cost little.
void BaseInventoryCollection::UpdateLists() {
    if (!dataChanged) {
        return;
    }
    itemType.Clear();
    newItemType.Clear();
    for (auto entry : itemList) {
        itemType.AddUnique(entry->ItemTypeID());
        if (entry->IsNewContent()) {
            newItemType.AddUnique(entry->ItemTypeID());
        }
    }
    dataChanged = false;
}

// The way in for entries that are added during play. Loading and Set go to itemList directly, so
// their entries are not given a new timestamp here.
void BaseInventoryCollection::AddToItemList(Ref<IInventoryShortcut> entry) {
    parent->SetTimestamp(entry);
    itemList.Add(entry);
}

// The list passed in must not be the one that Entries() returns, because the collection is emptied
// before the list is read.
void BaseInventoryCollection::Set(const List<Ref<IInventoryShortcut>>& list) {
    Clear();
    for (auto entry : list) {
        itemList.Add(entry);
    }
    dataChanged = true;
}

const List<Ref<IInventoryShortcut>>& BaseInventoryCollection::Entries() {
    return itemList.Values();
}

void BaseInventoryCollection::FireAdded(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                        bool showConsole, bool markNewContent) {
    if (addedHandler) {
        addedHandler(parent, shortcut, quantity, showNotification, showConsole, markNewContent);
    }
}

// Adding

bool BaseInventoryCollection::Add(Ref<IInventoryShortcut> shortcut, bool showNotification, bool showConsole,
                                  bool markNewContent) {
    int added = 0;
    // Read before CheckQuantity, which lowers the shortcut's own quantity. `asked` is what the
    // caller wanted, `start` what the limits allow and `added` what got in. With 10 asked, 5
    // allowed and 3 taken, the trace says 3 of 10 for want of space, and the notification of a
    // full inventory shows 2.
    const int asked = shortcut->Quantity();
    parent->CheckQuantity(shortcut);
    int start = shortcut->Quantity();
    if (start < 1) {
        // A giving of none is no refusal.
        if (asked >= 1) {
            TraceRefused(*shortcut, asked, 0, "it may hold no more of it");
        }
        return false;
    }
    // Has to be asked before AddToList, since afterwards the ID may be held through this very
    // addition.
    bool hadID = Contains(shortcut->ID());
    // Removing entries does not take their ID out of addedItems, so an ID that was used up and is
    // found again gets the mark for a repeated addition, not for a first one.
    if (addedItems.AddUnique(shortcut->ID())) {
        if (markNewContent) {
            shortcut->MarkFirstAdd();
        }
    } else if (markNewContent) {
        shortcut->MarkEachAdd();
    }
    AddToList(shortcut, added, showNotification, showConsole, markNewContent);
    if (added >= 1) {
        if (!hadID) {
            parent->AutoAddShortcut(shortcut);
        }
        dataChanged = true;
        AddNotification(shortcut, added, showNotification, showConsole);
    }
    if (added < asked) {
        TraceRefused(*shortcut, asked, added, added < start ? "its space is full" : "it may hold no more of it");
    }
    if (added < start && parent->ShowNotifications() && showNotification) {
        if (auto full = Qarn::InventorySettings()->notifications->full) {
            full->Show(parent->GetOwner(), shortcut, start - added);
        }
    }
    return added > 0;
}

// Writes nothing unless events are traced. An inventory without an owner is named just
// "inventory".
void BaseInventoryCollection::TraceRefused(IInventoryShortcut& shortcut, int asked, int added, const char* why) {
    if (!PlayTrace::Events()) {
        return;
    }
    auto owner = parent->GetOwner();
    PlayTrace::Write("inventory" + (owner ? " of \"" + owner->GetName() + "\"" : std::string()) + ": takes " +
                     ToString(added) + " of " + ToString(asked) + " \"" + shortcut.GetName() + "\", since " + why);
}

void BaseInventoryCollection::AddToList(Ref<IInventoryShortcut> shortcut, int& added, bool showNotification,
                                        bool showConsole, bool markNewContent) {
    // Reports through `added` how many units got in, and may return early with the part taken so
    // far. The shortcut can be used up on the way: its quantity may shrink, and on the plain path
    // the object itself becomes an entry, so a caller that changes it later changes the inventory.
    int limit = shortcut->StackLimit();
    // When the parent does not use add types, everything takes the plain path. An AutoStack
    // shortcut whose ID is not held yet ends up there as well.
    auto addType = parent->UseAddType() ? shortcut->InventoryAddType() : InventoryAddType::Add;

    // An entry equal to the shortcut has its ID.
    if (addType == InventoryAddType::AutoStack && itemList.HasID(shortcut->ID())) {
        bool perStack = shortcut->InventorySpacePerStack();
        for (auto entry : itemList.Values()) {
            if (!entry->IsEqual(shortcut)) {
                continue;
            }
            // A limit below 1 means stacks of any size. With a limit of 10, an entry of 7 and a
            // shortcut of 5, the fill is 3, which leaves 2 for the next entry. The maximum with 0
            // keeps an entry that is already above the limit from giving a negative fill.
            int fill = limit < 1 || entry->Quantity() + shortcut->Quantity() <= limit
                           ? shortcut->Quantity()
                           : std::max(limit - entry->Quantity(), 0);
            // A stack that takes space as a whole has its space already, so only goods that take
            // space by the unit are booked here. The fill is booked whole or not at all, before
            // the entry grows.
            if (!perStack && !BookSpace(parent, shortcut, fill)) {
                return;
            }
            bool allFits = fill == shortcut->Quantity();
            added += fill;
            entry->SetQuantity(entry->Quantity() + fill);
            // What is left goes to the next equal entry and, after the last one, to the plain path
            // below.
            if (!allFits) {
                shortcut->SetQuantity(shortcut->Quantity() - fill);
            }
            if (markNewContent) {
                entry->MarkEachChange();
            }
            FireAdded(entry, fill, showNotification, showConsole, markNewContent);
            if (allFits) {
                return;
            }
        }
    } else if (addType == InventoryAddType::AutoSplit) {
        if (markNewContent) {
            shortcut->MarkEachChange();
        }
        // Each unit becomes an entry of its own, made as a copy; the shortcut itself stays out of
        // the list. Booking one unit at a time lets a part in: with five to add and space for
        // three, three entries are made and `added` ends at 3.
        const int made = ShortcutHelper::RoomForEntries(itemList.Count(), shortcut->Quantity(), *shortcut);
        for (int i = 0; i < made; ++i) {
            if (!BookSpace(parent, shortcut, 1)) {
                return;
            }
            added += 1;
            auto copy = As<IInventoryShortcut>(shortcut->GetCopy(1));
            AddToItemList(copy);
            FireAdded(copy, 1, showNotification, showConsole, markNewContent);
        }
        return;
    }

    // The plain path: full stacks first, then the shortcut itself with the rest.
    if (markNewContent) {
        shortcut->MarkEachChange();
    }
    const bool split = limit >= 1 && shortcut->Quantity() > limit;
    // The number of stacks is rounded up. For 25 units and a limit of 10 it is 24 / 10 + 1 = 3,
    // two full copies and the shortcut with 5; for 20 units it is 19 / 10 + 1 = 2, one copy and
    // the shortcut with a full 10.
    int room =
        ShortcutHelper::RoomForEntries(itemList.Count(), split ? (shortcut->Quantity() - 1) / limit + 1 : 1, *shortcut);
    if (split) {
        while (shortcut->Quantity() > limit) {
            // `room` is compared before it is lowered, so no more copies are made than there is
            // room for.
            if (room-- < 1 || !BookSpace(parent, shortcut, limit)) {
                return;
            }
            added += limit;
            auto copy = As<IInventoryShortcut>(shortcut->GetCopy(limit));
            AddToItemList(copy);
            shortcut->SetQuantity(shortcut->Quantity() - limit);
            FireAdded(copy, limit, showNotification, showConsole, markNewContent);
        }
        if (shortcut->Quantity() < 1) {
            return;
        }
    }
    // The rest needs an entry too, so one place must be left over from the full stacks.
    if (room < 1 || !BookSpace(parent, shortcut, shortcut->Quantity())) {
        return;
    }
    added += shortcut->Quantity();
    AddToItemList(shortcut);
    FireAdded(shortcut, shortcut->Quantity(), showNotification, showConsole, markNewContent);
}

void BaseInventoryCollection::Add(Ref<BaseInventoryCollection> other) {
    if (!other) {
        return;
    }
    // Entries pass through the parent like single additions, with its limits but without notices.
    // They may move over as the same objects, so the other collection has to be emptied
    // afterwards, or both would hold them.
    for (auto entry : other->itemList.Values()) {
        parent->AddAccess(entry, false, false, false);
    }
    other->Clear();
}

// Removing

int BaseInventoryCollection::Remove(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                    bool showConsole) {
    if (quantity == -1) {
        quantity = shortcut->Quantity();
    }
    int removed = 0;
    int remaining = quantity;
    auto finish = [&] {
        dataChanged = true;
        RemoveNotification(shortcut, removed, showNotification, showConsole);
        return removed;
    };

    // The entry with the shortcut's own GUID gives first. For 5 units, with 3 in that entry and 4
    // in an equal one, the first leaves the list, the second keeps 2, and the result is 5. If the
    // collection holds fewer than asked, the result is the smaller number that was taken.
    if (auto self = itemList.Get(shortcut->GUID())) {
        if (self->Quantity() > remaining) {
            self->SetQuantity(self->Quantity() - remaining);
            // A stack that takes space as a whole keeps that space until its last unit leaves.
            if (!self->InventorySpacePerStack()) {
                ReleaseSpace(parent, self, remaining);
            }
            removed = remaining;
            return finish();
        }
        ReleaseSpace(parent, self, self->Quantity());
        itemList.Remove(self);
        // `self` keeps the entry alive after it has left the list, so its quantity can still be
        // read.
        removed = self->Quantity();
        remaining -= self->Quantity();
    }

    // Then entries equal to it, then anything of its ID. An equal entry has its ID. Without a space limit, releasing
    // space tells nobody, so nothing changes the list during the walk but its own removals, and a walk of the entries
    // of that ID meets the same entries in the same order as one of the whole list; it only skips the others.
    const std::optional<int> ofID = !parent || parent->HasLimit() ? std::nullopt : std::optional(shortcut->ID());
    RemoveMatching(
        shortcut, [&](Ref<IInventoryShortcut> entry) { return entry->IsEqual(shortcut); }, ofID, remaining, removed);
    RemoveMatching(
        shortcut, [&](Ref<IInventoryShortcut> entry) { return entry->ID() == shortcut->ID(); }, ofID, remaining,
        removed);
    return finish();
}

void BaseInventoryCollection::RemoveMatching(Ref<IInventoryShortcut> shortcut,
                                             FunctionRef<bool(Ref<IInventoryShortcut> entry)> matches,
                                             std::optional<int> ofID, int& remaining, int& removed) {
    // Takes from the entry, and says whether the walk stays at its place, which the next entry has moved up into.
    const auto take = [&](Ref<IInventoryShortcut> entry) {
        if (entry->Quantity() > remaining) {
            entry->SetQuantity(entry->Quantity() - remaining);
            removed += remaining;
            if (!shortcut->InventorySpacePerStack()) {
                ReleaseSpace(parent, shortcut, remaining);
            }
            remaining = 0;
            return false;
        }
        ReleaseSpace(parent, shortcut, entry->Quantity());
        itemList.Remove(entry);
        remaining -= entry->Quantity();
        removed += entry->Quantity();
        return true;
    };
    if (ofID) {
        const auto same = itemList.OfID(*ofID);
        // A copy, because every entry taken whole is erased from the group that the span looks
        // into. `take` receives a reference made from the plain pointer, which keeps the entry
        // alive while its quantity is read after the removal.
        const std::vector<IInventoryShortcut*> entries(same.begin(), same.end());
        for (IInventoryShortcut* entry : entries) {
            if (remaining < 1) {
                return;
            }
            if (matches(entry)) {
                take(entry);
            }
        }
        return;
    }
    // Releasing space may lead to changes of the list when there is a limit, so the count and the
    // entry are read anew at each step instead of being kept from the start.
    for (int i = 0; i < itemList.Count() && remaining >= 1;) {
        auto entry = itemList[i];
        if (!matches(entry) || !take(entry)) {
            ++i;
        }
    }
}

void BaseInventoryCollection::RemoveItemType(int typeID, bool removeSubTypes, bool showNotification, bool showConsole) {
    // The matches are gathered into a list of their own before anything is removed, so the walk
    // does not depend on the list that shrinks. An entry whose type is not registered stays.
    auto matching = itemList.Values().Filter([&](Ref<IInventoryShortcut> entry) {
        auto type = Qarn::ItemTypes()->Get(entry->ItemTypeID());
        return type && (type->RealID() == typeID || (removeSubTypes && type->IsSubTypeOf(typeID)));
    });
    // Each entry leaves by itself; what reads the list between two of them carries out the removals so far.
    itemList.BeginRemovals();
    for (auto entry : matching) {
        parent->RemoveAccess(entry, entry->Quantity(), showNotification, showConsole);
    }
    itemList.EndRemovals();
}

// Counting and finding

bool BaseInventoryCollection::Contains(Ref<IInventoryShortcut> shortcut) {
    return itemList.Contains(shortcut);
}

bool BaseInventoryCollection::ContainsEqual(Ref<IInventoryShortcut> shortcut) {
    return Contains(shortcut) ||
           itemList.Values().Any([&](Ref<IInventoryShortcut> entry) { return entry->IsEqual(shortcut); });
}

bool BaseInventoryCollection::Contains(int id) {
    return itemList.HasID(id);
}

bool BaseInventoryCollection::Contains(int id, int quantity) {
    // The sum is compared only after an entry was counted, so an ID that is not held gives false
    // even for a quantity of 0.
    int sum = 0;
    for (auto* entry : itemList.OfID(id)) {
        sum += entry->Quantity();
        if (sum >= quantity) {
            return true;
        }
    }
    return false;
}

int BaseInventoryCollection::GetCount(int id) {
    int sum = 0;
    for (auto* entry : itemList.OfID(id)) {
        sum += entry->Quantity();
    }
    return sum;
}

// With a limit of 10 and 7 held, 3 more are allowed. The floor of 0 matters: with 11 held the
// difference is -1, which would read as no limit at all.
int BaseInventoryCollection::GetAllowedCount(int id, int quantityLimit) {
    return quantityLimit < 1 ? -1 : std::max(quantityLimit - GetCount(id), 0);
}

Ref<IInventoryShortcut> BaseInventoryCollection::Find(int id) {
    return itemList.Values().Find([&](Ref<IInventoryShortcut> entry) { return entry->ID() == id; });
}

// Gives the first match in list order; without a condition the ID alone decides.
Ref<IInventoryShortcut> BaseInventoryCollection::Find(int id, Ref<VariableCondition> condition) {
    return itemList.Values().Find([&](Ref<IInventoryShortcut> entry) {
        return entry->ID() == id && (!condition || condition->CheckVariables(entry->Variables()));
    });
}

Ref<IInventoryShortcut> BaseInventoryCollection::Find(Ref<IShortcut> equalTo) {
    if (!equalTo) {
        return {};
    }
    return itemList.Values().Find([&](Ref<IInventoryShortcut> entry) { return equalTo->IsEqual(entry); });
}

Ref<IInventoryShortcut> BaseInventoryCollection::Find(const std::string& guid) {
    return itemList.Get(guid);
}

void BaseInventoryCollection::Collect(int id, int quantity, List<Ref<IShortcut>>& list) {
    TakeUnits(itemList.Values().Filter([id](Ref<IInventoryShortcut> entry) { return entry->ID() == id; }), quantity,
              list);
}

void BaseInventoryCollection::TakeUnits(const List<Ref<IInventoryShortcut>>& candidates, int quantity,
                                        List<Ref<IShortcut>>& list) {
    // Gathers entries until they cover the quantity, and they stay in the collection. For 5 units
    // from stacks of 3 and 4, the list gets the first stack and a part of 2 split from the second,
    // which becomes an entry of its own. If the candidates hold too little, the list simply ends
    // short, so a caller that needs the full amount has to count first.
    int remaining = quantity;
    for (auto entry : candidates) {
        if (entry->Quantity() > remaining) {
            auto part = entry->Split(remaining);
            part->SetGUID("");
            itemList.Add(part);
            list.Add(part);
            return;
        }
        list.Add(entry);
        remaining -= entry->Quantity();
        if (remaining < 1) {
            return;
        }
    }
}

// Lists for menus and shops

void BaseInventoryCollection::GetByItemType(int typeID, bool checkParent, List<Ref<IShortcut>>& list) {
    // This does not affect which entries are listed, as the walk below asks them directly; it
    // brings the cached types up to date and clears dataChanged.
    UpdateLists();
    for (auto entry : itemList) {
        // With every type asked for, no entry is asked for its own: a box's whole stock is listed so.
        if (typeID == -1 || MatchesType(typeID, checkParent, entry->ItemTypeID())) {
            list.Add(entry);
        }
    }
}

void BaseInventoryCollection::GetByItemType(int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) {
    UpdateLists();
    for (auto entry : itemList) {
        // With every type asked for, no entry is asked for its own: a box's whole stock is listed so.
        if (typeID == -1 || MatchesType(typeID, checkParent, entry->ItemTypeID())) {
            list.Add(entry);
        }
    }
}

void BaseInventoryCollection::GetStealable(List<Ref<IShortcut>>& list) {
    UpdateLists();
    for (auto entry : itemList) {
        if (entry->Stealable()) {
            list.Add(entry);
        }
    }
}

// No list at all lets every type through, while an empty list lets none through. Types are
// compared exactly here; subtypes count only in the overload that takes checkParent.
bool BaseInventoryCollection::HasSellable(const std::optional<List<int>>& itemTypes) {
    UpdateLists();
    return itemList.Values().Any([&](Ref<IInventoryShortcut> entry) {
        return entry->Sellable() && (!itemTypes || itemTypes->Contains(entry->ItemTypeID()));
    });
}

bool BaseInventoryCollection::HasSellable(int typeID, bool checkParent) {
    UpdateLists();
    return itemList.Values().Any([&](Ref<IInventoryShortcut> entry) {
        return entry->Sellable() && MatchesType(typeID, checkParent, entry->ItemTypeID());
    });
}

void BaseInventoryCollection::GetSellable(List<Ref<ShopWrapperShortcut>>& list,
                                          const std::optional<List<int>>& itemTypes) {
    UpdateLists();
    for (auto entry : itemList) {
        if (entry->Sellable() && (!itemTypes || itemTypes->Contains(entry->ItemTypeID()))) {
            list.Add(Make<ShopWrapperShortcut>(Ref<IShortcut>(entry), -1));
        }
    }
}

void BaseInventoryCollection::GetItemTypes(int parentType, List<int>& list, bool onlySellable) {
    UpdateLists();
    for (int type : itemType) {
        // HasSellable calls UpdateLists again in the middle of this walk. That is harmless only
        // because the flag was cleared above, so the second call returns at once and does not
        // rebuild itemType under the loop.
        if (onlySellable && !HasSellable(type, true)) {
            continue;
        }
        if (auto setting = Qarn::ItemTypes()->Get(type)) {
            setting->AddTypeToList(parentType, list);
        }
    }
}

// Goes through the cached distinct types, not the entries, so many stacks of one type cost one
// step. Only the sellable check goes back to the entries.
bool BaseInventoryCollection::HasItemType(bool checkParent, int parentTypeID, bool onlySellable, bool checkNewContent) {
    UpdateLists();
    List<int> tested;
    for (int type : checkNewContent ? newItemType : itemType) {
        if (onlySellable && !HasSellable(type, checkParent)) {
            continue;
        }
        if (parentTypeID == -1 || type == parentTypeID) {
            return true;
        }
        if (!checkParent || !tested.AddUnique(type)) {
            continue;
        }
        if (IsSubItemType(type, parentTypeID)) {
            return true;
        }
    }
    return false;
}

bool BaseInventoryCollection::HasNewItemTypes(bool checkParent, const List<int>& types, bool onlySellable) {
    UpdateLists();
    if (newItemType.IsEmpty() || types.IsEmpty()) {
        return false;
    }
    // Negative types are left out because HasItemType takes -1 as any type, and one such value in
    // the list would match all new content.
    return types.Any([&](int type) { return type >= 0 && HasItemType(checkParent, type, onlySellable, true); });
}

List<int> BaseInventoryCollection::GetUseableItemTypes(UseableIn useIn, int parentType) {
    UpdateLists();
    List<int> list;
    List<int> seen;
    for (auto entry : itemList) {
        // `seen` makes each type count once, however many useable entries share it; the order of
        // the tests matters, since an entry that is not useable must not use up its type.
        if (entry->IsUseable(useIn) && seen.AddUnique(entry->ItemTypeID())) {
            if (auto setting = Qarn::ItemTypes()->Get(entry->ItemTypeID())) {
                setting->AddTypeToList(parentType, list);
            }
        }
    }
    return list;
}

bool BaseInventoryCollection::HasUseableItems(UseableIn useIn) {
    UpdateLists();
    return itemList.Values().Any([&](Ref<IInventoryShortcut> entry) { return entry->IsUseable(useIn); });
}

// Unlike in MatchesType, -1 does not stand for any type here; HasUseableItems answers that
// question.
bool BaseInventoryCollection::HasUseableItemsByType(int typeID, UseableIn useIn, bool checkParent) {
    UpdateLists();
    return itemList.Values().Any([&](Ref<IInventoryShortcut> entry) {
        int type = entry->ItemTypeID();
        return entry->IsUseable(useIn) && (type == typeID || (checkParent && IsSubItemType(type, typeID)));
    });
}

// Save data

Ref<DataObject> BaseInventoryCollection::SaveGame() {
    auto data = Make<DataObject>();
    // The lambda gets its own copy of the list, since it runs when the writer reaches that place.
    // Its references keep the entries alive until then.
    if (WrittenLists* lists = WrittenLists::Open()) {
        // In a save's own text each entry is written where the writer reaches the list, a stack of an item from one
        // object filled anew.
        lists->Set(*data, "itemList", [entries = itemList.Values()](ListElements& elements) {
            for (auto entry : entries) {
                // A class derived from it may save more.
                const IInventoryShortcut& shortcut = *entry;
                if (typeid(shortcut) == typeid(ItemShortcut)) {
                    const auto stack = As<ItemShortcut>(entry);
                    elements.Add([&](DataObject& saved) { stack->SaveGame(saved); });
                } else {
                    elements.Add(entry->SaveGame());
                }
            }
        });
    } else {
        data->Set("itemList", itemList.Values().Map([](Ref<IInventoryShortcut> entry) { return entry->SaveGame(); }));
    }
    if (!addedItems.IsEmpty()) {
        data->Set("addedItems", addedItems.Values());
    }
    return data;
}

void BaseInventoryCollection::LoadGame(Ref<DataObject> data) {
    // Emptied before the data is looked at, so loading null leaves an empty collection, not the
    // former one.
    Clear();
    if (!data) {
        return;
    }
    List<int> added;
    if (data->Get("addedItems", added)) {
        addedItems.AddRange(added);
    }
    // The entries are read where they lie: loading a stack changes nothing in the saved data.
    static const DataKey kItemList("itemList");
    const auto entries = data->PeekFileArray(kItemList);
    itemList.Reserve(itemList.Count() + static_cast<int>(entries.size()));
    int max = MaxCount();
    for (const auto& entryData : entries) {
        auto entry = MakeBlankEntry();
        entry->LoadGame(entryData);
        // Drops saved entries whose ID has no place in the current range: with a maximum of 50, ID
        // 49 is kept and ID 50 is left out, along with its space.
        if (entry->ID() >= 0 && entry->ID() < max) {
            itemList.Add(entry);
            // The space is added without asking whether it fits, so loading does not turn entries
            // away for want of space.
            parent->AddOccupiedSpace(entry);
        }
    }
    dataChanged = true;
}

void BaseInventoryCollection::UpdateLoadGame(const List<Ref<DataObject>>& entries) {
    Clear();
    itemList.Reserve(entries.Count());
    int max = MaxCount();
    for (auto entryData : entries) {
        auto entry = MakeBlankEntry();
        entry->LoadGame(entryData);
        if (entry->ID() >= 0 && entry->ID() < max) {
            itemList.Add(entry);
            parent->AddOccupiedSpace(entry);
            // This form of data brings no record of IDs ever added, so it is rebuilt from the
            // entries held; an ID that was used up before the save counts as new again.
            addedItems.AddUnique(entry->ID());
        }
    }
    dataChanged = true;
}

}  // namespace QarnFramework
