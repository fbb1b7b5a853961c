#include "framework/items/inventory/inventory_settings.h"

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

}  // namespace QarnFramework
