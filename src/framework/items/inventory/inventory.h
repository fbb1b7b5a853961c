#pragma once

#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"
#include "framework/items/inventory/inventory_exchange.h"

namespace QarnFramework {

/// The quantity is negative for a removal; money has no shortcut.
using InventoryChanged = Callback<void(Ref<Inventory> inventory, ItemDropType type, int id, int level, int quantity,
                                       Ref<IShortcut> shortcut, bool showNotification, bool showConsole)>;

/// Everything that a combatant, a group or an item box owns: money and six collections, under a space limit.
/// A shortcut that is added may itself become an entry. A quantity of -1 means the shortcut's own.
class Inventory : public Managed, public virtual ISaveData, public virtual IInventoryExchange {
    QARN_DECLARE(Inventory);

public:
    Inventory() = default;
    explicit Inventory(Ref<IItemBoxInventory> itemBox) : itemBox(itemBox) {}
    explicit Inventory(Ref<Combatant> owner) : owner(owner) {}
    explicit Inventory(Ref<QarnFramework::Group> group) : group(group) {}
    ~Inventory() override;

    void Clear();
    /// The number of entries, not of units.
    int Count();
    bool IsEmpty() override;

    Ref<ItemInventory> Items();
    Ref<WeaponInventory> Weapons();
    Ref<ArmorInventory> Armors();
    Ref<CraftingInventory> Crafting();
    Ref<AIBehaviourInventory> AIBehaviours();
    Ref<AIRulesetInventory> AIRulesets();
    /// Empty for money.
    Ref<BaseInventoryCollection> Collection(ItemDropType type);

    // Owner
    Ref<Combatant> Owner() const { return owner; }
    Ref<QarnFramework::Group> Group() const { return group; }
    bool HasOwners() const { return !owner.IsNull() || !group.IsNull(); }
    /// The owner, or the leader of the owning group.
    Ref<Combatant> GetOwner() override;
    Ref<IContentSimple> GetContent() override;
    bool IsPlayerOwned();
    bool ShowNotifications() const { return showNotifications; }
    void SetShowNotifications(bool value) { showNotifications = value; }
    bool UseAddType() const { return useAddType; }
    void SetUseAddType(bool value) { useAddType = value; }

    // Space and limits
    float Space() override { return occupiedSpace; }
    float TotalSpace() override { return totalSpace; }
    bool Full() const { return occupiedSpace >= totalSpace; }
    bool HasLimit();
    /// Whether that much more fits; `add` books it, and negative space releases.
    bool CheckSpace(float space, bool add);
    void AddOccupiedSpace(Ref<IInventoryShortcut> entry);
    /// -1 when there is no limit.
    int GetAllowedCount(Ref<IShortcut> shortcut);
    int GetAllowedQuantity(Ref<IShortcut> shortcut, int quantity) override;
    /// Lowers the shortcut's quantity to what is allowed.
    void CheckQuantity(Ref<IShortcut> shortcut);
    bool CanCollect(Ref<IShortcut> shortcut, int quantity) override;

    // Adding and removing
    bool AddAccess(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent) override;
    bool Add(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent);
    void Add(const List<Ref<IShortcut>>& list, bool showNotification, bool showConsole);
    void Add(const List<Ref<ItemGain>>& gains, bool showNotification, bool showConsole);
    /// Takes everything over and leaves the other one empty.
    void Add(Ref<Inventory> other);
    void RemoveAccess(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) override;
    void Remove(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole);
    void Remove(const List<Ref<IShortcut>>& list, bool showNotification, bool showConsole);
    void RemoveItemType(int typeID, bool removeSubTypes, bool removeMoney, bool removeItems, bool removeWeapons,
                        bool removeArmor, bool showNotification, bool showConsole);
    void DropAccess(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) override;
    void Drop(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole);
    void Drop(const List<Ref<IShortcut>>& list, bool showNotification, bool showConsole);

    // Money
    int GetMoney(int id) override;
    Ref<MoneyShortcut> GetMoneyShortcut(int id);
    int MoneyCount();
    bool HasEnoughMoney(int id, int quantity) override;
    void AddMoneyAccess(int id, int quantity, bool showNotification, bool showConsole) override;
    void AddMoney(int id, int quantity, bool showNotification, bool showConsole);
    void SubMoneyAccess(int id, int quantity, bool showNotification, bool showConsole) override;
    void SubMoney(int id, int quantity, bool showNotification, bool showConsole);
    void SetMoneyAccess(int id, int quantity, bool showNotification, bool showConsole);
    void SetMoney(int id, int quantity, bool showNotification, bool showConsole);
    void CheckMoneyQuantityLimits();

    // Counting and listing
    int GetCount(Ref<IShortcut> shortcut) override;
    int GetGainCount(Ref<ItemGain> gain);
    bool Has(Ref<IShortcut> shortcut, int quantity = -1);
    bool Has(const List<Ref<IShortcut>>& list);
    bool Has(const List<Ref<ItemGain>>& gains);
    Ref<IInventoryShortcut> Get(ItemDropType type, const std::string& guid);
    void GetAll(ContentKinds kinds, int typeID, bool checkParent, List<Ref<IShortcut>>& list);
    void GetAll(ContentKinds kinds, int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) override;
    void GetItemTypes(int parentType, List<int>& list, bool onlySellable, ContentKinds kinds) override;
    bool HasItemType(bool checkParent, int typeID, bool onlySellable, ContentKinds kinds,
                     bool checkNewContent) override;
    bool HasNewItemTypes(bool checkParent, const List<int>& types, bool onlySellable, ContentKinds kinds) override;
    /// Without a list of item types, any type counts.
    bool HasSellable(ContentKinds kinds, const std::optional<List<int>>& itemTypes);
    void GetSellable(List<Ref<ShopWrapperShortcut>>& list, ContentKinds kinds,
                     const std::optional<List<int>>& itemTypes);
    List<Ref<IShortcut>> GetStealable(bool addItems, bool addWeapons, bool addArmors);

    // Equipment
    int GetEquippedWeaponCount(int id);
    int GetEquippedArmorCount(int id);
    Ref<EquipShortcut> GetEquipment(Ref<EquipShortcut> equip);
    List<Ref<EquipShortcut>> GetEquipmentByPart(int partID, bool addWeapons, bool addArmors);
    bool HasEquipment();
    bool HasEquippedEquipment();

    // Changes
    /// Raised once for all the changes of a frame; an inventory without owners raises it at once, or at the end of
    /// a transfer.
    Notify& Changed() override { return changedHandler; }
    /// While one lives, an inventory without owners raises `Changed` once, when the last ends, for everything that
    /// changed meanwhile; and entries leave their collections without moving up the rest each time, as when a box is
    /// emptied in its order.
    class Transfer {
    public:
        explicit Transfer(Ref<Inventory> inventory);
        ~Transfer();
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;

    private:
        Ref<Inventory> inventory;
    };
    /// While one lives, entries leave the inventory's collections without moving up the rest each time; whatever reads
    /// a collection meanwhile carries out the removals so far. They nest, and transfers count among them.
    class LeavingTogether {
    public:
        explicit LeavingTogether(Ref<Inventory> inventory) : inventory(inventory) { inventory->BeginLeaving(); }
        ~LeavingTogether() { inventory->EndLeaving(); }
        LeavingTogether(const LeavingTogether&) = delete;
        LeavingTogether& operator=(const LeavingTogether&) = delete;

    private:
        Ref<Inventory> inventory;
    };
    /// Raised at once for each change.
    InventoryChanged& ContentChanged() { return contentChangedHandler; }
    void MarkFireChanged();
    void FireChanged();
    /// Whether some inventory holds changes that it has not raised yet; until one does, `FireChanged` does nothing.
    static bool AnyChangeToFire() { return withChangesToFire > 0; }
    void FireChanged(ItemDropType type, int id, int level, int quantity, Ref<IShortcut> shortcut, bool showNotification,
                     bool showConsole);
    void CheckDataChanged(ContentKinds kinds) override;
    float LastTimestamp() const { return lastTimestamp; }
    void SetLastTimestamp(float value) { lastTimestamp = value; }
    void SetTimestamp(Ref<ITimestamp> entry);
    void AutoAddShortcut(Ref<IShortcut> shortcut);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    void OnConstructed() override;

private:
    void SetMarkFireChanged(bool value);
    /// See `LeavingTogether`.
    void BeginLeaving();
    void EndLeaving();
    enum class MoneyConsole { Add, Remove, Set };

    Ref<BaseInventoryCollection> ExistingCollection(ItemDropType type);
    List<Ref<BaseInventoryCollection>> ExistingCollections();
    List<Ref<BaseInventoryCollection>> Collections(const ContentKinds& kinds);
    Ref<BaseInventoryCollection> CollectionFor(Ref<IShortcut> shortcut);
    bool Fits(float space, bool blockOverflow) const;
    void ApplyFullCasts(Ref<Combatant> combatant);
    int ClampMoney(int id, int held);
    void ShowMoneyNotification(int id, int change, bool showNotification);
    void PrintMoneyConsole(int id, int amount, MoneyConsole line);
    bool CurrencyMatches(int id, int typeID, bool checkParent);
    int GetEquippedCount(EquipSet type, int id);
    void LoadMoney(Ref<DataObject> data);
    void LoadAI(Ref<DataObject> data, bool loadBehaviours, bool loadRulesets);
    void LoadCollection(Ref<DataObject> data, const char* key, const char* olderKey,
                        Ref<BaseInventoryCollection> collection);

    Ref<IItemBoxInventory> itemBox;
    Ref<Combatant> owner;
    Ref<QarnFramework::Group> group;
    float lastTimestamp = -1;
    bool useAddType = true;
    OrderedMap<int, int> money;
    Ref<ItemInventory> items;
    Ref<WeaponInventory> weapons;
    Ref<ArmorInventory> armors;
    Ref<CraftingInventory> crafting;
    Ref<AIBehaviourInventory> aiBehaviours;
    Ref<AIRulesetInventory> aiRulesets;
    float occupiedSpace = 0;
    float totalSpace = 0;
    bool showNotifications = false;
    bool markFireChanged = false;
    /// The transfers under way.
    int transfers = 0;
    /// The bursts of removals under way, transfers among them.
    int leaving = 0;
    /// The inventories whose `markFireChanged` is set, so that a frame without changes need not look at each.
    static inline int withChangesToFire = 0;
    Notify changedHandler;
    InventoryChanged contentChangedHandler;
};

}  // namespace QarnFramework
