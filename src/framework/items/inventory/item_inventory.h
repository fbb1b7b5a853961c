/*
 * Declares the collections that hold an inventory's items and its equipment, each built on the
 * InventoryCollection template with its own kind of shortcut. Weapons and armour share one class
 * and differ in the EquipSet value that their constructors hand to it. The protected overrides
 * supply a blank entry, the highest count and the notices for entries that come and go.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// An inventory's items.
class ItemInventory : public InventoryCollection<ItemShortcut> {
    QARN_DECLARE(ItemInventory);

public:
    explicit ItemInventory(Ref<Inventory> parent) : InventoryCollection(parent) {}

    List<Ref<ItemShortcut>> GetUseableItems(UseableIn useIn);
    List<Ref<ItemShortcut>> GetUseableItemsByType(int typeID, UseableIn useIn, bool checkParent);

protected:
    Ref<IInventoryShortcut> MakeBlankEntry() override;
    int MaxCount() override;
    void AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                         bool showConsole) override;
    void RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                            bool showConsole) override;
};

/// A collection of equipment, whose queries can ask for a level.
class EquipmentInventory : public InventoryCollection<EquipShortcut> {
    QARN_DECLARE(EquipmentInventory);

public:
    using InventoryCollection::Get;
    using InventoryCollection::GetCount;

    /// Level -1 means any.
    bool HasEquip(int id, int level, int quantity);
    /// Level -1 means any.
    int GetCount(int id, int level);
    // The overloads with a level would hide the inherited Get and GetCount, so the using lines
    // above must stay for callers that pass no level.
    Ref<EquipShortcut> Get(int id, int level);
    Ref<EquipShortcut> Get(int id, int level, Ref<VariableCondition> condition);
    void Get(int id, int level, int quantity, List<Ref<IShortcut>>& list);
    void GetByEquipmentPart(int partID, List<Ref<EquipShortcut>>& list);

protected:
    // Protected, so outside code gets a collection through WeaponInventory or ArmorInventory,
    // which fix the set, and cannot pick one itself.
    EquipmentInventory(Ref<Inventory> parent, EquipSet type) : InventoryCollection(parent), type(type) {}

    Ref<IInventoryShortcut> MakeBlankEntry() override;
    int MaxCount() override;
    void AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                         bool showConsole) override;
    void RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                            bool showConsole) override;

private:
    // The set this collection was built for. It is private, so the two derived classes can give it
    // only through the constructor.
    EquipSet type;
};

/// An inventory's weapons.
class WeaponInventory : public EquipmentInventory {
    QARN_DECLARE(WeaponInventory);

public:
    explicit WeaponInventory(Ref<Inventory> parent) : EquipmentInventory(parent, EquipSet::Weapon) {}
};

/// An inventory's armour.
class ArmorInventory : public EquipmentInventory {
    QARN_DECLARE(ArmorInventory);

public:
    explicit ArmorInventory(Ref<Inventory> parent) : EquipmentInventory(parent, EquipSet::Armor) {}
};

}  // namespace QarnFramework
