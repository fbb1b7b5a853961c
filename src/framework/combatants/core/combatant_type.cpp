/*
 * Declares which keys of a combatant type are stored, its place in the type tree among them, and
 * builds the text code for its icon.
 */
#include "framework/combatants/core/combatant_type.h"

#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/core/type_tree_meanings.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(CombatantType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(isSubType);
    TypeTreeMeaning::ParentKeys<Self>(builder);
    QARN_MEANS(itemTypeID, "The item type under which combatants of this type are sold in shops.");
}

// A type whose real ID is 3 gives `#combatanttype.icon3#`.
std::string CombatantType::GetIconTextCode() {
    return "#combatanttype.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
