#include "framework/combatants/status/status_value_notifications.h"

namespace QarnFramework {

QARN_CLASS(CombatantStatusValueChangeEvent, StatusValueChangeEvent) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

}  // namespace QarnFramework
