/*
 * Decides whether a combatant notices another combatant or a point of interest, whether a target
 * meets a condition, and how often a target's position is to be checked. For combatants, detection
 * is a chain of tests in which the first that fails gives a phrase saying why; a null phrase means
 * detected, so the plain yes or no and the explanation cannot disagree. Points of interest go
 * through a similar chain that gives only yes or no, and both chains end in the same test of sight
 * or movement. The conditions weigh levels, group sizes or a status requirement, and the check
 * interval is picked from a list by distance.
 */
#include "framework/battle/move_ai/move_detection.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/targeting/range_checks.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_trigger.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {

QARN_CLASS(MoveDetection, BaseData) {
    QARN_STORED(detectCombatants, detectPointsOfInterest, type, combatantTrigger, fromChild, raycastLOS, minSpeed,
                horizontalSpeed, additionalRangeCheck, range, angle, angleOffset, horizontalPlane);
    QARN_MEANS(detectCombatants, "This way detects combatants.");
    QARN_MEANS(detectPointsOfInterest, "This way detects points of interest; not by trigger.");
    QARN_MEANS(
        type,
        "How it detects: by sight along a clear line, by the target's movement, or by a trigger around the combatant.");
    QARN_MEANS(combatantTrigger, "The trigger that detects, with the trigger `type`.");
    QARN_MEANS(fromChild, "The child of the combatant's object that looks; empty, the object itself.");
    QARN_MEANS(raycastLOS, "The line of sight that sight needs: whether a ray checks it, and which layers block it.");
    QARN_MEANS(minSpeed, "The least speed at which a moving target is noticed, with the movement `type`.");
    QARN_MEANS(horizontalSpeed, "Only sideways movement counts towards `minSpeed`.");
    QARN_MEANS(additionalRangeCheck, "A target must also be within `range`.");
    QARN_MEANS(range, "How far it detects, with `additionalRangeCheck`.");
    QARN_MEANS(angle, "The width of the field of view in degrees; 360 sees all round.");
    QARN_MEANS(angleOffset, "Turns the field of view away from the way the combatant faces.");
    QARN_MEANS(horizontalPlane, "The plane in which the view's angle is measured: X and Z, or X and Y for 2D games.");
}

QARN_CLASS(MoveCondition, BaseData) {
    QARN_STORED(type, levelOffset, levelAverage, levelOnlyBattle, groupSizeOnlyBattle, valueCheck, statusCheckSelf,
                statusRequirement);
    QARN_MEANS(type, "What is checked: the target's level, its class level, its group's size, or a status condition.");
    QARN_MEANS(levelOffset, "The level is checked as its difference from the combatant's own level.");
    QARN_MEANS(levelAverage, "The average level of the target's group is checked in place of the target's own.");
    QARN_MEANS(levelOnlyBattle, "With `levelAverage`, only the group's battle members count.");
    QARN_MEANS(groupSizeOnlyBattle, "The group's size counts its battle members only.");
    QARN_MEANS(valueCheck, "The check of the level or the group size.");
    QARN_MEANS(statusCheckSelf, "The status condition is checked on the combatant itself in place of the target.");
    QARN_MEANS(statusRequirement, "The status condition, with the status `type`.");
}

QARN_CLASS(MoveTargetCheck, BaseData) {
    QARN_STORED(interval, distance);
    QARN_MEANS(interval, "Seconds between checks of the target's position at this distance or more.");
    QARN_MEANS(distance,
               "The distance from which this interval holds; the entry with the greatest distance not beyond the real "
               "one is used.");
}

QARN_CLASS(MoveAITargetPositionCheck, BaseData) {
    QARN_STORED(ignoreHeightDistance, ignoreCombatantRadius, targetLostInterval, lostPositionCheck, targetCheck);
    QARN_MEANS(ignoreHeightDistance, "The distance to the target is measured without height.");
    QARN_MEANS(ignoreCombatantRadius, "The distance to the target is measured without the combatants' radii.");
    QARN_MEANS(
        targetLostInterval,
        "How many seconds a target goes on being followed after it is lost from detection; 0, it is given up at once.");
    QARN_MEANS(
        lostPositionCheck,
        "While the target is lost, its position is still followed; off, the combatant goes to where it was last seen.");
    QARN_MEANS(targetCheck, "How often the target's position is checked, by distance.");
}

namespace {

// The result is null for a null combatant as well as for one whose object has no world object, so
// callers must test it before they use a transform.
Ref<WorldObject> DetectionSceneObject(Ref<Combatant> combatant) {
    return combatant ? combatant->Object()->WorldObject() : nullptr;
}

/// How fast a combatant's model moves, by its character controller or else its rigid body.
std::optional<Vector3> DetectionVelocity(Ref<WorldObject> object) {
    if (auto controller = object->GetComponent<CharacterController>()) {
        return controller->Velocity();
    }
    if (auto body = object->GetComponent<Rigidbody>()) {
        return body->Velocity();
    }
    // No value is not the same as no speed: with a `minSpeed` of 0 a target that stands still is
    // noticed, while one with neither component is not.
    return std::nullopt;
}

/// An angle brought into -180..180.
float DetectionWrapAngle(float angle) {
    // The remainder keeps the sign and lies between -360 and 360, so a single correction by a full
    // turn is enough: 350 becomes -10, -270 becomes 90, and 540 becomes 180.
    angle = std::fmod(angle, 360.0f);
    if (angle > 180) {
        angle -= 360;
    } else if (angle < -180) {
        angle += 360;
    }
    return angle;
}

}  // namespace

// Detection

void MoveDetection::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Data with this key holds the ray settings as single values, which are copied into
    // `raycastLOS`. The key decides for all four: without it the other three are not read. A
    // missing `rayLayerMask` becomes -1, a mask with every bit set.
    if (data->Contains<bool>("useRaycast")) {
        data->Get("useRaycast", raycastLOS->useRaycast);
        raycastLOS->layerMask = LayerMask(data->GetOr("rayLayerMask", -1));
        data->Get("rayChildName", raycastLOS->childNameUser);
        data->Get("rayChildTarget", raycastLOS->childNameTarget);
    }
    // Data that lacks the key gets the range check switched on, although the member itself starts
    // as off. A detection loaded from such data is therefore limited by `range`, while one newly
    // made in code is not.
    if (!data->Contains<bool>("additionalRangeCheck")) {
        additionalRangeCheck = true;
    }
}

// A child name that finds nothing falls back to the object without any notice, so range and angle
// are then measured from the object's own position and facing.
Ref<WorldObject> MoveDetection::LookOrigin(Ref<WorldObject> object) {
    if (!fromChild.empty()) {
        if (auto child = TransformHelper::GetChildObject(fromChild, object)) {
            return child;
        }
    }
    return object;
}

// The offset turns the field of view; the difference is taken the short way round, so that a view behind the
// origin covers both sides of its back.
bool MoveDetection::InView(Ref<WorldObject> origin, Vector3 position) {
    // A full circle needs no measuring, and `angleOffset` has no effect on it.
    if (angle >= 360) {
        return true;
    }
    const float seen = VectorHelper::HorizontalAngle(origin->GetTransform(), position, PlaneOf(horizontalPlane));
    // Half of the angle lies on each side of the offset. With an angle of 90 and an offset of 180,
    // a target seen at -170 gives -350, which wraps to 10 and is within 45, so it is in view;
    // unwrapped, 350 would count as outside.
    return std::abs(DetectionWrapAngle(seen - angleOffset)) <= angle / 2;
}

// The last test for combatants and points of interest alike. Any type other than sight is judged
// by movement here, so callers must have dealt with the trigger type before. The line of sight
// gets the owner's object and not the `fromChild` origin, as `raycastLOS` has child names of its
// own.
const char* MoveDetection::NoticeHindrance(Ref<WorldObject> ownerObject, Ref<WorldObject> targetObject) {
    if (type == MoveDetectionType::Sight) {
        return raycastLOS->Check(ownerObject, targetObject) ? nullptr : "is out of its line of sight";
    }
    auto velocity = DetectionVelocity(targetObject);
    if (!velocity) {
        return "has no character controller or rigid body by which its movement is heard";
    }
    if (horizontalSpeed) {
        velocity->y = 0;
    }
    // A speed of exactly `minSpeed` is enough.
    return velocity->Length() >= minSpeed ? nullptr : "moves slower than its detection's minSpeed";
}

// The order of the tests decides which reason is given when several apply. It also guards the
// later steps: both scene objects must be known to exist before their transforms are read, and the
// line of sight is only checked for a target that has passed range and angle.
const char* MoveDetection::CombatantHindrance(Ref<Combatant> owner, Ref<Combatant> target) {
    auto ownerObject = DetectionSceneObject(owner);
    auto targetObject = DetectionSceneObject(target);
    if (!detectCombatants) {
        return "is a combatant, which its detection does not detect (detectCombatants is off)";
    }
    if (!ownerObject || !targetObject) {
        return "is not placed in the scene, or the combatant is not";
    }
    // The trigger decides alone, without range, angle or line of sight. If no trigger is set,
    // nothing is detected.
    if (type == MoveDetectionType::CombatantTrigger) {
        return combatantTrigger && combatantTrigger->Check(owner, target) ? nullptr
                                                                          : "is not within its detection's trigger";
    }
    auto origin = LookOrigin(ownerObject);
    const Vector3 originPosition = origin->GetTransform()->Position();
    // Range and angle are both measured from the look origin, which may be a child that sits or
    // faces differently from the combatant's object.
    if (additionalRangeCheck && !range->InRange(originPosition, target)) {
        return "is beyond its detection's range";
    }
    if (!InView(origin, targetObject->GetTransform()->Position())) {
        return "is outside its detection's angle";
    }
    return NoticeHindrance(ownerObject, targetObject);
}

bool MoveDetection::DetectedPOI(Ref<Combatant> owner, Ref<WorldObject> target) {
    auto ownerObject = DetectionSceneObject(owner);
    // A trigger never detects points of interest, and this also keeps that type from reaching the
    // movement test below.
    if (!detectPointsOfInterest || !ownerObject || !target || type == MoveDetectionType::CombatantTrigger) {
        return false;
    }
    auto origin = LookOrigin(ownerObject);
    const Vector3 position = target->GetTransform()->Position();
    // The range always applies to points of interest, whatever `additionalRangeCheck` says. With
    // the movement type, a point needs a character controller or rigid body of its own to be
    // noticed.
    return range->InRange(origin->GetTransform()->Position(), position) && InView(origin, position) &&
           Noticed(ownerObject, target);
}

// Conditions

void MoveCondition::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The names of the keys depend on `type`, so the base class has to read the data first. The
    // status type has no value to check and so nothing to convert.
    if (type == MoveConditionType::Level || type == MoveConditionType::ClassLevel) {
        valueCheck->UpgradeInt(data, "levelCheck", "level");
    } else if (type == MoveConditionType::GroupSize) {
        valueCheck->UpgradeInt(data, "groupSizeCheck", "groupSize");
    }
}

int MoveCondition::TargetLevel(Ref<Combatant> target, bool classLevel) {
    if (!levelAverage) {
        return classLevel ? target->Class()->Level() : target->Status()->Level();
    }
    auto group = target->Group();
    // With no members to average, the level counts as 1. The size asked must be of the same
    // members as the average below: with `levelOnlyBattle`, a group that has members but none in
    // battle also gives 1.
    if ((levelOnlyBattle ? group->BattleSize() : group->Size()) == 0) {
        return 1;
    }
    if (classLevel) {
        return levelOnlyBattle ? group->AverageBattleClassLevel() : group->AverageClassLevel();
    }
    return levelOnlyBattle ? group->AverageBattleLevel() : group->AverageLevel();
}

bool MoveCondition::IsValid(Ref<Combatant> combatant, Ref<Combatant> target) {
    switch (type) {
        case MoveConditionType::Level:
        case MoveConditionType::ClassLevel: {
            const bool classLevel = type == MoveConditionType::ClassLevel;
            const int level = TargetLevel(target, classLevel);
            // `levelAverage` affects only the target's side; the combatant always enters with its
            // own level, of the same kind, class or base, as the target's.
            if (levelOffset) {
                const int own = classLevel ? combatant->Class()->Level() : combatant->Status()->Level();
                return valueCheck->CheckOffset(level, own, combatant, target);
            }
            return valueCheck->Check(level, combatant, target);
        }
        case MoveConditionType::GroupSize: {
            auto group = target->Group();
            return valueCheck->Check(groupSizeOnlyBattle ? group->BattleSize() : group->Size(), combatant, target);
        }
        case MoveConditionType::Status:
            // A status condition with no requirement set is met.
            return !statusRequirement || statusRequirement->CheckRequirement(statusCheckSelf ? combatant : target);
    }
    return false;
}

// Keeping track of a target

void MoveAITargetPositionCheck::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // This one key decides for the whole set: without it, the three other keys are not read even
    // if the data has them.
    if (data->Contains<bool>("tcIgnYDist")) {
        data->Get("tcIgnYDist", ignoreHeightDistance);
        data->Get("tcIgnComRad", ignoreCombatantRadius);
        data->Get("huntingLostInterval", targetLostInterval);
        data->Get("huntingLostUpdate", lostPositionCheck);
    }
}

float MoveAITargetPositionCheck::IntervalAt(float distance) {
    // The search runs from the last entry to the first and takes the first whose distance is
    // reached, so entries must stand in order of rising distance. With entries at 0, 10 and 30, a
    // distance of 12 fails 30 and takes the interval of 10. The default list has only an entry of
    // 0.5 seconds at 10, so a target 8 away gives 0. Empty entries are skipped.
    for (int i = targetCheck.Count() - 1; i >= 0; --i) {
        if (targetCheck[i] && targetCheck[i]->distance <= distance) {
            return targetCheck[i]->interval;
        }
    }
    return 0;
}

// Both combatants must be given here, while the overload for plain objects accepts null.
float MoveAITargetPositionCheck::GetTargetCheckInterval(Ref<Combatant> combatant, Ref<Combatant> target,
                                                        HorizontalPlaneType plane) {
    return IntervalAt(combatant->Object()->DistanceTo(target, ignoreHeightDistance, ignoreCombatantRadius, plane));
}

float MoveAITargetPositionCheck::GetTargetCheckInterval(Ref<WorldObject> object, Ref<WorldObject> target,
                                                        HorizontalPlaneType plane) {
    if (!object || !target) {
        // The same 0 as for a distance that no entry reaches, so a caller cannot tell the two
        // cases apart.
        return 0;
    }
    // Plain objects bring no combatant radius, so `ignoreCombatantRadius` plays no part here.
    return IntervalAt(VectorHelper::Distance(object->GetTransform()->Position(), target->GetTransform()->Position(),
                                             ignoreHeightDistance, plane));
}

}  // namespace QarnFramework
