#include "framework/items/definitions/item_type.h"

#include "framework/core/qarn.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(ItemType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED(isSubType);
}

std::string ItemType::GetIconTextCode() {
    return "#itemtype.icon" + std::to_string(ID()) + "#";
}

QARN_CLASS(CraftingType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::CraftingType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(isSubType);
    QARN_HOLDS(itemType);
}

Ref<QarnFramework::ItemType> CraftingType::ItemType() {
    if (!itemType) {
        itemType = Qarn::ItemTypes()->Get(itemTypeID);
    }
    return itemType;
}

std::string CraftingType::GetIconTextCode() {
    return "#craftingtype.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
