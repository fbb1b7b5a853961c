#include "framework/events/steps/movement/move_ai_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/move_ai/move_ai_reaction.h"
#include "framework/battle/move_ai/move_ai_setting.h"
#include "framework/battle/move_ai/point_of_interest.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/kit/step_selection.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(BlockMoveAIStep, InstantStep) {
    QARN_STORED(block, useObject, onObject);
}

QARN_CLASS(ChangeMoveAIStep, InstantStep) {
    QARN_STORED(restore);
    QARN_STORED_WITH(moveID, Id(QarnDataType::MoveAI));
    QARN_STORED(usedObject);
}

QARN_CLASS(ChangeMoveAIModeStep, InstantStep) {
    QARN_STORED(restore, useMode, usedObject);
}

QARN_CLASS(SetMoveAITargetStep, InstantStep) {
    QARN_STORED(movingObject, moveAIMode, targetObject);
}

QARN_CLASS(ResetMoveAITargetStep, InstantStep) {
    QARN_STORED(movingObject);
}

QARN_CLASS(StopMoveAIStep, InstantStep) {
    QARN_STORED(movingObject);
}

QARN_CLASS(SetMoveAIWaypointsStep, InstantStep) {
    QARN_STORED(movingObject, clear, randomOrder, waypoint);
}

QARN_CLASS(MoveAIPOIModeStep, InstantStep) {
    QARN_STORED(usedObject, clear, pointOfInterest);
}

QARN_CLASS(MoveAIStartPositionModeStep, InstantStep) {
    QARN_STORED(usedObject, useCurrentPosition, position);
}

QARN_CLASS(BaseMoveAICheckStep, ConditionStep) {
    QARN_STORED(needed, userObject, targetObject);
}

QARN_CLASS(CheckMoveAIDetectionStep, BaseMoveAICheckStep) {}
QARN_CLASS(CheckMoveAIHuntingStep, BaseMoveAICheckStep) {}
QARN_CLASS(CheckMoveAIFleeStep, BaseMoveAICheckStep) {}
QARN_CLASS(CheckMoveAICautionStep, BaseMoveAICheckStep) {}

QARN_CLASS(CheckMoveAITargetStep, ConditionStep) {
    QARN_STORED(userObject, targetObject);
}

namespace {

Ref<MoveAIComponent> MoveAIStepOf(Ref<Combatant> combatant) {
    return combatant && combatant->Object() ? combatant->Object()->MoveAI() : nullptr;
}

/// The move AI of each selected combatant that has one.
List<Ref<MoveAIComponent>> MoveAIStepCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    List<Ref<MoveAIComponent>> found;
    for (auto combatant : SelectedCombatants(event, selection)) {
        if (auto moveAI = MoveAIStepOf(combatant)) {
            found.Add(moveAI);
        }
    }
    return found;
}

/// The move AI on each selected object, or in its children.
List<Ref<MoveAIComponent>> MoveAIStepObjects(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    List<Ref<MoveAIComponent>> found;
    for (auto object : SelectedObjects(event, selection)) {
        if (auto moveAI = object ? ComponentHelper::GetInChildren<MoveAIComponent>(object) : nullptr) {
            found.Add(moveAI);
        }
    }
    return found;
}

}  // namespace

// Steering

void BlockMoveAIStep::Apply(Ref<BaseEvent> event) {
    if (!useObject) {
        Qarn::Control()->SetBlockMoveAI(block ? 1 : -1);
        return;
    }
    for (auto moveAI : MoveAIStepObjects(event, OrDefault(onObject))) {
        moveAI->SetBlocked(block);
    }
}

void ChangeMoveAIStep::Apply(Ref<BaseEvent> event) {
    for (auto moveAI : MoveAIStepCombatants(event, usedObject)) {
        moveAI->ChangeMoveAI(restore ? moveAI->OriginalMoveID() : moveID);
    }
}

void ChangeMoveAIModeStep::Apply(Ref<BaseEvent> event) {
    for (auto moveAI : MoveAIStepCombatants(event, usedObject)) {
        moveAI->SetUseMode(restore && moveAI->Settings() ? moveAI->Settings()->useMode : useMode);
    }
}

void SetMoveAITargetStep::Apply(Ref<BaseEvent> event) {
    auto combatant = SelectedCombatants(event, targetObject).Find([](const Ref<Combatant>& found) { return found; });
    auto object = combatant
                      ? nullptr
                      : SelectedObjects(event, targetObject).Find([](const Ref<WorldObject>& found) { return found; });
    if (!combatant && !object) {
        return;
    }
    for (auto moveAI : MoveAIStepObjects(event, movingObject)) {
        if (combatant) {
            moveAI->SetTarget(combatant, moveAIMode);
        } else {
            moveAI->SetTarget(object, moveAIMode);
        }
    }
}

void ResetMoveAITargetStep::Apply(Ref<BaseEvent> event) {
    for (auto moveAI : MoveAIStepObjects(event, movingObject)) {
        moveAI->ClearTarget(/*remember=*/false);
    }
}

void StopMoveAIStep::Apply(Ref<BaseEvent> event) {
    for (auto moveAI : MoveAIStepObjects(event, movingObject)) {
        moveAI->Stop();
    }
}

void SetMoveAIWaypointsStep::Apply(Ref<BaseEvent> event) {
    const auto moveAIs = MoveAIStepObjects(event, movingObject);
    if (clear) {
        for (auto moveAI : moveAIs) {
            moveAI->ClearWaypoints();
        }
        return;
    }
    List<Ref<WorldObject>> points;
    for (auto entry : waypoint) {
        points.AddRange(SelectedObjects(event, OrDefault(entry)));
    }
    for (auto moveAI : moveAIs) {
        moveAI->SetWaypoints(points, randomOrder);
    }
}

void MoveAIPOIModeStep::Apply(Ref<BaseEvent> event) {
    Ref<PointOfInterest> point;
    if (!clear) {
        point = ComponentHelper::GetInChildren<PointOfInterest>(SelectedObjects(event, pointOfInterest));
        if (!point) {
            return;
        }
    }
    for (auto moveAI : MoveAIStepCombatants(event, usedObject)) {
        moveAI->SetPointOfInterest(point);
    }
}

void MoveAIStartPositionModeStep::Apply(Ref<BaseEvent> event) {
    for (auto moveAI : MoveAIStepCombatants(event, usedObject)) {
        auto model = moveAI->Combatant()->Object()->WorldObject();
        if (useCurrentPosition) {
            if (model) {
                moveAI->SetStartPosition(model->GetTransform()->Position());
            }
        } else {
            moveAI->SetStartPosition(OrDefault(position)->GetValue(event));
        }
    }
}

// Questions

// A user that lacks the move AI or the feature fails the whole check under All, and is passed over under One.
bool BaseMoveAICheckStep::Holds(Ref<BaseEvent> event) {
    const auto targets = SelectedCombatants(event, targetObject);
    const bool all = needed == Needed::All;
    for (auto user : SelectedCombatants(event, userObject)) {
        auto moveAI = MoveAIStepOf(user);
        if (!moveAI || !moveAI->Settings() || !Uses(moveAI->Settings())) {
            if (all) {
                return false;
            }
            continue;
        }
        for (auto target : targets) {
            if (!target) {
                continue;
            }
            const bool passes = Test(moveAI->Settings(), user, target);
            if (passes && !all) {
                return true;
            }
            if (!passes && all) {
                return false;
            }
        }
    }
    return all;
}

bool CheckMoveAIDetectionStep::Uses(Ref<MoveAISetting> settings) {
    return settings->useDetection;
}

bool CheckMoveAIDetectionStep::Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) {
    return settings->Detect(user, target);
}

bool CheckMoveAIHuntingStep::Uses(Ref<MoveAISetting> settings) {
    return settings->hunting->enabled;
}

bool CheckMoveAIHuntingStep::Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) {
    return settings->hunting->IsHunting(user, target);
}

bool CheckMoveAIFleeStep::Uses(Ref<MoveAISetting> settings) {
    return settings->flee->enabled;
}

bool CheckMoveAIFleeStep::Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) {
    return settings->flee->IsFlee(user, target);
}

bool CheckMoveAICautionStep::Uses(Ref<MoveAISetting> settings) {
    return settings->caution->enabled;
}

bool CheckMoveAICautionStep::Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) {
    return settings->caution->IsCautious(user, target);
}

bool CheckMoveAITargetStep::Holds(Ref<BaseEvent> event) {
    const auto targets = SelectedCombatants(event, targetObject);
    return MoveAIStepCombatants(event, userObject).Any([&targets](const Ref<MoveAIComponent>& moveAI) {
        return targets.Any([&moveAI](const Ref<Combatant>& target) { return target && moveAI->IsTarget(target); });
    });
}

}  // namespace QarnFramework::Events::Steps
