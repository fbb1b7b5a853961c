#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// How many seconds a computer-controlled combatant takes to choose.
class AIDecisionTime : public BaseData {
    QARN_DECLARE(AIDecisionTime);

public:
    Ref<FloatValue> minTime = MakeDefault();
    Ref<FloatValue> maxTime = MakeDefault();

    float GetTime(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
