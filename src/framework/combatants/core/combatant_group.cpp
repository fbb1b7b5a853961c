#include "framework/combatants/core/combatant_group.h"

namespace QarnFramework {

QARN_CLASS(CombatantGroup, BaseIndexData) {
    QARN_STORED_WITH(formationID, Id(QarnDataType::Formation));
    QARN_STORED_WITH(money, Per(QarnDataType::Currency));
}

}  // namespace QarnFramework
