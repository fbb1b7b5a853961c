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

namespace {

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
    return std::nullopt;
}

/// An angle brought into -180..180.
float DetectionWrapAngle(float angle) {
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
    if (data->Contains<bool>("useRaycast")) {
        data->Get("useRaycast", raycastLOS->useRaycast);
        raycastLOS->layerMask = LayerMask(data->GetOr("rayLayerMask", -1));
        data->Get("rayChildName", raycastLOS->childNameUser);
        data->Get("rayChildTarget", raycastLOS->childNameTarget);
    }
    if (!data->Contains<bool>("additionalRangeCheck")) {
        additionalRangeCheck = true;
    }
}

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
    if (angle >= 360) {
        return true;
    }
    const float seen = VectorHelper::HorizontalAngle(origin->GetTransform(), position, PlaneOf(horizontalPlane));
    return std::abs(DetectionWrapAngle(seen - angleOffset)) <= angle / 2;
}

bool MoveDetection::Noticed(Ref<WorldObject> ownerObject, Ref<WorldObject> targetObject) {
    if (type == MoveDetectionType::Sight) {
        return raycastLOS->Check(ownerObject, targetObject);
    }
    auto velocity = DetectionVelocity(targetObject);
    if (!velocity) {
        return false;
    }
    if (horizontalSpeed) {
        velocity->y = 0;
    }
    return velocity->Length() >= minSpeed;
}

bool MoveDetection::DetectedCombatant(Ref<Combatant> owner, Ref<Combatant> target) {
    auto ownerObject = DetectionSceneObject(owner);
    auto targetObject = DetectionSceneObject(target);
    if (!detectCombatants || !ownerObject || !targetObject) {
        return false;
    }
    if (type == MoveDetectionType::CombatantTrigger) {
        return combatantTrigger && combatantTrigger->Check(owner, target);
    }
    auto origin = LookOrigin(ownerObject);
    const Vector3 originPosition = origin->GetTransform()->Position();
    if (additionalRangeCheck && !range->InRange(originPosition, target)) {
        return false;
    }
    return InView(origin, targetObject->GetTransform()->Position()) && Noticed(ownerObject, targetObject);
}

bool MoveDetection::DetectedPOI(Ref<Combatant> owner, Ref<WorldObject> target) {
    auto ownerObject = DetectionSceneObject(owner);
    if (!detectPointsOfInterest || !ownerObject || !target || type == MoveDetectionType::CombatantTrigger) {
        return false;
    }
    auto origin = LookOrigin(ownerObject);
    const Vector3 position = target->GetTransform()->Position();
    return range->InRange(origin->GetTransform()->Position(), position) && InView(origin, position) &&
           Noticed(ownerObject, target);
}

// Conditions

void MoveCondition::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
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
            return !statusRequirement || statusRequirement->CheckRequirement(statusCheckSelf ? combatant : target);
    }
    return false;
}

// Keeping track of a target

void MoveAITargetPositionCheck::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Contains<bool>("tcIgnYDist")) {
        data->Get("tcIgnYDist", ignoreHeightDistance);
        data->Get("tcIgnComRad", ignoreCombatantRadius);
        data->Get("huntingLostInterval", targetLostInterval);
        data->Get("huntingLostUpdate", lostPositionCheck);
    }
}

float MoveAITargetPositionCheck::IntervalAt(float distance) {
    for (int i = targetCheck.Count() - 1; i >= 0; --i) {
        if (targetCheck[i] && targetCheck[i]->distance <= distance) {
            return targetCheck[i]->interval;
        }
    }
    return 0;
}

float MoveAITargetPositionCheck::GetTargetCheckInterval(Ref<Combatant> combatant, Ref<Combatant> target,
                                                        HorizontalPlaneType plane) {
    return IntervalAt(combatant->Object()->DistanceTo(target, ignoreHeightDistance, ignoreCombatantRadius, plane));
}

float MoveAITargetPositionCheck::GetTargetCheckInterval(Ref<WorldObject> object, Ref<WorldObject> target,
                                                        HorizontalPlaneType plane) {
    if (!object || !target) {
        return 0;
    }
    return IntervalAt(VectorHelper::Distance(object->GetTransform()->Position(), target->GetTransform()->Position(),
                                             ignoreHeightDistance, plane));
}

}  // namespace QarnFramework
