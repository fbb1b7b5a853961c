/*
 * Lets an event steer the move AIs of combatants and ask questions about them. The steps share two
 * ways to reach a move AI: through the selected combatants, or through the selected objects and
 * their children. Both ways leave out entries without a move AI, so the steps loop over the result
 * without null checks, and an empty selection simply changes nothing. The tests for detection,
 * hunting, fleeing and caution share one loop over pairs of user and target, and each kind
 * supplies only Uses, whether the feature is on, and Test, whether it holds for a pair. The test
 * for a current target stands apart and asks the move AI itself instead of its settings.
 */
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
    QARN_MEANS(block, "Blocks the move AI, so that it does not move its combatant; off, lifts a block.");
    QARN_MEANS(useObject,
               "Blocks only the move AIs on `onObject`; off, all move AIs, counted: each block needs its own unblock.");
    QARN_MEANS(onObject,
               "With `useObject`, the objects whose move AIs (in them or their children) are blocked or unblocked.");
}

QARN_CLASS(ChangeMoveAIStep, InstantStep) {
    QARN_STORED(restore);
    QARN_STORED_WITH(moveID, Id(QarnDataType::MoveAI));
    QARN_STORED(usedObject);
    QARN_MEANS(restore, "Gives each combatant back the move AI it started with, in place of `moveID`.");
    QARN_MEANS(moveID, "Without `restore`, the move AI the combatants' move AI components use from now on.");
    QARN_MEANS(usedObject, "The combatants whose move AI changes.");
}

QARN_CLASS(ChangeMoveAIModeStep, InstantStep) {
    QARN_STORED(restore, useMode, usedObject);
    QARN_MEANS(restore, "Gives each move AI back the use mode of its own settings, in place of `useMode`.");
    QARN_MEANS(useMode,
               "Without `restore`, what the move AI does from now on: decides by itself, idles, hunts, flees, is "
               "cautious or protects.");
    QARN_MEANS(usedObject, "The combatants whose move AI's mode changes.");
}

QARN_CLASS(SetMoveAITargetStep, InstantStep) {
    QARN_STORED(movingObject, moveAIMode, targetObject);
    QARN_MEANS(movingObject, "The objects whose move AIs (in them or their children) get the target.");
    QARN_MEANS(moveAIMode, "What the move AI does with the target: follows it, hunts it, flees from it and so on.");
    QARN_MEANS(targetObject,
               "The target: its first combatant, or without one its first object; with neither nothing changes.");
}

QARN_CLASS(ResetMoveAITargetStep, InstantStep) {
    QARN_STORED(movingObject);
    QARN_MEANS(movingObject, "The objects whose move AIs forget their target, without remembering it.");
}

QARN_CLASS(StopMoveAIStep, InstantStep) {
    QARN_STORED(movingObject);
    QARN_MEANS(movingObject, "The objects whose move AIs stop where they are.");
}

QARN_CLASS(SetMoveAIWaypointsStep, InstantStep) {
    QARN_STORED(movingObject, clear, randomOrder, waypoint);
    QARN_MEANS(movingObject, "The objects whose move AIs get the waypoints.");
    QARN_MEANS(clear, "Takes all waypoints away, in place of setting them.");
    QARN_MEANS(randomOrder, "The move AI visits the waypoints in a random order; off, in the order given.");
    QARN_MEANS(waypoint, "The objects, in order, that become the move AI's waypoints.");
}

QARN_CLASS(MoveAIPOIModeStep, InstantStep) {
    QARN_STORED(usedObject, clear, pointOfInterest);
    QARN_MEANS(usedObject, "The combatants whose move AI goes to the point of interest.");
    QARN_MEANS(clear, "Takes the point of interest away, in place of setting one.");
    QARN_MEANS(pointOfInterest,
               "The objects in which (or in whose children) the first point of interest is found; with none found "
               "nothing changes.");
}

QARN_CLASS(MoveAIStartPositionModeStep, InstantStep) {
    QARN_STORED(usedObject, useCurrentPosition, position);
    QARN_MEANS(usedObject, "The combatants whose move AI gets a new start position, to which it goes back.");
    QARN_MEANS(useCurrentPosition,
               "The start position becomes where the combatant now stands, in place of `position`.");
    QARN_MEANS(position, "Without `useCurrentPosition`, the new start position.");
}

QARN_CLASS(BaseMoveAICheckStep, ConditionStep) {
    QARN_STORED(needed, userObject, targetObject);
    QARN_MEANS(needed,
               "Whether the test must hold for one pair of user and target or for every pair; a user without a move "
               "AI using the tested feature fails a test of every pair and is passed over by a test of one.");
    QARN_MEANS(userObject,
               "The combatants whose move AI settings are tested (detection, hunting, fleeing or caution, as the "
               "step's kind says).");
    QARN_MEANS(targetObject, "The combatants each user is tested against.");
}

// These four add no settings of their own; they differ only in the Uses and Test that the base's
// Holds calls.
QARN_CLASS(CheckMoveAIDetectionStep, BaseMoveAICheckStep) {}
QARN_CLASS(CheckMoveAIHuntingStep, BaseMoveAICheckStep) {}
QARN_CLASS(CheckMoveAIFleeStep, BaseMoveAICheckStep) {}
QARN_CLASS(CheckMoveAICautionStep, BaseMoveAICheckStep) {}

QARN_CLASS(CheckMoveAITargetStep, ConditionStep) {
    QARN_STORED(userObject, targetObject);
    QARN_MEANS(userObject,
               "The combatants whose move AI's target is tested; `next` follows when any has one of `targetObject` as "
               "its target.");
    QARN_MEANS(targetObject, "The combatants that count as the target.");
}

namespace {

Ref<MoveAIComponent> MoveAIStepOf(Ref<Combatant> combatant) {
    // Null for an empty combatant and for one that has no object in the scene, so callers need
    // just one check for all three cases.
    return combatant && combatant->Object() ? combatant->Object()->MoveAI() : nullptr;
}

/// The move AI of each selected combatant that has one.
List<Ref<MoveAIComponent>> MoveAIStepCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    // Holds no null entries, which the callers rely on. The order is that of the selected
    // combatants.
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
        // Each object gives at most one move AI. Nothing removes duplicates, so a parent and its
        // child that are both selected can lead to the same move AI twice, and the step then acts
        // on it twice.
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
        // The shared block is a count, changed by 1 or -1: two blocking steps followed by one
        // unblocking step leave a count of one, and move AIs stay blocked. `onObject` is not read
        // here.
        Qarn::Control()->SetBlockMoveAI(block ? 1 : -1);
        return;
    }
    for (auto moveAI : MoveAIStepObjects(event, OrDefault(onObject))) {
        // Here the block is a plain on or off for each move AI, apart from the shared count, so
        // lifting one does not lift the other.
        moveAI->SetBlocked(block);
    }
}

void ChangeMoveAIStep::Apply(Ref<BaseEvent> event) {
    for (auto moveAI : MoveAIStepCombatants(event, usedObject)) {
        // The original ID is read from each move AI in turn, so one step can restore several
        // combatants to different move AIs.
        moveAI->ChangeMoveAI(restore ? moveAI->OriginalMoveID() : moveID);
    }
}

void ChangeMoveAIModeStep::Apply(Ref<BaseEvent> event) {
    for (auto moveAI : MoveAIStepCombatants(event, usedObject)) {
        // Restoring needs settings to read the mode from; a move AI without them gets `useMode`
        // even with `restore` on.
        moveAI->SetUseMode(restore && moveAI->Settings() ? moveAI->Settings()->useMode : useMode);
    }
}

void SetMoveAITargetStep::Apply(Ref<BaseEvent> event) {
    // The predicate returns the reference itself, which counts as true when it is not null, so
    // this finds the first real combatant.
    auto combatant = SelectedCombatants(event, targetObject).Find([](const Ref<Combatant>& found) { return found; });
    // Objects are searched only when there is no combatant. A selection with both therefore always
    // targets the combatant, and at most one of the two variables is set.
    auto object = combatant
                      ? nullptr
                      : SelectedObjects(event, targetObject).Find([](const Ref<WorldObject>& found) { return found; });
    // Returning here keeps the targets the move AIs already have; taking a target away is the work
    // of ResetMoveAITargetStep.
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
    // Found before the branch because clearing and setting both act on the same move AIs.
    const auto moveAIs = MoveAIStepObjects(event, movingObject);
    if (clear) {
        for (auto moveAI : moveAIs) {
            moveAI->ClearWaypoints();
        }
        return;
    }
    // The points are collected once and the same list goes to every move AI. Entries are joined in
    // order: if the first selects A and B and the second selects C, the list is A, B, C. With
    // `randomOrder` the list is still built this way, and the flag is handed on with it.
    List<Ref<WorldObject>> points;
    for (auto entry : waypoint) {
        points.AddRange(SelectedObjects(event, OrDefault(entry)));
    }
    for (auto moveAI : moveAIs) {
        moveAI->SetWaypoints(points, randomOrder);
    }
}

void MoveAIPOIModeStep::Apply(Ref<BaseEvent> event) {
    // A null point is what takes the point of interest away, so it stays null when `clear` is set.
    Ref<PointOfInterest> point;
    if (!clear) {
        point = ComponentHelper::GetInChildren<PointOfInterest>(SelectedObjects(event, pointOfInterest));
        // A search that finds nothing must stop here, since passing the null on would clear the
        // present point instead of leaving it.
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
            // A combatant without a model has no position to read and keeps its old start
            // position.
            if (model) {
                moveAI->SetStartPosition(model->GetTransform()->Position());
            }
        } else {
            // The value is asked for again for each move AI, so a position that varies between
            // calls can give each combatant a different start.
            moveAI->SetStartPosition(OrDefault(position)->GetValue(event));
        }
    }
}

// Questions

// A user that lacks the move AI or the feature fails the whole check under All, and is passed over under One.
bool BaseMoveAICheckStep::Holds(Ref<BaseEvent> event) {
    // Looked up once, ahead of the loop, so that each user is tested against the same targets.
    const auto targets = SelectedCombatants(event, targetObject);
    const bool all = needed == Needed::All;
    for (auto user : SelectedCombatants(event, userObject)) {
        auto moveAI = MoveAIStepOf(user);
        // The order of the three checks matters: Uses reads the settings, so the move AI and its
        // settings must be known to exist first.
        if (!moveAI || !moveAI->Settings() || !Uses(moveAI->Settings())) {
            if (all) {
                return false;
            }
            continue;
        }
        for (auto target : targets) {
            // An empty target forms no pair, so it neither fails a test of every pair nor passes a
            // test of one.
            if (!target) {
                continue;
            }
            // Take users A and B and targets X and Y, where only A with Y passes. Under One, A
            // with X decides nothing, then A with Y returns true and B is never asked. Under All,
            // A with X already returns false.
            const bool passes = Test(moveAI->Settings(), user, target);
            if (passes && !all) {
                return true;
            }
            if (!passes && all) {
                return false;
            }
        }
    }
    // Reached when no pair settled the answer: under All nothing failed, so it is true, and under
    // One nothing passed, so it is false. With no users at all, All therefore holds. With users
    // but no targets it holds as long as each user has the feature.
    return all;
}

bool CheckMoveAIDetectionStep::Uses(Ref<MoveAISetting> settings) {
    // Detection is switched by a flag on the settings themselves, while hunting, fleeing and
    // caution each have a part of the settings with its own `enabled`.
    return settings->useDetection;
}

bool CheckMoveAIDetectionStep::Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) {
    // Holds calls Test only after Uses has returned true, so this and the other three need not
    // check again that the feature is on.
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
    // One match between any user and any target is enough, and there is no `needed` setting to ask
    // for more. Users without a move AI are already left out, and with no users or no targets the
    // answer is false.
    return MoveAIStepCombatants(event, userObject).Any([&targets](const Ref<MoveAIComponent>& moveAI) {
        return targets.Any([&moveAI](const Ref<Combatant>& target) { return target && moveAI->IsTarget(target); });
    });
}

}  // namespace QarnFramework::Events::Steps
