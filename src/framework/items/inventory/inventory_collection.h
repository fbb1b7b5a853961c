#pragma once

#include <unordered_set>

#include "framework/core/enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Raised for each stack that receives units, with the units that it received.
using InventoryAdded = Callback<void(Ref<Inventory> inventory, Ref<IInventoryShortcut> shortcut, int quantity,
                                     bool showNotification, bool showConsole, bool markNewContent)>;

/// A collection's entries in the order in which they came, found by their GUID and told by their ID at once. A
/// stack's ID is set as it is made or read and never changes while it lies here, so the entries filed under each ID
/// hold.
class InventoryEntries {
public:
    int Count() const { return entries.Count(); }
    Ref<IInventoryShortcut> operator[](int index) const { return entries[index]; }
    /// See `GUIDCollection::Values`.
    const List<Ref<IInventoryShortcut>>& Values() const { return entries.Values(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    Ref<IInventoryShortcut> Get(const std::string& guid) const { return entries.Get(guid); }
    bool Contains(Ref<IInventoryShortcut> entry) const { return entries.Contains(entry); }
    /// Whether an entry has that ID.
    bool HasID(int id) const { return ofID.contains(id); }
    /// The entries of that ID, in the order in which they came; none for an ID that no entry has.
    std::span<IInventoryShortcut* const> OfID(int id) const;
    std::string CreateGUID() const { return entries.CreateGUID(); }

    void Add(Ref<IInventoryShortcut> entry);
    bool Remove(Ref<IInventoryShortcut> entry);
    void Clear();
    void Reserve(int count) { entries.Reserve(count); }
    void BeginRemovals() { entries.BeginRemovals(); }
    void EndRemovals() { entries.EndRemovals(); }

    void Trace(Tracer& tracer) { entries.Trace(tracer); }

private:
    GUIDCollection<IInventoryShortcut> entries;
    /// The entries of each ID, in their order; the map is only looked up, never walked. Not held here: `entries`
    /// holds each while it lies here.
    std::unordered_map<int, std::vector<IInventoryShortcut*>> ofID;
};

/// The IDs ever added to a collection, in the order in which each first came (as a save lists them, with whatever
/// repeats it held), and told at once.
class AddedIDs {
public:
    const List<int>& Values() const { return ids; }
    bool IsEmpty() const { return ids.IsEmpty(); }
    /// Adds the ID unless it is there, and says whether it did.
    bool AddUnique(int id);
    /// Adds them all as they stand, as a save gives them.
    void AddRange(const List<int>& more);
    void Clear();

private:
    List<int> ids;
    std::unordered_set<int> known;
};

/// An inventory's entries of one kind, in the order in which they came: stacking, removing, counting and saving.
class BaseInventoryCollection : public Managed, public virtual ISaveData {
    QARN_DECLARE(BaseInventoryCollection);

public:
    virtual void Clear();
    /// The number of entries, not of units.
    int Count();
    bool IsEmpty();
    std::string CreateGUID();
    void CheckDataChanged();
    void MarkDataChanged(bool fireChanged);
    /// See `GUIDCollection::BeginRemovals`.
    void BeginRemovals() { itemList.BeginRemovals(); }
    void EndRemovals() { itemList.EndRemovals(); }
    InventoryAdded& Added() { return addedHandler; }

    virtual bool Add(Ref<IInventoryShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent);
    /// Takes everything over and leaves the other collection empty.
    void Add(Ref<BaseInventoryCollection> other);
    /// Takes from the entry itself, then from equal entries, then from any of the same ID. Gives the units removed.
    virtual int Remove(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification, bool showConsole);
    void RemoveItemType(int typeID, bool removeSubTypes, bool showNotification, bool showConsole);
    void Set(const List<Ref<IInventoryShortcut>>& list);

    bool Contains(Ref<IInventoryShortcut> shortcut);
    bool ContainsEqual(Ref<IInventoryShortcut> shortcut);
    bool Contains(int id);
    virtual bool Contains(int id, int quantity);
    virtual int GetCount(int id);
    /// -1 when the limit is below 1.
    int GetAllowedCount(int id, int quantityLimit);

    /// The entries themselves, in order, as long as nothing is added or removed.
    const List<Ref<IInventoryShortcut>>& Entries();
    Ref<IInventoryShortcut> Find(int id);
    Ref<IInventoryShortcut> Find(int id, Ref<VariableCondition> condition);
    Ref<IInventoryShortcut> Find(Ref<IShortcut> equalTo);
    Ref<IInventoryShortcut> Find(const std::string& guid);
    /// Lists entries that add up to the quantity, splitting one if need be. They stay in the collection.
    virtual void Collect(int id, int quantity, List<Ref<IShortcut>>& list);

    void GetByItemType(int typeID, bool checkParent, List<Ref<IShortcut>>& list);
    void GetByItemType(int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list);
    void GetStealable(List<Ref<IShortcut>>& list);
    bool HasSellable(const std::optional<List<int>>& itemTypes);
    bool HasSellable(int typeID, bool checkParent);
    void GetSellable(List<Ref<ShopWrapperShortcut>>& list, const std::optional<List<int>>& itemTypes);
    void GetItemTypes(int parentType, List<int>& list, bool onlySellable);
    bool HasItemType(bool checkParent, int parentTypeID, bool onlySellable, bool checkNewContent);
    bool HasNewItemTypes(bool checkParent, const List<int>& types, bool onlySellable);
    List<int> GetUseableItemTypes(UseableIn useIn, int parentType);
    bool HasUseableItems(UseableIn useIn);
    bool HasUseableItemsByType(int typeID, UseableIn useIn, bool checkParent);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
    /// Reads the older layout, a bare array of entries.
    void UpdateLoadGame(const List<Ref<DataObject>>& entries);

protected:
    /// Lists candidates, in order, until they add up to the quantity; the last is split if it holds more. The split-off
    /// part joins the collection.
    void TakeUnits(const List<Ref<IInventoryShortcut>>& candidates, int quantity, List<Ref<IShortcut>>& list);

    explicit BaseInventoryCollection(Ref<Inventory> parent) : parent(parent) {}

    virtual Ref<IInventoryShortcut> MakeBlankEntry() = 0;
    /// The number of definitions of this kind.
    virtual int MaxCount() = 0;
    virtual void AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                 bool showConsole) = 0;
    virtual void RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                    bool showConsole) = 0;
    /// Rebuilds the type caches if the content has changed.
    virtual void UpdateLists();
    void AddToItemList(Ref<IInventoryShortcut> entry);
    void FireAdded(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification, bool showConsole,
                   bool markNewContent);
    /// The play trace's line that the inventory took `added` of the `asked` of the shortcut, and why not the rest.
    void TraceRefused(IInventoryShortcut& shortcut, int asked, int added, const char* why);
    /// Spreads the shortcut over the entries by its add type, as far as space is booked for it.
    void AddToList(Ref<IInventoryShortcut> shortcut, int& added, bool showNotification, bool showConsole,
                   bool markNewContent);
    /// Whether the type matches an entry's: -1 matches all, and with `checkParent` so does an ancestor.
    static bool MatchesType(int typeID, bool checkParent, int entryType);

    Ref<Inventory> parent;
    InventoryEntries itemList;
    List<int> itemType;
    List<int> newItemType;
    AddedIDs addedItems;  ///< Every ID that was ever added, to tell a first add.
    bool dataChanged = false;

private:
    /// Takes up to `remaining` units from the entries that `matches` accepts, in their order, and counts them in
    /// `removed`. The whole list is walked by index, as it stands at each step, unless `ofID` says that only entries
    /// of that ID can match and that nothing but these removals changes the list meanwhile.
    void RemoveMatching(Ref<IInventoryShortcut> shortcut, FunctionRef<bool(Ref<IInventoryShortcut> entry)> matches,
                        std::optional<int> ofID, int& remaining, int& removed);

    InventoryAdded addedHandler;
};

/// The typed face of a collection whose entries are all `T`.
template <class T, class Base = BaseInventoryCollection>
class InventoryCollection : public Base {
public:
    /// The collection's own list of entries, live: read it at once, and keep a copy to walk while the collection
    /// changes. `Typed` makes such a copy with the entries as `T`.
    const List<Ref<IInventoryShortcut>>& GetAll() { return this->Entries(); }
    Ref<T> Get(int id) { return As<T>(this->Find(id)); }
    Ref<T> Get(int id, Ref<VariableCondition> condition) { return As<T>(this->Find(id, condition)); }
    Ref<T> Get(Ref<IShortcut> equalTo) { return As<T>(this->Find(equalTo)); }
    Ref<T> Get(const std::string& guid) { return As<T>(this->Find(guid)); }
    void Get(int id, int quantity, List<Ref<IShortcut>>& list) { this->Collect(id, quantity, list); }

    /// A copy of the entries, each as `T`.
    static List<Ref<T>> Typed(const List<Ref<IInventoryShortcut>>& entries) {
        return entries.Map([](Ref<IInventoryShortcut> entry) { return As<T>(entry); });
    }

protected:
    explicit InventoryCollection(Ref<Inventory> parent) : Base(parent) {}
};

}  // namespace QarnFramework
