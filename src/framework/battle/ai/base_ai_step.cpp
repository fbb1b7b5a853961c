#include "framework/battle/ai/base_ai_step.h"

namespace QarnFramework::AI::Steps {

QARN_CLASS(BaseAIStep, CoreAIStep) {
    QARN_STORED(active, next);
}

QARN_CLASS(BaseAICheckStep, BaseAIStep) {
    QARN_STORED(nextFail);
}

QARN_CLASS(BaseAIActionStep, BaseAICheckStep) {
    QARN_STORED(canUseCheckOnly);
}

}  // namespace QarnFramework::AI::Steps
