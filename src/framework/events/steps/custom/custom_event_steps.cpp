#include "framework/events/steps/custom/custom_event_steps.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CustomCombatantEventStep, BaseEventStep) {
    QARN_STORED(eventKey, onObject, timeBetween, waitBetween, wait);
    QARN_HOLDS(baseEvent, list);
}

QARN_CLASS(CustomSelectedDataEventStep, BaseEventStep) {
    QARN_STORED(eventKey, selectedData, onObject, onObject2, timeBetween, waitBetween, wait);
    QARN_HOLDS(baseEvent, list, eventObject, startingObject);
}

}  // namespace QarnFramework::Events::Steps
