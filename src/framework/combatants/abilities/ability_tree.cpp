#include "framework/combatants/abilities/ability_tree.h"

#include "framework/combatants/core/type_tree_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(AbilityTree, TypeTreeData) {
    QARN_STORED_WITH(parentTreeID, Id(QarnDataType::AbilityTree));
    QARN_STORED(isSubTree, ownConsoleLearning, consoleLearning, ownConsoleForgetting, consoleForgetting, ability);
}

}  // namespace QarnFramework
