#include "framework/battle/ai/ai_decision_time.h"

namespace QarnFramework {

QARN_CLASS(AIDecisionTime, BaseData) {
    QARN_STORED(minTime, maxTime);
}

}  // namespace QarnFramework
