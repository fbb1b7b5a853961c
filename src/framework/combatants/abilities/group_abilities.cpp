#include "framework/combatants/abilities/group_abilities.h"

namespace QarnFramework {

QARN_CLASS(ConsoleTextGroupLearning, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::ConsoleType));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
