/*
 * Puts a box's stored list behind an inventory, so that dialogues and the inventory exchange can
 * treat a box like a combatant's inventory. Fill copies the list into a new inventory at
 * construction, changes happen there, and UpdateItemBox writes the stock back to its source. One
 * view stands over saved box data, the other over a collector, to which it also passes on events
 * while that collector still exists. ItemBoxData saves and loads the stored list.
 */
#include "framework/items/trade/item_box_inventory.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/trade/item_box_choice.h"
#include "framework/items/trade/item_collector.h"

namespace QarnFramework {

QARN_CLASS(ItemBoxData, Managed) {
    QARN_HOLDS(items);
}

QARN_CLASS(BaseItemBoxInventory, Managed) {
    QARN_HOLDS(inventory);
}

QARN_CLASS(ItemBoxInventory, BaseItemBoxInventory) {
    QARN_HOLDS(itemBox, content);
}

QARN_CLASS(ItemBoxCollectorInventory, BaseItemBoxInventory) {
    QARN_HOLDS(itemBox, content);
}

// Stored stock

Ref<DataObject> ItemBoxData::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("spaceLimit", spaceLimit);
    // Without a list no items key is written, which differs from saving an empty one.
    if (items) {
        List<Ref<DataObject>> saved;
        for (auto shortcut : items->Items()) {
            saved.Add(shortcut->SaveGame());
        }
        data->Set("items", saved);
    }
    return data;
}

void ItemBoxData::LoadGame(Ref<DataObject> data) {
    // The old stock is replaced before the data is looked at, so loading from null leaves an empty
    // list and keeps the space limit as it was.
    items = Make<SharedList<Ref<IShortcut>>>();
    if (!data) {
        return;
    }
    data->Get("spaceLimit", spaceLimit);
    for (auto saved : data->GetFileArray("items")) {
        // An entry that cannot be loaded is left out, and the rest still load.
        if (auto shortcut = ShortcutHelper::Load(saved)) {
            items->Items().Add(shortcut);
        }
    }
}

// The inventory view of a stock

void BaseItemBoxInventory::Fill(const List<Ref<IShortcut>>& stock) {
    inventory = Make<QarnFramework::Inventory>(Ref<IItemBoxInventory>(this));
    // Has to be set before the stock goes in, because it decides how the added things are sorted
    // into entries.
    inventory->SetUseAddType(Qarn::InventorySettings()->itemBoxCollection->useInventoryAddType);
    inventory->Add(stock, /*showNotification=*/false, /*showConsole=*/false);
}

List<Ref<IShortcut>> BaseItemBoxInventory::Stock() {
    List<Ref<IShortcut>> list;
    inventory->GetAll(ContentKinds::All(), -1, /*checkParent=*/false, list);
    return list;
}

void ItemBoxInventory::OnConstructed() {
    Fill(itemBox->Items()->Items());
    // Bound only after Fill, so that filling the view does not write the stock back to the box it
    // is being read from.
    inventory->Changed() += QARN_BIND(this, UpdateItemBox);
}

bool ItemBoxInventory::UseSpaceLimit() {
    // A limit of 0 or less means the box has no limit.
    return itemBox->SpaceLimit() > 0;
}

float ItemBoxInventory::GetInventoryLimit() {
    return itemBox->SpaceLimit();
}

void ItemBoxInventory::UpdateItemBox() {
    itemBox->SetItems(Make<SharedList<Ref<IShortcut>>>(Stock()));
}

// A collector's stock

void ItemBoxCollectorInventory::OnConstructed() {
    Fill(itemBox->ItemList());
    // With callCollectionFinished the collector keeps its old list until EventEnded writes the
    // stock back once; otherwise each change is written at once.
    if (!callCollectionFinished) {
        inventory->Changed() += QARN_BIND(this, UpdateItemBox);
    }
}

Ref<IContent> ItemBoxCollectorInventory::Content() {
    // Looked up on first use and then kept. A lookup that finds nothing is tried again on the next
    // call.
    if (!content && itemBox) {
        content = ComponentHelper::GetContent(itemBox->Object());
    }
    return content;
}

bool ItemBoxCollectorInventory::UseSpaceLimit() {
    return itemBox->useSpaceLimit;
}

float ItemBoxCollectorInventory::GetInventoryLimit() {
    return itemBox->spaceLimit;
}

void ItemBoxCollectorInventory::UpdateItemBox() {
    itemBox->SetItemList(Stock());
}

// Each entry goes over as a copy of its own. Handing over the box's entry itself would put one object into both
// inventories: the taker would give it a new GUID, the box would then miss it, and the units would be doubled.
// The box's list is written back once, when the whole stock has gone over.
void ItemBoxCollectorInventory::TakeAll(Ref<Combatant> combatant) {
    auto taker = combatant->Inventory();
    // The loop runs over a list of its own, since RemoveAccess changes the inventory on the way.
    const auto stock = Stock();
    // Has to live until the end of the method: it spans the whole transfer, so it needs a name and
    // must not be a temporary.
    const QarnFramework::Inventory::Transfer transfer(inventory);
    for (auto shortcut : stock) {
        const int quantity = shortcut->Quantity();
        // An entry that cannot be collected is skipped, not the rest: it stays in the box, the
        // full notice is shown if there is one, and later entries still get their turn.
        if (!taker->CanCollect(shortcut, -1)) {
            if (auto full = Qarn::InventorySettings()->notifications->full) {
                full->Show(combatant, shortcut, quantity);
            }
            continue;
        }
        if (itemBox->useFaction) {
            auto group = combatant->Group();
            // Runs before the entry is copied and removed. A combatant without a group counts as
            // faction 0.
            ShortcutHelper::TakeFromFaction(shortcut, itemBox->factionID, group ? group->FactionID() : 0);
        }
        taker->AddAccess(shortcut->GetCopy(quantity), itemBox->showNotification, itemBox->showConsole,
                         /*markNewContent=*/true);
        // The same quantity is removed as was copied. It was read before either step, so both
        // sides agree on the number.
        inventory->RemoveAccess(shortcut, quantity, itemBox->showNotification, itemBox->showConsole);
    }
}

bool ItemBoxCollectorInventory::CollectorExists() {
    return itemBox && ComponentHelper::IsAlive(itemBox);
}

void ItemBoxCollectorInventory::EventEnded() {
    if (!CollectorExists()) {
        return;
    }
    // The stock is written back before the collector is told, so that it already holds what is
    // left when CollectionFinished runs.
    UpdateItemBox();
    if (callCollectionFinished) {
        itemBox->CollectionFinished(true);
    }
}

void ItemBoxCollectorInventory::DontDestroy() {
    if (CollectorExists()) {
        itemBox->DontDestroy();
    }
}

void ItemBoxCollectorInventory::OnSceneLoaded() {
    if (CollectorExists()) {
        itemBox->OnSceneLoaded();
    }
}

Ref<Engine::WorldObject> ItemBoxCollectorInventory::WorldObject() {
    return CollectorExists() ? itemBox->Object() : Ref<Engine::WorldObject>();
}

}  // namespace QarnFramework
