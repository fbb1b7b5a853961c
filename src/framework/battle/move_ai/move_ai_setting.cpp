#include "framework/battle/move_ai/move_ai_setting.h"

namespace QarnFramework {

QARN_CLASS(MoveAISetting, BaseIndexData) {
    QARN_STORED(name, useMode, horizontalPlane, useMoveRange, moveRange, autoStop, stopDistance, stopTime, stopClear,
                followSpeed, giveWaySpeed, huntingSpeed, fleeSpeed, protectionSpeed, waypointSpeed,
                pointOfInterestSpeed, waypointStopDistance, waypointIgnoreRadius, waypointResetTime, randomPatrol,
                patrolRadius, patrolFromCurrent, usePointsOfInterest, pointOfInterestTag, useIdle, idleRandom,
                idleBehaviour, followLeader, followNextInLine, leaderStopHunt);
    QARN_STORED(leaderNoWaypoint, followLeaderRange, giveWay, giveWayRange, autoRespawn, autoRespawnRange,
                leaderPriority, leaderPriorityRange, useDetection, useGroupDetection, detectOnlyLeader, detectOnDamage,
                detectAttackAllies, detectionTimeout, detectGroupTargets, groupTargetIndex, groupTargetInRange,
                detectIndividualTargets, individualTargetIndex, individualTargetInRange, selectedTargetNoDetection,
                detectionRange, detectionNeeded, detection, targetPositionCheck, hunting, flee, caution, protection);
}

QARN_CLASS(IdleBehaviour, BaseData) {
    QARN_STORED(eventAsset, chance);
}

}  // namespace QarnFramework
