#include "framework/battle/ai/ai_decision_time.h"

#include "framework/core/engine_wrapper.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(AIDecisionTime, BaseData) {
    QARN_STORED(minTime, maxTime);
}

float AIDecisionTime::GetTime(Ref<Combatant> combatant) {
    const float minimum = minTime->GetValue(combatant, combatant);
    const float maximum = maxTime->GetValue(combatant, combatant);
    return EngineWrapper::Range(minimum, maximum);
}

}  // namespace QarnFramework
