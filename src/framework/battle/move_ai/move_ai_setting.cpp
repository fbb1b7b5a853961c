#include "framework/battle/move_ai/move_ai_setting.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/move_ai/move_ai_reaction.h"
#include "framework/battle/move_ai/move_detection.h"
#include "framework/battle/move_ai/point_of_interest.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(MoveAISetting, BaseIndexData) {
    QARN_STORED(name, useMode, horizontalPlane, useMoveRange, moveRange, autoStop, stopDistance, stopTime, stopClear,
                compType, compAdd, compName, compSpeedMethod, compPositionMethod, compStopMethod);
    QARN_STORED(followSpeed, giveWaySpeed, huntingSpeed, fleeSpeed, protectionSpeed, waypointSpeed,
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

// Idling

void IdleBehaviour::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    eventAsset->Upgrade(data, "eventAsset");
}

Ref<QarnMoveEvent> IdleBehaviour::GetEvent() {
    return Qarn::GameSettings()->CheckRandom(chance) ? eventAsset->Get() : nullptr;
}

Ref<QarnMoveEvent> MoveAISetting::GetIdleEvent(int& lastIndex) {
    if (!useIdle || idleBehaviour.IsEmpty()) {
        return {};
    }
    if (idleRandom) {
        lastIndex = EngineWrapper::Range(0, idleBehaviour.Count());
    } else if (++lastIndex < 0 || lastIndex >= idleBehaviour.Count()) {
        lastIndex = 0;
    }
    auto picked = idleBehaviour[lastIndex];
    return picked ? picked->GetEvent() : nullptr;
}

// Older projects kept hunting, fleeing and the target checks in the move AI itself.
void MoveAISetting::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    if (data->Contains<bool>("useHunting")) {
        hunting->SetData(data);
        flee->SetData(data);
        targetPositionCheck->SetData(data);
    }
}

Ref<MoveAIComponent> MoveAISetting::AddAIMover(Ref<Combatant> combatant) {
    auto object = combatant ? combatant->Object()->WorldObject() : nullptr;
    if (!object) {
        return {};
    }
    auto component = object->GetComponent<MoveAIComponent>();
    const bool added = !component;
    if (added) {
        component = object->AddComponent<MoveAIComponent>();
    }
    component->SetSettings(this);
    component->SetCombatant(combatant);
    if (added) {
        component->SetOriginalMoveID(RealID());
        component->SetUseMode(useMode);
    }
    return component;
}

// Detection

bool MoveAISetting::IsDetectionEnabled() {
    return useDetection && !detection.IsEmpty() &&
           (hunting->enabled || flee->enabled || caution->enabled || protection->enabled);
}

bool MoveAISetting::Detect(Ref<Combatant> combatant, Ref<Combatant> target) {
    const auto detects = [&](const Ref<MoveDetection>& entry) {
        return entry && entry->DetectedCombatant(combatant, target);
    };
    return detectionNeeded == Needed::One ? detection.Any(detects) : detection.All(detects);
}

bool MoveAISetting::DetectPOI(Ref<Combatant> combatant, Ref<WorldObject> target) {
    const auto detects = [&](const Ref<MoveDetection>& entry) {
        return entry && entry->DetectedPOI(combatant, target);
    };
    return detectionNeeded == Needed::One ? detection.Any(detects) : detection.All(detects);
}

void MoveAISetting::AddSelectedTargets(Ref<Combatant> combatant, Ref<SelectedTargets> selected, int index, bool inRange,
                                       List<Ref<Combatant>>& targets) {
    if (!selected) {
        return;
    }
    const int first = index < 0 ? 0 : index;
    const int end = index < 0 ? selected->Count() : std::min(index + 1, selected->Count());
    for (int i = first; i < end; ++i) {
        auto target = selected->Get(i);
        if (target && !targets.Contains(target) && (!inRange || detectionRange->InRange(combatant, target))) {
            targets.Add(target);
        }
    }
}

bool MoveAISetting::IsSelected(Ref<Combatant> combatant, Ref<SelectedTargets> selected, int index, bool inRange,
                               Ref<Combatant> target) {
    if (!selected) {
        return false;
    }
    const bool listed =
        index < 0 ? selected->IsTarget(target) : index < selected->Count() && selected->Get(index) == target;
    return listed && (!inRange || detectionRange->InRange(combatant, target));
}

bool MoveAISetting::IsSelectedTarget(Ref<Combatant> combatant, Ref<Combatant> target) {
    if (!combatant || !target) {
        return false;
    }
    return (detectGroupTargets && IsSelected(combatant, combatant->Group()->SelectedTargets(), groupTargetIndex,
                                             groupTargetInRange, target)) ||
           (detectIndividualTargets && IsSelected(combatant, combatant->SelectedTargets(), individualTargetIndex,
                                                  individualTargetInRange, target));
}

void MoveAISetting::DetectTargets(Ref<Combatant> combatant, List<Ref<Combatant>>& targets,
                                  List<Ref<Combatant>>& detectable) {
    if (!useDetection) {
        return;
    }
    detectable.Clear();
    if (detectGroupTargets) {
        AddSelectedTargets(combatant, combatant->Group()->SelectedTargets(), groupTargetIndex, groupTargetInRange,
                           targets);
    }
    if (detectIndividualTargets) {
        AddSelectedTargets(combatant, combatant->SelectedTargets(), individualTargetIndex, individualTargetInRange,
                           targets);
    }
    if (selectedTargetNoDetection && !targets.IsEmpty()) {
        return;
    }
    const bool anyone = detectAttackAllies && combatant->Status()->Effects()->AttackAllies();
    Qarn::Game()->Combatants()->Get(detectable, combatant, /*addPlayerGroup=*/true, detectionRange,
                                    anyone ? Consider::Ignore : Consider::Yes, Consider::No, Consider::Ignore, {});
    for (auto candidate : List<Ref<Combatant>>(detectable)) {
        if (!candidate || candidate->Status()->IsDead() || targets.Contains(candidate) ||
            (detectOnlyLeader && !candidate->IsLeader())) {
            continue;
        }
        if (Detect(combatant, candidate)) {
            targets.Add(candidate);
        }
    }
}

void MoveAISetting::UseGroupDetection(Ref<Combatant> combatant, List<Ref<Combatant>>& targets,
                                      List<Ref<Combatant>>& detectable) {
    if (!useGroupDetection) {
        return;
    }
    for (auto member : List<Ref<Combatant>>(combatant->Group()->GetGroup())) {
        if (member == combatant || !member) {
            continue;
        }
        if (auto moveAI = member->Object()->MoveAI(); moveAI && moveAI->Settings()) {
            moveAI->Settings()->DetectTargets(member, targets, detectable);
        }
    }
}

// Points of interest

Ref<PointOfInterest> MoveAISetting::GetNearestPointOfInterest(Ref<Combatant> combatant,
                                                              List<Ref<PointOfInterest>>& scratch,
                                                              const List<Ref<PointOfInterest>>& visited) {
    if (!useDetection || !usePointsOfInterest) {
        return {};
    }
    scratch.Clear();
    Qarn::Game()->Scene()->GetPointsOfInterest(combatant, detectionRange, scratch);
    auto own = combatant->Object()->WorldObject();
    Ref<PointOfInterest> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (auto point : scratch) {
        if (!point || visited.Contains(point) || !point->settings->CheckTag(pointOfInterestTag) ||
            !DetectPOI(combatant, point->Object())) {
            continue;
        }
        const float distance = VectorHelper::Distance(own, point->Object(), /*ignoreHeightDistance=*/true);
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace QarnFramework
