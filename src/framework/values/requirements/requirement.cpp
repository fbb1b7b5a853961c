#include "framework/values/requirements/requirement.h"

namespace QarnFramework {

QARN_CLASS(CombatantRequirement, BaseData) {
    QARN_STORED_WITH(id, Id(QarnDataType::Combatant));
}

}  // namespace QarnFramework
