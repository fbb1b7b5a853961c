#include "framework/events/core/base_event.h"

namespace QarnFramework {

QARN_CLASS(FoundObjectLists, Managed) {
    QARN_HOLDS(lists);
}

QARN_CLASS(BaseEvent, BaseNode) {
    QARN_STORED(startIndex, step, destroyModels, model, audioClip);
    QARN_HOLDS(starter, calledEvent, camera, variableHandler, selectedData, foundObjects, guiBox, waitStep,
               continueSteps, initialCamParent);
}

}  // namespace QarnFramework
