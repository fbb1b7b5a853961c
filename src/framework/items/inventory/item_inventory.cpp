/*
 * Implements the collections of items, weapons and armours within an inventory. Their notification
 * methods gather the defaults for one kind of goods and pass them to AnnounceGoods, which shows
 * the notice, prints the console line and reports the change to the parent inventory. The query
 * methods call UpdateLists before they read the entries and then filter them by ID, level, type or
 * use. Weapons and armours share the code of EquipmentInventory, where `type` tells them apart.
 */
#include "framework/items/inventory/item_inventory.h"

#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/goods_definition.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(ItemInventory, InventoryCollection<ItemShortcut>) {}

QARN_CLASS(EquipmentInventory, InventoryCollection<EquipShortcut>) {}

// Neither class adds stored fields or behaviour in this code; what differs between them is decided
// by `type` in the base class.
QARN_CLASS(WeaponInventory, EquipmentInventory) {}

QARN_CLASS(ArmorInventory, EquipmentInventory) {}

namespace {

/// What one kind of goods says when it comes or goes, unless its definition says otherwise.
struct GoodsNotices {
    // May be null, as may `console`; that part of the announcement is then left out.
    Ref<InventoryNotification> notification;
    Ref<ConsoleTextInventory> console;
    ItemDropType kind;
    // Equipment passes its own level. Items have none and pass -1.
    int level;
};

// Runs three independent steps, so a hidden notice does not stop the console line or the change
// event. `quantity` comes in as a positive number for gains and losses alike, and `adding` gives
// the direction: losing 3 shows and prints 3, but reports -3 to the parent.
void AnnounceGoods(Ref<Inventory> parent, Ref<IInventoryShortcut> shortcut, int quantity, bool adding,
                   bool showNotification, bool showConsole, const GoodsNotices& defaults) {
    // A shortcut that is not a GoodsShortcut has no definition here, and the defaults apply to it.
    auto goods = As<GoodsShortcut>(shortcut);
    auto definition = goods ? goods->Definition() : Ref<GoodsDefinition>();
    if (parent->ShowNotifications() && showNotification) {
        auto notification = defaults.notification;
        // One switch covers both directions. When it is on, the definition's notice replaces the
        // default even if it is null, which is how a definition can silence its notice.
        if (definition && definition->ownNotifications) {
            notification = adding ? definition->addedNotification : definition->removedNotification;
        }
        if (notification) {
            notification->Show(parent->GetOwner(), shortcut, quantity);
        }
    }
    // A loss of nothing prints no line, while a gain is printed whatever its quantity.
    bool printable = adding || quantity > 0;
    if (printable && showConsole && Qarn::ConsoleSettings()->displayInventory && parent->IsPlayerOwned()) {
        // Unlike the notices, console texts have one switch for gains and another for losses, so a
        // definition can replace just one of them.
        bool own = definition && (adding ? definition->ownConsoleAdd : definition->ownConsoleRemove);
        auto text = own ? (adding ? definition->consoleAdd : definition->consoleRemove) : defaults.console;
        if (text && parent->Owner()) {
            text->Print(parent->Owner(), shortcut, shortcut->FormatQuantity(quantity));
        } else if (text && parent->Group()) {
            // An inventory without a single owner prints in the name of its group. With neither an
            // owner nor a group, nothing is printed.
            text->Print(parent->Group()->GetGroup(), shortcut, shortcut->FormatQuantity(quantity));
        }
    }
    // Runs whatever the display settings are, so that listeners learn of silent changes too. Both
    // flags are passed on to them.
    parent->FireChanged(defaults.kind, shortcut->ID(), defaults.level, adding ? quantity : -quantity, shortcut,
                        showNotification, showConsole);
}

}  // namespace

// Items

Ref<IInventoryShortcut> ItemInventory::MakeBlankEntry() {
    return Make<ItemShortcut>();
}

int ItemInventory::MaxCount() {
    // The number of items defined in the project, not of those held.
    return Qarn::Items()->Count();
}

void ItemInventory::AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                    bool showConsole) {
    auto notices = Qarn::InventorySettings()->notifications;
    AnnounceGoods(parent, shortcut, quantity, /*adding=*/true, showNotification, showConsole,
                  {notices->itemAdded, Qarn::ConsoleSettings()->inventoryAddItem, ItemDropType::Item, -1});
}

void ItemInventory::RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                       bool showConsole) {
    auto notices = Qarn::InventorySettings()->notifications;
    AnnounceGoods(parent, shortcut, quantity, /*adding=*/false, showNotification, showConsole,
                  {notices->itemRemoved, Qarn::ConsoleSettings()->inventoryRemoveItem, ItemDropType::Item, -1});
}

List<Ref<ItemShortcut>> ItemInventory::GetUseableItems(UseableIn useIn) {
    // Brings the lists up to date before they are read. The other queries here do the same, and a
    // new one should keep to this order.
    UpdateLists();
    return Typed(GetAll()).Filter([&](Ref<ItemShortcut> item) { return item->IsUseable(useIn); });
}

List<Ref<ItemShortcut>> ItemInventory::GetUseableItemsByType(int typeID, UseableIn useIn, bool checkParent) {
    // A negative type means any type, in which case `checkParent` plays no part.
    if (typeID < 0) {
        return GetUseableItems(useIn);
    }
    UpdateLists();
    return Typed(GetAll()).Filter([&](Ref<ItemShortcut> item) {
        if (!item->IsUseable(useIn)) {
            return false;
        }
        // The type may be missing; an exact match of the ID still counts then. If type 4 is a
        // subtype of 1, a search for 1 finds items of type 4 only with `checkParent`.
        auto type = Qarn::ItemTypes()->Get(item->ItemTypeID());
        return item->ItemTypeID() == typeID || (checkParent && type && type->IsSubTypeOf(typeID));
    });
}

// Equipment

namespace {

/// An entry whose definition cannot be found counts as ID -1.
int ResolvedID(Ref<EquipShortcut> entry) {
    // The stored ID is ignored when the definition is gone, so such an entry cannot match a search
    // for a real ID.
    return entry->Setting() ? entry->ID() : -1;
}

// The level has to match exactly, and -1 is no wildcard here, unlike in HasEquip and GetCount.
bool IsOf(Ref<EquipShortcut> entry, int id, int level) {
    return ResolvedID(entry) == id && entry->Level() == level;
}

}  // namespace

Ref<IInventoryShortcut> EquipmentInventory::MakeBlankEntry() {
    return Make<EquipShortcut>();
}

int EquipmentInventory::MaxCount() {
    // Counts the definitions of the one kind that this collection holds.
    return type == EquipSet::Weapon ? Qarn::Weapons()->Count() : Qarn::Armors()->Count();
}

void EquipmentInventory::AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                         bool showConsole) {
    auto notices = Qarn::InventorySettings()->notifications;
    auto console = Qarn::ConsoleSettings();
    // The result is used without a test, so the shortcut passed in must be an EquipShortcut.
    int level = As<EquipShortcut>(shortcut)->Level();
    AnnounceGoods(parent, shortcut, quantity, /*adding=*/true, showNotification, showConsole,
                  type == EquipSet::Weapon
                      ? GoodsNotices{notices->weaponAdded, console->inventoryAddWeapon, ItemDropType::Weapon, level}
                      : GoodsNotices{notices->armorAdded, console->inventoryAddArmor, ItemDropType::Armor, level});
}

void EquipmentInventory::RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                            bool showConsole) {
    auto notices = Qarn::InventorySettings()->notifications;
    auto console = Qarn::ConsoleSettings();
    int level = As<EquipShortcut>(shortcut)->Level();
    AnnounceGoods(
        parent, shortcut, quantity, /*adding=*/false, showNotification, showConsole,
        type == EquipSet::Weapon
            ? GoodsNotices{notices->weaponRemoved, console->inventoryRemoveWeapon, ItemDropType::Weapon, level}
            : GoodsNotices{notices->armorRemoved, console->inventoryRemoveArmor, ItemDropType::Armor, level});
}

// Adds up matching entries until the quantity is reached. With 2 at level 1 and 3 at level 2, a
// search for 4 succeeds at level -1, which accepts any level, but fails at level 1. The test sits
// inside the loop, so at least one entry must match even for a quantity of 0.
bool EquipmentInventory::HasEquip(int id, int level, int quantity) {
    UpdateLists();
    int sum = 0;
    for (auto entry : Typed(GetAll())) {
        if (ResolvedID(entry) == id && (level == -1 || entry->Level() == level)) {
            sum += entry->Quantity();
            if (sum >= quantity) {
                return true;
            }
        }
    }
    return false;
}

// Matches like HasEquip but goes through all entries for the full sum, which is 0 when nothing
// matches.
int EquipmentInventory::GetCount(int id, int level) {
    UpdateLists();
    int sum = 0;
    for (auto entry : Typed(GetAll())) {
        if (ResolvedID(entry) == id && (level == -1 || entry->Level() == level)) {
            sum += entry->Quantity();
        }
    }
    return sum;
}

Ref<EquipShortcut> EquipmentInventory::Get(int id, int level) {
    UpdateLists();
    return Typed(GetAll()).Find([&](Ref<EquipShortcut> entry) { return IsOf(entry, id, level); });
}

// A null condition accepts any variables, which makes this the same search as the one without a
// condition.
Ref<EquipShortcut> EquipmentInventory::Get(int id, int level, Ref<VariableCondition> condition) {
    UpdateLists();
    return Typed(GetAll()).Find([&](Ref<EquipShortcut> entry) {
        return IsOf(entry, id, level) && (!condition || condition->CheckVariables(entry->Variables()));
    });
}

void EquipmentInventory::Get(int id, int level, int quantity, List<Ref<IShortcut>>& list) {
    UpdateLists();
    // Collects all matching entries first, since the quantity may have to come from more than one
    // of them.
    List<Ref<IInventoryShortcut>> candidates;
    for (auto entry : Typed(GetAll())) {
        if (IsOf(entry, id, level)) {
            candidates.Add(entry);
        }
    }
    TakeUnits(candidates, quantity, list);
}

// Adds whole entries, not units, and keeps what the list already holds. A part of -1 accepts any
// equipment with a definition; entries without one are skipped in either case.
void EquipmentInventory::GetByEquipmentPart(int partID, List<Ref<EquipShortcut>>& list) {
    UpdateLists();
    for (auto entry : Typed(GetAll())) {
        auto setting = entry->Setting();
        if (setting && (partID == -1 || setting->IsEquipableOn(partID))) {
            list.Add(entry);
        }
    }
}

}  // namespace QarnFramework
