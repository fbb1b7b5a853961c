#include "framework/combatants/core/type_tree_data.h"

namespace QarnFramework {

QARN_CLASS(TypeTreeData, BaseLanguageData) {}

}  // namespace QarnFramework
