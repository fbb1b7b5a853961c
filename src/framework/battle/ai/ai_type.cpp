#include "framework/battle/ai/ai_type.h"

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
}

Ref<QarnFramework::ItemType> AIType::ItemType() {
    if (!itemType) {
        itemType = Qarn::ItemTypes()->Get(itemTypeID);
    }
    return itemType;
}

std::string AIType::GetIconTextCode() {
    return std::string(TextCode::AITypeIcon) + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
