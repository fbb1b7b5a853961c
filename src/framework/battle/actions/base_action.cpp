#include "framework/battle/actions/base_action.h"

namespace QarnFramework {

QARN_CLASS(BaseAction, Managed) {
    QARN_HOLDS(target, outOfRange, counter, finishedCallback, subActionFinishedCallback, targetRaycast, rayObject, user,
               gridPath, statusChangesTarget, predeterminedResults, events, activeEvent, variableHandler, selectedData,
               foundObjects, subAction);
}

}  // namespace QarnFramework
