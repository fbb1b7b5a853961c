#include "framework/battle/ai/ai_type.h"

namespace QarnFramework {

QARN_CLASS(AIType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::AIType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(isSubType);
}

}  // namespace QarnFramework
