#include "framework/combatants/status/random_bonuses.h"

namespace QarnFramework {

QARN_CLASS(RandomStatusValueBonus, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

}  // namespace QarnFramework
