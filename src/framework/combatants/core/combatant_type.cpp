#include "framework/combatants/core/combatant_type.h"

#include "framework/combatants/core/type_tree_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(CombatantType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(isSubType);
}

std::string CombatantType::GetIconTextCode() {
    return "#combatanttype.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
