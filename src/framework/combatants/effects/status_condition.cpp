#include "framework/combatants/effects/status_condition.h"

namespace QarnFramework {

QARN_CLASS(StatusCondition, Managed) {
    QARN_HOLDS(parent, setting);
}

}  // namespace QarnFramework
