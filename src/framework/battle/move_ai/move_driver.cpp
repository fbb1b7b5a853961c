#include "framework/battle/move_ai/move_driver.h"

namespace QarnFramework {

QARN_CLASS(MoveDriver, Managed) {
    QARN_HOLDS(simpleMove, navMeshAgent, customComponent);
}

}  // namespace QarnFramework
