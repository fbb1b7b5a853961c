/*
 * Tests which combatants fit the AI user by angle, distance, side, height, use range, triggers or
 * move AI state, and changes the user's move AI or facing. A testing step hands CheckTargets a
 * lambda that judges one combatant and leaves the choice of the following step to it; an acting
 * step does its work and sets currentStep to next itself. Trigger steps pass through CheckOnGrid
 * first, and the move AI tests share one Execute that calls a Uses and Test pair. Every Execute
 * here returns an empty result, so the outcome lies in currentStep and in side effects.
 */
#include "framework/battle/ai/steps/position_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/steps/step_meanings.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/move_ai/move_ai_reaction.h"
#include "framework/battle/move_ai/move_ai_setting.h"
#include "framework/battle/targeting/range_checks.h"
#include "framework/battle/targeting/use_range_check.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_trigger.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/battle_registries.h"

namespace QarnFramework::AI::Steps {

QARN_CLASS(CheckAngleStep, BaseAITargetCheckStep) {
    QARN_STORED(direction, horizontalPlane, fromTarget, check);
    QARN_MEANS(direction,
               "Tests the angle between the way the user faces and the way the combatant faces; off, the angle at "
               "which one sees the other.");
    QARN_MEANS(horizontalPlane, "Which plane of the world counts as the ground for the angle.");
    QARN_MEANS(fromTarget,
               "Without `direction`, the angle at which the combatant sees the user; off, at which the user sees the "
               "combatant.");
    QARN_MEANS(check, "The test of the angle in degrees, which passes the combatant.");
}

QARN_CLASS(CheckDistanceStep, BaseAITargetCheckStep) {
    QARN_STORED(ignoreHeightDistance, ignComRad, horizontalPlane, check);
    // Covers the world distance keys, so ignoreHeightDistance and ignComRad get no QARN_MEANS
    // lines of their own here.
    Meaning::WorldDistanceKeys<Self>(builder);
    QARN_MEANS(horizontalPlane, "Which plane of the world counts as the ground for `ignoreHeightDistance`.");
    QARN_MEANS(check, "The test of the distance in the world from the user to a combatant, which passes it.");
}

QARN_CLASS(CheckOrientationStep, BaseAITargetCheckStep) {
    QARN_STORED(orientation, horizontalPlane, fromTarget);
    QARN_MEANS(
        orientation,
        "On which side the combatant stands as the user faces (front, back, left or right); None passes everyone.");
    QARN_MEANS(horizontalPlane, "Which plane of the world counts as the ground for the sides.");
    QARN_MEANS(fromTarget, "Tests on which side of the combatant the user stands, as the combatant faces.");
}

QARN_CLASS(CheckHeightDifferencesStep, BaseAITargetCheckStep) {
    QARN_STORED(heightCheck);
    QARN_MEANS(heightCheck, "The test of the height difference between the user and the combatant.");
}

QARN_CLASS(InUseRangeStep, BaseAITargetCheckStep) {
    QARN_STORED(reverse, useRangeCheck);
    QARN_MEANS(reverse,
               "Tests whether the user is within the combatant's use range; off, the combatant within the user's.");
    QARN_MEANS(useRangeCheck, "The use range tested.");
}

// Holds the tag filter for the three trigger steps below, which derive from it and apply it
// through CountingTriggers.
QARN_CLASS(BaseAITriggerStep, BaseAITargetCheckStep) {
    QARN_STORED(needed, tags);
    QARN_MEANS(needed, "Whether a trigger must carry all of `tags` or only one to count.");
    QARN_MEANS(tags, "Only a combatant's triggers with these tags count; with none, every active trigger counts.");
}

QARN_CLASS(CombatantTriggerTimeStep, BaseAITriggerStep) {
    QARN_STORED(inTargetTrigger, check);
    QARN_MEANS(inTargetTrigger,
               "Reads how long the user has been in the combatant's triggers; off, the combatant in the user's.");
    QARN_MEANS(check, "The test of the seconds spent in a counting trigger; one trigger that passes is enough.");
}

QARN_CLASS(HasCombatantTriggerStep, BaseAITriggerStep) {}

QARN_CLASS(InCombatantTriggerStep, BaseAITriggerStep) {
    QARN_STORED(inTargetTrigger);
    QARN_MEANS(
        inTargetTrigger,
        "Tests whether the user is in one of the combatant's triggers; off, the combatant in one of the user's.");
}

// The five move AI tests register no fields of their own; what sets them apart is the code of
// their Uses and Test.
QARN_CLASS(BaseAIMoveAICheckStep, BaseAITargetCheckStep) {}
QARN_CLASS(CheckMoveAIDetectionStep, BaseAIMoveAICheckStep) {}
QARN_CLASS(CheckMoveAIHuntingStep, BaseAIMoveAICheckStep) {}
QARN_CLASS(CheckMoveAIFleeStep, BaseAIMoveAICheckStep) {}
QARN_CLASS(CheckMoveAICautionStep, BaseAIMoveAICheckStep) {}
QARN_CLASS(CheckMoveAITargetStep, BaseAIMoveAICheckStep) {}

QARN_CLASS(ChangeMoveAIStep, BaseAIStep) {
    QARN_STORED(restore);
    // Stored as an id of the MoveAI data type, the same id that GetNodeDetails looks up in
    // Qarn::MoveAIs().
    QARN_STORED_WITH(moveID, Id(QarnDataType::MoveAI));
    QARN_MEANS(restore, "Gives the user back the move AI it started with; off, `moveID`.");
    QARN_MEANS(moveID, "The move AI the user takes.");
}

QARN_CLASS(ChangeMoveAIModeStep, BaseAIStep) {
    QARN_STORED(restore, useMode);
    QARN_MEANS(restore, "Gives the user's move AI back the mode its settings give; off, `useMode`.");
    QARN_MEANS(useMode, "The mode the user's move AI takes.");
}

QARN_CLASS(RotateToTargetStep, BaseAIStep) {
    QARN_STORED(useCenter);
    QARN_MEANS(useCenter, "The user turns to the centre of the targets; off, to the first of them.");
}

namespace {

// Gives null for a null combatant and passes on a null world object, so callers need one test for
// both cases.
Ref<WorldObject> PositionStepObject(Ref<Combatant> combatant) {
    return combatant ? combatant->Object()->WorldObject() : nullptr;
}

// Null means that there is no combatant or that it has no move AI; callers treat the two alike.
Ref<MoveAIComponent> PositionStepMoveAI(Ref<Combatant> combatant) {
    return combatant ? combatant->Object()->MoveAI() : nullptr;
}

}  // namespace

// Where combatants stand

void CheckAngleStep::SetData(Ref<DataObject> data) {
    BaseAITargetCheckStep::SetData(data);
    // Runs after the base call because it works on the check that the stored data has just filled,
    // with the keys value and value2 as its input.
    check->UpgradeAIFloat(data, "check", "value", "value2");
}

// The user's object and the plane are fetched once, as they stay the same for all candidates. Take
// a combatant straight ahead of the user and facing away: with direction the angle is 0, as both
// face the same way; without it, the user sees the combatant at 0; with fromTarget the combatant
// sees the user half a turn away.
Ref<BaseAction> CheckAngleStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    auto userObject = PositionStepObject(user);
    const auto plane = PlaneOf(horizontalPlane);
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        auto targetObject = PositionStepObject(target);
        // Without both objects there is no angle to measure. Failing here keeps the starting value
        // 0 from reaching the check, where a test such as below 30 would pass it.
        if (!userObject || !targetObject) {
            return false;
        }
        float angle = 0;
        // direction is tested first, so fromTarget has no effect on the angle while direction is
        // on.
        if (direction) {
            angle =
                VectorHelper::HorizontalDirectionAngle(userObject->GetTransform(), targetObject->GetTransform(), plane);
        } else if (fromTarget) {
            // The first argument is the one who looks and gives a whole transform, since its
            // facing matters; the other gives only a position. The branch below swaps the roles.
            angle = VectorHelper::HorizontalAngle(targetObject->GetTransform(), userObject->GetTransform()->Position(),
                                                  plane);
        } else {
            angle = VectorHelper::HorizontalAngle(userObject->GetTransform(), targetObject->GetTransform()->Position(),
                                                  plane);
        }
        return check->Check(angle, call, user, target);
    });
    return {};
}

std::string CheckAngleStep::GetNodeDetails() {
    return check->GetInfoText() + (direction ? " Direction" : "") + (fromTarget ? " from Target" : "");
}

void CheckDistanceStep::SetData(Ref<DataObject> data) {
    BaseAITargetCheckStep::SetData(data);
    check->UpgradeAIFloat(data, "check", "value", "value2");
    // The key ignY feeds the same field as ignoreHeightDistance. It is read after the base call,
    // so a value found under it replaces the one loaded there.
    data->Get("ignY", ignoreHeightDistance);
}

// The measuring is left to the user's combatant object, and check judges the number. With 3 units
// between the two along the ground and 4 in height, the full distance is 5; with
// ignoreHeightDistance it is 3, radii aside.
Ref<BaseAction> CheckDistanceStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    const auto plane = PlaneOf(horizontalPlane);
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        const float distance = user->Object()->DistanceTo(target, ignoreHeightDistance, ignComRad, plane);
        return check->Check(distance, call, user, target);
    });
    return {};
}

std::string CheckDistanceStep::GetNodeDetails() {
    return check->GetInfoText();
}

// A combatant ahead of the user who faces away is at the Front without fromTarget. With fromTarget
// the user is at that combatant's Back, so Back together with fromTarget finds those who turn
// their back on the user.
Ref<BaseAction> CheckOrientationStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto userObject = PositionStepObject(call->User());
    const auto plane = PlaneOf(horizontalPlane);
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        // Comes before the object test, so that None also passes a combatant that has no object in
        // the world.
        if (orientation == Orientation::None) {
            return true;
        }
        auto targetObject = PositionStepObject(target);
        if (!userObject || !targetObject) {
            return false;
        }
        // The first transform is the one whose facing defines the sides; fromTarget only swaps the
        // two.
        const auto side =
            fromTarget ? VectorHelper::GetOrientation(targetObject->GetTransform(), userObject->GetTransform(), plane)
                       : VectorHelper::GetOrientation(userObject->GetTransform(), targetObject->GetTransform(), plane);
        return side == orientation;
    });
    return {};
}

std::string CheckOrientationStep::GetNodeDetails() {
    return EnumName(orientation) + (fromTarget ? ", from Target" : "");
}

Ref<BaseAction> CheckHeightDifferencesStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    // heightCheck gets the combatants and not a number, so both the measuring and the comparing
    // are its work, unlike in the angle and distance steps.
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) { return heightCheck->Check(user, target); });
    return {};
}

std::string CheckHeightDifferencesStep::GetNodeDetails() {
    return heightCheck->GetInfoText();
}

Ref<BaseAction> InUseRangeStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) {
        // The first argument is the one whose range counts, so the order matters. If the user
        // reaches 5 and the combatant 3, at a distance of 4 the test passes with reverse off and
        // fails with it on.
        return reverse ? useRangeCheck->Check(target, user) : useRangeCheck->Check(user, target);
    });
    return {};
}

std::string InUseRangeStep::GetNodeDetails() {
    return useRangeCheck->GetInfoText();
}

std::string InUseRangeStep::GetNextName(int index) {
    // Names the two ways out of the step; another index gives an empty name.
    return index == 0 ? "In Range" : index == 1 ? "Out Of Range" : "";
}

// Combatant triggers

List<Ref<CombatantTriggerComponent>> BaseAITriggerStep::CountingTriggers(Ref<Combatant> combatant) {
    List<Ref<CombatantTriggerComponent>> counting;
    if (!combatant) {
        return counting;
    }
    for (auto trigger : combatant->Object()->Triggers()) {
        // The order of the conditions matters: null is ruled out before the trigger is used, and
        // with no tags CheckTags is not asked at all.
        if (trigger && trigger->IsActive() && (tags.IsEmpty() || trigger->CheckTags(tags, needed))) {
            counting.Add(trigger);
        }
    }
    return counting;
}

// Without a battle grid the step takes its fail route at once, and test is not called for anyone.
// FunctionRef does not own the lambda, which lives only as long as the caller's statement, so test
// must not be kept beyond this call.
void BaseAITriggerStep::CheckOnGrid(int& currentStep, Ref<BattleAICall> call, FunctionRef<bool(Ref<Combatant>)> test) {
    if (!Qarn::Battle()->Grid()) {
        currentStep = nextFail;
        return;
    }
    CheckTargets(currentStep, call, test);
}

void CombatantTriggerTimeStep::SetData(Ref<DataObject> data) {
    BaseAITriggerStep::SetData(data);
    check->UpgradeAIFloat(data, "check", "value", "value2");
}

Ref<BaseAction> CombatantTriggerTimeStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    CheckOnGrid(currentStep, call, [&](Ref<Combatant> target) {
        // The owner holds the triggers and the inner one is looked for in them; inTargetTrigger
        // swaps the roles.
        auto owner = inTargetTrigger ? target : user;
        auto inner = inTargetTrigger ? user : target;
        for (auto trigger : CountingTriggers(owner)) {
            const float time = trigger->GetTime(inner);
            // A negative time does not count as being inside, while 0 does. Without the first
            // condition, a value of -1 would pass a test such as below 5 seconds. The check is
            // given owner and inner, so with inTargetTrigger the combatant comes first and not the
            // user.
            if (time >= 0 && check->Check(time, call, owner, inner)) {
                return true;
            }
        }
        return false;
    });
    return {};
}

std::string CombatantTriggerTimeStep::GetNodeDetails() {
    return BaseAITargetCheckStep::GetNodeDetails() + ": " + check->GetInfoText();
}

// The user plays no part here: each candidate is judged by its own triggers.
Ref<BaseAction> HasCombatantTriggerStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    CheckOnGrid(currentStep, call, [&](Ref<Combatant> target) {
        if (tags.IsEmpty()) {
            return target->Object()->Triggers().Any(
                [](const Ref<CombatantTriggerComponent>& trigger) { return trigger; });
        }
        return !CountingTriggers(target).IsEmpty();
    });
    return {};
}

Ref<BaseAction> InCombatantTriggerStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    CheckOnGrid(currentStep, call, [&](Ref<Combatant> target) {
        auto owner = inTargetTrigger ? target : user;
        auto inner = inTargetTrigger ? user : target;
        // One counting trigger that contains the inner combatant is enough; an owner with no
        // counting triggers fails.
        return CountingTriggers(owner).Any(
            [&inner](const Ref<CombatantTriggerComponent>& trigger) { return trigger->Contains(inner); });
    });
    return {};
}

std::string InCombatantTriggerStep::GetNodeDetails() {
    return EnumName(targetType) + ", " + EnumName(foundType) +
           (inTargetTrigger ? " found: In target's trigger" : " found: In user's trigger");
}

// The move AI

Ref<BaseAction> BaseAIMoveAICheckStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto moveAI = PositionStepMoveAI(call->User());
    const bool uses = moveAI && moveAI->Settings() && Uses(moveAI->Settings());
    CheckTargets(currentStep, call, [&](Ref<Combatant> target) { return uses && Test(moveAI, target); });
    return {};
}

bool CheckMoveAIDetectionStep::Uses(Ref<MoveAISetting> settings) {
    return settings->useDetection;
}

// Reads Settings() without a null test, relying on Execute having made it; the other Test methods
// that use the settings do the same.
bool CheckMoveAIDetectionStep::Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) {
    return moveAI->Settings()->Detect(moveAI->Combatant(), target);
}

// With hunting switched off in the settings nobody passes, and IsHunting is not asked. Flee and
// caution work in the same way.
bool CheckMoveAIHuntingStep::Uses(Ref<MoveAISetting> settings) {
    return settings->hunting->enabled;
}

bool CheckMoveAIHuntingStep::Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) {
    return moveAI->Settings()->hunting->IsHunting(moveAI->Combatant(), target);
}

bool CheckMoveAIFleeStep::Uses(Ref<MoveAISetting> settings) {
    return settings->flee->enabled;
}

bool CheckMoveAIFleeStep::Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) {
    return moveAI->Settings()->flee->IsFlee(moveAI->Combatant(), target);
}

bool CheckMoveAICautionStep::Uses(Ref<MoveAISetting> settings) {
    return settings->caution->enabled;
}

bool CheckMoveAICautionStep::Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) {
    return moveAI->Settings()->caution->IsCautious(moveAI->Combatant(), target);
}

// Asks the component itself and not its settings, as the target belongs to the running move AI.
bool CheckMoveAITargetStep::Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) {
    return moveAI->IsTarget(target);
}

Ref<BaseAction> ChangeMoveAIStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // A user without a move AI is left as it is, and the AI still goes on to the next step instead
    // of stopping here.
    if (auto moveAI = PositionStepMoveAI(call->User())) {
        moveAI->ChangeMoveAI(restore ? moveAI->OriginalMoveID() : moveID);
    }
    currentStep = next;
    return {};
}

std::string ChangeMoveAIStep::GetNodeDetails() {
    return restore ? "Restore" : Qarn::MoveAIs()->GetName(moveID);
}

Ref<BaseAction> ChangeMoveAIModeStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    if (auto moveAI = PositionStepMoveAI(call->User())) {
        // restore takes the mode from the settings the move AI has at this moment. If it has none,
        // useMode is set even with restore on.
        moveAI->SetUseMode(restore && moveAI->Settings() ? moveAI->Settings()->useMode : useMode);
    }
    currentStep = next;
    return {};
}

std::string ChangeMoveAIModeStep::GetNodeDetails() {
    return restore ? "Restore" : EnumName(useMode);
}

Ref<BaseAction> RotateToTargetStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // Set before the early returns, so the AI moves on even when the user has no object or there
    // is nobody to turn to.
    currentStep = next;
    auto user = call->User();
    if (!PositionStepObject(user)) {
        return {};
    }
    // The targets found by earlier steps are narrowed to the user's preferred ones; both branches
    // below work on that list.
    const auto preferred = BattleAI::GetPreferredTargets(user, call->SharedFoundTargets());
    const auto& targets = preferred->Items();
    if (targets.IsEmpty()) {
        return {};
    }
    if (useCenter) {
        // The centre is taken over the whole preferred list, while the other branch needs a single
        // combatant.
        user->Object()->LookAt(TransformHelper::GetCenterPosition(targets));
    } else if (auto first =
                   targets.Find([](const Ref<Combatant>& target) { return target && PositionStepObject(target); })) {
        user->Object()->LookAt(first);
    }
    return {};
}

}  // namespace QarnFramework::AI::Steps
