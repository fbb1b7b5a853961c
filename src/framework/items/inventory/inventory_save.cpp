/*
 * Turns an inventory into save data and back. SaveGame writes the money and the collections that
 * the save settings ask for, each under its own key, and LoadGame empties the inventory and reads
 * the same keys under the same switches. LoadMoney, LoadAI and LoadCollection do the parts that
 * need checks or that must also understand the layout of older saves.
 */
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

// Save data

Ref<DataObject> Inventory::SaveGame() {
    // What lies on the crafting list goes back first: it is stamped on its way, and the saved last time stamp must
    // cover it, or entries added after a load would not come after it.
    if (crafting) {
        // This also has to run before the collections are written below, so that what returns from
        // the list is saved with them. Saving therefore changes the running game: the crafting
        // list is cleared.
        crafting->ClearCraftingList(/*addToInventory=*/true);
    }
    auto data = Make<DataObject>();
    data->Set("lastTimestamp", lastTimestamp);
    auto save = Qarn::SaveGameMenu();
    if (save->saveMoney) {
        auto moneyData = Make<DataObject>();
        // Data keys are text, so a currency's ID is written as a number in text: 150 of currency 2
        // becomes "2" with the value 150. LoadMoney parses it back.
        for (auto [id, quantity] : money) {
            moneyData->Set(std::to_string(id), quantity);
        }
        data->Set("money", moneyData);
    }
    // A collection that does not exist yet is left out, so its key can be missing although its
    // switch is on. LoadCollection then takes its path for a missing key.
    auto saveCollection = [&](const char* key, bool flag, Ref<BaseInventoryCollection> collection) {
        if (flag && collection) {
            data->Set(key, collection->SaveGame());
        }
    };
    saveCollection("crafting", save->saveRecipes, crafting);
    saveCollection("aiBehaviours", save->aiBehaviours, aiBehaviours);
    saveCollection("aiRulesets", save->aiRulesets, aiRulesets);
    saveCollection("items", save->saveItems, items);
    saveCollection("weapons", save->saveWeapons, weapons);
    saveCollection("armors", save->saveArmors, armors);
    return data;
}

void Inventory::LoadGame(Ref<DataObject> data) {
    // Clearing comes before the test for null, so loading no data leaves an empty inventory, not
    // the previous contents.
    Clear();
    if (!data) {
        return;
    }
    // Read after Clear, so that the saved stamp stands whatever Clear does to it.
    data->Get("lastTimestamp", lastTimestamp);
    auto save = Qarn::SaveGameMenu();
    if (save->saveMoney) {
        LoadMoney(data->GetFile("money"));
    }
    if (save->saveRecipes) {
        Crafting()->LoadGame(data->GetFile("crafting"));
    }
    LoadAI(data, save->aiBehaviours, save->aiRulesets);
    if (save->saveItems) {
        LoadCollection(data, "items", "itemList", Items());
    }
    if (save->saveWeapons) {
        LoadCollection(data, "weapons", "weaponList", Weapons());
    }
    if (save->saveArmors) {
        LoadCollection(data, "armors", "armorList", Armors());
    }
}

void Inventory::LoadMoney(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // IDs run from 0 to one below the count. With three currencies, "0" to "2" are loaded, while
    // "3", "-1" and text that is no number are skipped without stopping the rest.
    int count = Qarn::Currencies()->Count();
    for (auto [key, quantity] : data->GetDataCopy<int>()) {
        auto id = ParseInt(key);
        if (id && *id >= 0 && *id < count) {
            money.Set(*id, quantity);
        }
    }
}

// Older saves kept both AI collections in one object.
void Inventory::LoadAI(Ref<DataObject> data, bool loadBehaviours, bool loadRulesets) {
    auto older = data->GetFile("aiCollection");
    if (older && (loadBehaviours || loadRulesets)) {
        // Both collections read from the same object, and the return keeps the newer keys from
        // being read on top of it.
        AIBehaviours()->LoadGame(older);
        AIRulesets()->LoadGame(older);
        return;
    }
    if (loadBehaviours) {
        AIBehaviours()->LoadGame(data->GetFile("aiBehaviours"));
    }
    if (loadRulesets) {
        AIRulesets()->LoadGame(data->GetFile("aiRulesets"));
    }
}

// Older saves kept each collection's entries directly under the inventory.
void Inventory::LoadCollection(Ref<DataObject> data, const char* key, const char* olderKey,
                               Ref<BaseInventoryCollection> collection) {
    // The newer key wins when it is present; `olderKey` is only read without it.
    if (auto saved = data->GetFile(key)) {
        collection->LoadGame(saved);
    } else {
        collection->UpdateLoadGame(data->GetFileArray(olderKey));
    }
}

}  // namespace QarnFramework
