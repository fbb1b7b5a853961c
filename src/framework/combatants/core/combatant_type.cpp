#include "framework/combatants/core/combatant_type.h"

namespace QarnFramework {

QARN_CLASS(CombatantType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
}

}  // namespace QarnFramework
