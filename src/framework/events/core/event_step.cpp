#include "framework/events/core/event_step.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(BaseEventStep, CoreEventStep) {
    QARN_STORED(active, next);
}

QARN_CLASS(BaseEventCheckStep, BaseEventStep) {
    QARN_STORED(nextFail);
}

}  // namespace QarnFramework::Events::Steps
