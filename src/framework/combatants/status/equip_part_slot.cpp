/*
 * Holds the state of one equipment part and answers whether its item may come off. The setters
 * make three states exclude each other: an own item, blocked by another part, or linked to one,
 * with -1 for no such part. GetPartSet turns the item and partSetIndex into the set that the
 * unequip, lock and viewer checks work on. SaveGame and LoadGame carry the state through a
 * DataObject, and loading drops an item whose ID is out of range.
 */
#include "framework/combatants/status/equip_part_slot.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(EquipPartSlot, Managed) {
    QARN_HOLDS(equipment);
}

// Assigns the fields directly, since SetEquipment would reset blocked and linked. The item goes
// through its own GetCopy with its full quantity instead of being shared.
Ref<EquipPartSlot> EquipPartSlot::GetCopy() {
    auto copy = Make<EquipPartSlot>(contribute);
    if (equipment) {
        copy->equipment = As<EquipShortcut>(equipment->GetCopy(equipment->Quantity()));
    }
    copy->blocked = blocked;
    copy->linked = linked;
    copy->partSetIndex = partSetIndex;
    copy->available = available;
    copy->locked = locked;
    copy->displayViewer = displayViewer;
    return copy;
}

// A null item leaves the part free. partSetIndex stays as it was, so it has to suit the new item
// before GetPartSet is used.
void EquipPartSlot::SetEquipment(Ref<EquipShortcut> value) {
    equipment = value;
    blocked = -1;
    linked = -1;
}

void EquipPartSlot::SetBlockedByPartID(int value) {
    blocked = value;
    linked = -1;
    equipment = {};
}

void EquipPartSlot::SetLinkedPartID(int value) {
    linked = value;
    blocked = -1;
    equipment = {};
}

// Leaves the ID alone when the part holds its own item or is free. For part 2 linked to part 5, 2
// becomes 5.
void EquipPartSlot::GetRealPartID(int& partID) {
    if (blocked != -1) {
        partID = blocked;
    } else if (linked != -1) {
        partID = linked;
    }
}

Ref<EquipableOn> EquipPartSlot::GetPartSet() {
    if (!equipment) {
        return {};
    }
    auto setting = equipment->Setting();
    return setting ? setting->partSet.GetOr(partSetIndex) : Ref<EquipableOn>();
}

bool EquipPartSlot::CheckContributing(Consider check) {
    switch (check) {
        case Consider::Yes:
            return contribute;
        case Consider::No:
            return !contribute;
        case Consider::Ignore:
            break;
    }
    return true;
}

namespace {

/// The first part that a part set lists, or -1.
int FirstListedPart(const List<bool>& parts) {
    return parts.IndexOf(true);
}

bool Listed(const List<bool>& parts, int partID) {
    return parts.GetOr(partID, false);
}

bool AllowsUnequip(int partID) {
    return Qarn::EquipmentParts()->Get(partID)->allowUnequip;
}

}  // namespace

// A part without an item fails this check rather than passing it.
bool EquipPartSlot::CheckLockedParts(int partID, Ref<Combatant> combatant) {
    auto set = GetPartSet();
    return set && combatant->Equipment()->PassesLocks(set, partID);
}

// A blocked or linked part holds no item and so gets false; the part that GetRealPartID names has
// to be asked instead. Without toInventory only the set's own rule counts.
bool EquipPartSlot::CheckAllowUnequip(int partID, Ref<Combatant> toInventory) {
    auto set = GetPartSet();
    if (!set || !SetAllowsUnequip(*set, partID)) {
        return false;
    }
    if (!toInventory) {
        return true;
    }
    auto inventory = toInventory->Inventory();
    auto settings = Qarn::InventorySettings();
    // Space matters only when all four conditions hold.
    if (inventory && inventory->HasLimit() && settings->blockAdd && settings->limitBlockUnequip) {
        return inventory->CanCollect(equipment, -1);
    }
    return true;
}

// In a multi set, one listed part that forbids it is enough to refuse. Otherwise a single part
// decides: with {false, true, true} and partID 0, which is not listed, part 1 is asked. A set that
// lists no part allows it.
bool EquipPartSlot::SetAllowsUnequip(EquipableOn& set, int partID) {
    if (set.IsMulti()) {
        for (int part = 0; part < set.equipPart.Count(); ++part) {
            if (set.equipPart[part] && !AllowsUnequip(part)) {
                return false;
            }
        }
        return true;
    }
    if (!Listed(set.equipPart, partID)) {
        const int first = FirstListedPart(set.equipPart);
        return first < 0 || AllowsUnequip(first);
    }
    return AllowsUnequip(partID);
}

// Adds to the caller's list, so the results of several parts can be gathered without duplicates.
void EquipPartSlot::GetBlockedViewers(List<int>& list) {
    auto set = GetPartSet();
    if (!set) {
        return;
    }
    for (int part = 0; part < set->blockViewer.Count(); ++part) {
        if (set->blockViewer[part]) {
            list.AddUnique(part);
        }
    }
}

Ref<DataObject> EquipPartSlot::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("blocked", blocked);
    data->Set("linked", linked);
    data->Set("available", available);
    data->Set("locked", locked);
    data->Set("partSetIndex", partSetIndex);
    if (equipment) {
        data->Set("equipment", equipment->SaveGame());
    }
    return data;
}

namespace {

/// Every combatant saves one of these for each equipment part.
const struct PartSlotSaveKeys {
    // These strings have to match the ones SaveGame writes.
    DataKey blocked{"blocked"};
    DataKey linked{"linked"};
    DataKey available{"available"};
    DataKey locked{"locked"};
    DataKey partSetIndex{"partSetIndex"};
    DataKey equipment{"equipment"};
} kPartSlotSaveKeys;

}  // namespace

void EquipPartSlot::LoadGame(Ref<DataObject> data) {
    // Cleared first, so that an earlier item cannot outlast a load without one. With null data the
    // other fields keep their values.
    equipment = {};
    if (!data) {
        return;
    }
    const auto& keys = kPartSlotSaveKeys;
    data->Get(keys.blocked, blocked);
    data->Get(keys.linked, linked);
    data->Get(keys.available, available);
    data->Get(keys.locked, locked);
    data->Get(keys.partSetIndex, partSetIndex);
    if (auto saved = data->GetFile(keys.equipment)) {
        auto loaded = Make<EquipShortcut>();
        loaded->LoadGame(saved);
        if (KnownEquipment(loaded)) {
            equipment = loaded;
        }
    }
}

// IDs count from 0: with 12 weapons, 11 is known and 12 is not. A type other than weapon or armour
// gets a count of 0, which no ID passes.
bool EquipPartSlot::KnownEquipment(Ref<EquipShortcut> item) {
    const int count = item->Type() == EquipSet::Weapon  ? Qarn::Weapons()->Count()
                      : item->Type() == EquipSet::Armor ? Qarn::Armors()->Count()
                                                        : 0;
    return item->ID() >= 0 && item->ID() < count;
}

}  // namespace QarnFramework
