#include "framework/items/inventory/inventory_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/text/quantity_text.h"
#include "framework/items/definitions/crafting_recipe_layout.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_sorters.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/trade/item_box_choice.h"
#include "framework/items/trade/item_collection_choice.h"

namespace QarnFramework {

QARN_CLASS(InventoryFullCast, BaseData) {
    QARN_STORED_WITH(effectID, Id(QarnDataType::StatusEffect));
    QARN_STORED(percent);
}

QARN_CLASS(InventorySettings, BaseSettings) {
    QARN_STORED(type, itemAddType, weaponAddType, armorAddType, limitQuantity, quantityLimit, limitStackQuantity,
                stackQuantityLimit, limit, blockAdd, limitBlockUnequip, limitOnlyLeader, limitValue, fullCast, useDelay,
                delayTime, markNewContent, dropOnGround, dropMask, dropStartType, dropUseRotation,
                dropSaveUpdatedPosition, dropOffsetX, dropOffsetY, dropOffsetZ, dropDespawnInventory,
                dropDespawnInventoryTime, dropDespawnBattle, dropDespawnBattleTime, itemCollection);
    QARN_STORED(itemBoxCollection, quantityText, craftignLayout, notifications);
}

// Older projects only knew whether each kind stacks.
void InventorySettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    if (!data) {
        return;
    }
    bool autoStack = false;
    if (data->Get("autoStack", autoStack) && autoStack) {
        itemAddType = weaponAddType = armorAddType = InventoryAddType::AutoStack;
    }
    if (data->Contains<bool>("autoStackItems")) {
        for (auto [key, addType] :
             {std::pair{"autoStackItems", &itemAddType}, std::pair{"autoStackWeapons", &weaponAddType},
              std::pair{"autoStackArmors", &armorAddType}}) {
            bool stacks = false;
            if (data->Get(key, stacks) && stacks) {
                *addType = InventoryAddType::AutoStack;
            }
        }
    }
}

void InventorySettings::AddDropOffset(Vector3& position) {
    float x = EngineWrapper::Range(dropOffsetX.x, dropOffsetX.y);
    float y = EngineWrapper::Range(dropOffsetY.x, dropOffsetY.y);
    float z = EngineWrapper::Range(dropOffsetZ.x, dropOffsetZ.y);
    position += Vector3{x, y, z};
}

// Space first, rising unless inverted; equal space goes by name either way.
int InventorySpaceSorter::operator()(Ref<IInventoryShortcut> x, Ref<IInventoryShortcut> y) const {
    auto first = invert ? y : x;
    auto second = invert ? x : y;
    float firstSpace = first->GetOccupiedSpace(quantity < 0 ? first->Quantity() : quantity);
    float secondSpace = second->GetOccupiedSpace(quantity < 0 ? second->Quantity() : quantity);
    if (firstSpace != secondSpace) {
        return firstSpace < secondSpace ? -1 : 1;
    }
    return CompareNames(x->GetName(), y->GetName());
}

}  // namespace QarnFramework
