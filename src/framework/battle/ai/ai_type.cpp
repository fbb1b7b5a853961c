/*
 * Links an AI type to the item type it is listed under and builds the text code for its icon.
 */
#include "framework/battle/ai/ai_type.h"

#include "framework/combatants/core/type_tree_meanings.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_type.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_code.h"

namespace QarnFramework {

QARN_CLASS(AIType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::AIType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(isSubType);
    QARN_HOLDS(itemType);
    TypeTreeMeaning::ParentKeys<Self>(builder);
    QARN_MEANS(
        itemTypeID,
        "The item type under which AI behaviours and rulesets of this type are listed in inventories and shops.");
}

// Looked up on the first call and kept, so a later change of `itemTypeID` is not seen once an item
// type was found.
Ref<QarnFramework::ItemType> AIType::ItemType() {
    if (!itemType) {
        itemType = Qarn::ItemTypes()->Get(itemTypeID);
    }
    return itemType;
}

// A type whose `RealID` is 4 gives the prefix followed by `4#`.
std::string AIType::GetIconTextCode() {
    return std::string(TextCode::AITypeIcon) + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
