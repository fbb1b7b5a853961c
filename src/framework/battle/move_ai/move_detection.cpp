#include "framework/battle/move_ai/move_detection.h"

namespace QarnFramework {

QARN_CLASS(MoveDetection, BaseData) {
    QARN_STORED(detectCombatants, detectPointsOfInterest, type, combatantTrigger, fromChild, raycastLOS, minSpeed,
                horizontalSpeed, additionalRangeCheck, range, angle, angleOffset, horizontalPlane);
}

QARN_CLASS(MoveCondition, BaseData) {
    QARN_STORED(type, levelOffset, levelAverage, levelOnlyBattle, groupSizeOnlyBattle, valueCheck, statusCheckSelf,
                statusRequirement);
}

QARN_CLASS(MoveTargetCheck, BaseData) {
    QARN_STORED(interval, distance);
}

QARN_CLASS(MoveAITargetPositionCheck, BaseData) {
    QARN_STORED(ignoreHeightDistance, ignoreCombatantRadius, targetLostInterval, lostPositionCheck, targetCheck);
}

}  // namespace QarnFramework
