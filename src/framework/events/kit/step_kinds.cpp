#include "framework/events/kit/step_kinds.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(InstantStep, BaseEventStep) {}

QARN_CLASS(ConditionStep, BaseEventCheckStep) {}

QARN_CLASS(ForkStep, BaseEventStep) {}

QARN_CLASS(ObjectWalkStep, BaseEventStep) {
    QARN_STORED(timeBetween, waitBetween);
    QARN_HOLDS(objects);
}

}  // namespace QarnFramework::Events::Steps
