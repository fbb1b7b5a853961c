#include "framework/combatants/abilities/ability_tree.h"

namespace QarnFramework {

QARN_CLASS(AbilityTree, TypeTreeData) {
    QARN_STORED_WITH(parentTreeID, Id(QarnDataType::AbilityTree));
}

}  // namespace QarnFramework
