/*
 * Describes the stored fields of two kinds of type tree node and builds the text codes for their
 * icons. A CraftingType also names an ItemType by ID, which it looks up in the registry on first
 * use.
 */
#include "framework/items/definitions/item_type.h"

#include "framework/combatants/core/type_tree_meanings.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(ItemType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED(isSubType);
    TypeTreeMeaning::ParentKeys<Self>(builder);
    QARN_MEANS(damageTypeID,
               "The damage type of the items of this type that have none of their own: the animations their use "
               "plays on the targets.");
}

std::string ItemType::GetIconTextCode() {
    // ID 3 gives "#itemtype.icon3#".
    return "#itemtype.icon" + std::to_string(ID()) + "#";
}

QARN_CLASS(CraftingType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::CraftingType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(isSubType);
    QARN_HOLDS(itemType);
    TypeTreeMeaning::ParentKeys<Self>(builder);
    QARN_MEANS(itemTypeID, "The item type that inventories and shops list recipes of this type under.");
}

Ref<QarnFramework::ItemType> CraftingType::ItemType() {
    // The type found is kept, so itemTypeID is read only until a lookup succeeds; an empty result
    // is looked up again on the next call.
    if (!itemType) {
        itemType = Qarn::ItemTypes()->Get(itemTypeID);
    }
    return itemType;
}

std::string CraftingType::GetIconTextCode() {
    return "#craftingtype.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
