/*
 * Draws a random wait, in seconds, between two values that are worked out anew at each call.
 */
#include "framework/battle/ai/ai_decision_time.h"

#include "framework/core/engine_wrapper.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(AIDecisionTime, BaseData) {
    QARN_STORED(minTime, maxTime);
    QARN_MEANS(minTime,
               "The fewest seconds the AI waits before it acts; the wait is drawn between this and `maxTime`.");
    QARN_MEANS(maxTime, "The most seconds the AI waits before it acts.");
}

float AIDecisionTime::GetTime(Ref<Combatant> combatant) {
    // The combatant is passed in both roles, so formulas that refer to either one read the same
    // combatant.
    const float minimum = minTime->GetValue(combatant, combatant);
    const float maximum = maxTime->GetValue(combatant, combatant);
    return EngineWrapper::Range(minimum, maximum);
}

}  // namespace QarnFramework
