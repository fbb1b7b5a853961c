#include "framework/battle/move_ai/move_ai_reaction.h"

namespace QarnFramework {

QARN_CLASS(MoveAIReaction, BaseData) {
    QARN_STORED(enabled, stoppedLookAtTarget, detectionGameEvent, detectionWaitForEvent, useRange, range, stopRange);
}

QARN_CLASS(MoveAIApproach, MoveAIReaction) {
    QARN_STORED(useTargetChange, useActionStopRange, useStopAngle, stopAngleLocal, stopAngle, needed, condition);
}

QARN_CLASS(MoveAIHunting, MoveAIApproach) {
    QARN_STORED(useStopRange);
}

QARN_CLASS(MoveAICaution, MoveAIApproach) {
    QARN_STORED(criticalRange, criticalCancelCasting, preventCornered, criticalAlwaysCheck, criticalUseAllDetected,
                criticalIgnoreConditions);
}

QARN_CLASS(MoveAIFlee, MoveAIReaction) {
    QARN_STORED(fleeTime, preventCornered, useStopRange, needed, condition);
}

QARN_CLASS(MoveAIProtection, MoveAIReaction) {
    QARN_STORED(stopRangeFromProtected, useActionStopRange, neededTarget, conditionTarget, neededMember,
                conditionMember);
}

}  // namespace QarnFramework
