/*
 * Places a user and four allies at known points and runs AI steps about distance, direction,
 * triggers and formations on them. Run gives back the exit that a step took together with the
 * found targets, and most tests compare both. Tests that use it have to call StartAround first,
 * because the call is built from those combatants. Other tests set up a grid or leave it out, to
 * show which steps depend on one, and the last only asks a step for its exits.
 */
#include "engine/scene/transform.h"
#include "framework/battle/ai/battle_ai_test.h"
#include "framework/battle/ai/steps/grid_steps.h"
#include "framework/battle/ai/steps/position_steps.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/combatants/group/formations_settings.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_trigger.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace AI::Steps;

/// The user stands at the origin and faces along z; its allies stand around it, facing the same way.
class AIPositionStepsTest : public BattleAITest {
protected:
    // Named by where they stand as seen from the user: 3 and 12 in front along z, 5 to the right
    // along x, and 4 behind.
    Ref<Combatant> user, ahead, far, right, behind;

    void StartAround() {
        StartAI();
        // Comes first, since the allies join the group that this fighter brings with it.
        user = Fighter({}, Vector3(0, 0, 0));
        ahead = Fighter(user->Group(), Vector3(0, 0, 3));
        far = Fighter(user->Group(), Vector3(0, 0, 12));
        right = Fighter(user->Group(), Vector3(5, 0, 0));
        behind = Fighter(user->Group(), Vector3(0, 0, -4));
    }

    Ref<BattleAICall> Around(const List<Ref<Combatant>>& found = {}) {
        // The order here is the order in which found combatants are expected back. The user is not
        // in the list and there are no enemies.
        auto call = Call(user, {ahead, far, right, behind}, {});
        call->FoundTargets() = found;
        return call;
    }

    /// The exit that the step took, and what it found.
    std::pair<int, List<Ref<Combatant>>> Run(Ref<BaseAIStep> step, const List<Ref<Combatant>>& found = {}) {
        step->next = 1;
        if (auto check = As<BaseAICheckStep>(step)) {
            check->nextFail = 2;
        }
        auto call = Around(found);
        int current = 0;
        // Steps run through this helper only choose an exit or change something; one that returned
        // an action would fail here.
        EXPECT_TRUE(step->Execute(current, call).IsNull());
        return {current, call->FoundTargets()};
    }

    // Both ends belong to the range: low is the value that the check is made with, high its second
    // value.
    static Ref<AIValueCheck> Between(float low, float high) {
        auto check = Make<AIValueCheck>(low);
        check->type = ValueCheckType::RangeInclusive;
        check->value2 = Make<AIFloat>(high);
        return check;
    }
};

TEST_F(AIPositionStepsTest, PositionChecksFindTheCombatantsThatStandRight) {
    StartAround();
    auto nearer = Make<CheckDistanceStep>();
    nearer->ignComRad = true;
    // The distances are 3, 12, 5 and 4, so a limit of 4.5 lets in the allies in front and behind
    // and leaves out the one on the right.
    nearer->check = Between(0, 4.5f);
    auto inFront = Make<CheckAngleStep>();
    // Seen from the user, the two in front are at 0 degrees, the right one at 90 and the last at
    // 180, so only the first two are inside the range.
    inFront->check = Between(-45, 45);
    auto facingUser = Make<CheckAngleStep>();
    facingUser->check = Between(-45, 45);
    // Measured from the ally's side. All face along z, so only the one behind has the user before
    // it. The check for Orientation::Front below gives the same answer for the same reason.
    facingUser->fromTarget = true;
    auto onTheRight = Make<CheckOrientationStep>();
    onTheRight->orientation = Orientation::Right;
    auto userInFront = Make<CheckOrientationStep>();
    userInFront->orientation = Orientation::Front;
    userInFront->fromTarget = true;
    // Nobody stands on the left, which covers the failing exit and an empty list of found targets.
    auto onTheLeft = Make<CheckOrientationStep>();
    onTheLeft->orientation = Orientation::Left;
    struct Case {
        Ref<BaseAIStep> step;
        List<Ref<Combatant>> found;
        int exit;
    };
    for (const auto& [step, found, exit] : {
             Case{nearer, {ahead, behind}, 1},
             Case{inFront, {ahead, far}, 1},
             Case{facingUser, {behind}, 1},
             Case{onTheRight, {right}, 1},
             Case{userInFront, {behind}, 1},
             Case{onTheLeft, {}, 2},
         }) {
        const auto [taken, targets] = Run(step);
        EXPECT_EQ(taken, exit) << step->GetNodeDetails();
        EXPECT_EQ(targets, found) << step->GetNodeDetails();
    }
    EXPECT_EQ(facingUser->GetNodeDetails(), inFront->GetNodeDetails() + " from Target");
    EXPECT_EQ(userInFront->GetNodeDetails(), "Front, from Target");
}

TEST_F(AIPositionStepsTest, ADistanceToOneWhoIsNotInTheSceneIsEndless) {
    StartAround();
    // Made without a position and so without an object in the scene; there is no place to measure
    // from.
    auto ghost = Fighter(user->Group());
    auto step = Make<CheckDistanceStep>();
    step->targetType = BattleAITargetType::None;
    step->foundType = FoundTargets::Check;
    step->check = Make<AIValueCheck>(100.0f);
    // Passing "greater than 100" and failing "less than 100" is what an infinite distance gives. A
    // distance of 0 would do the opposite and make the absent one seem close.
    for (auto [type, passes] : {std::pair{ValueCheckType::IsGreater, true}, std::pair{ValueCheckType::IsLess, false}}) {
        step->check->type = type;
        EXPECT_EQ(Run(step, {ghost}).first, passes ? 1 : 2);
    }
}

TEST_F(AIPositionStepsTest, TheUserTurnsToItsFirstTargetOrTheirCentre) {
    StartAround();
    auto turn = Make<RotateToTargetStep>();
    EXPECT_EQ(Run(turn, {right, ahead}).first, 1);
    // The first target lies at (5, 0, 0), a turn of 90 degrees from z; the ally in front, second
    // in the list, has no say.
    EXPECT_NEAR(user->WorldObject()->GetTransform()->EulerAngles().y, 90, 0.5f);
    turn->useCenter = true;
    Run(turn, {right, behind});
    const Vector3 forward = user->WorldObject()->GetTransform()->Forward();
    // The centre of (5, 0, 0) and (0, 0, -4) is (2.5, 0, -2). A dot product above 0.999 allows
    // less than 3 degrees between the two directions.
    EXPECT_GT(Vector3::Dot(forward, Vector3(2.5f, 0, -2).Normalized()), 0.999f);
    EXPECT_EQ(turn->GetNodeDetails(), "Center");
    turn->useCenter = false;
    // Turned back to 0 first, so that an unwanted turn would show against a known angle.
    user->WorldObject()->GetTransform()->SetEulerAngles({});
    Run(turn, {});
    EXPECT_NEAR(user->WorldObject()->GetTransform()->EulerAngles().y, 0, 0.01f) << "no targets, no turn";
}

TEST_F(AIPositionStepsTest, MoveAIAndTriggerStepsFailWhereThereIsNothingToAsk) {
    StartAround();
    for (Ref<BaseAICheckStep> step : List<Ref<BaseAICheckStep>>{
             Make<CheckMoveAIDetectionStep>(), Make<CheckMoveAIHuntingStep>(), Make<CheckMoveAIFleeStep>(),
             Make<CheckMoveAICautionStep>(), Make<CheckMoveAITargetStep>(), Make<HasCombatantTriggerStep>(),
             Make<InCombatantTriggerStep>(), Make<CombatantTriggerTimeStep>()}) {
        // One ally is handed in as already found, so that a failing step which cleared or replaced
        // the list would be noticed.
        const auto [exit, found] = Run(step, {far});
        EXPECT_EQ(exit, 2) << step->GetClassInfo().SimpleName();
        EXPECT_EQ(found, List<Ref<Combatant>>{far}) << "the found targets stay as they were";
    }
    auto change = Make<ChangeMoveAIStep>();
    EXPECT_EQ(Run(change).first, 1);
    change->restore = true;
    EXPECT_EQ(change->GetNodeDetails(), "Restore");
    auto inTrigger = Make<InCombatantTriggerStep>();
    inTrigger->inTargetTrigger = true;
    EXPECT_EQ(inTrigger->GetNodeDetails(), "Ally, Keep found: In target's trigger");
    auto inRange = Make<InUseRangeStep>();
    EXPECT_EQ(inRange->GetNextName(0), "In Range");
    EXPECT_EQ(inRange->GetNextName(1), "Out Of Range");
}

TEST_F(AIPositionStepsTest, OnAGridTriggersTellWhoIsInsideAndForHowLong) {
    StartAround();
    auto trigger = user->WorldObject()->AddComponent<CombatantTriggerComponent>();
    trigger->SetOwner(user);
    trigger->tags = {"aura"};
    // The trigger was added after the fighter was made, so the user's object has to look for its
    // triggers again before the steps can ask about it.
    user->Object()->SearchCombatantTriggers();
    // Entered by hand, so the test needs no movement or contact in the scene. No time is stepped
    // afterwards, and the time inside stays at 0 for the checks below.
    trigger->AddCombatant(ahead);
    trigger->AddCombatant(right);
    auto grid = NewObject("Grid")->AddComponent<BattleGridComponent>();
    Qarn::Battle()->SetGrid(grid);
    TestLog::TakeWarnings();

    auto inside = Make<InCombatantTriggerStep>();
    EXPECT_EQ(Run(inside).second, (List<Ref<Combatant>>{ahead, right}));
    inside->tags = {"smoke"};
    EXPECT_EQ(Run(inside).first, 2) << "a trigger without the tags asked for does not count";
    inside->tags = {"aura"};
    // Turns the question round: is the user inside a trigger that belongs to the target? The
    // allies have no triggers, so it fails although the tag matches.
    inside->inTargetTrigger = true;
    EXPECT_EQ(Run(inside).first, 2) << "nobody has the user in a trigger of theirs";

    auto time = Make<CombatantTriggerTimeStep>();
    time->check = Make<AIValueCheck>(0.0f);
    // At 0 seconds inside, "greater than 0" finds nobody and "equal to 0" finds both allies.
    time->check->type = ValueCheckType::IsGreater;
    EXPECT_EQ(Run(time).first, 2) << "no time has passed inside";
    time->check->type = ValueCheckType::IsEqual;
    EXPECT_EQ(Run(time).second, (List<Ref<Combatant>>{ahead, right}));

    auto has = Make<HasCombatantTriggerStep>();
    // Finds the user even though the call does not list it among the allies.
    has->targetType = BattleAITargetType::Self;
    EXPECT_EQ(Run(has).second, List<Ref<Combatant>>{user});
    // The same disabled trigger gives two answers: it still counts while no tags are asked for,
    // and no longer once they are, even though its tag is the right one.
    trigger->SetEnabled(false);
    EXPECT_EQ(Run(has).first, 1) << "without tags any trigger will do";
    has->tags = {"aura"};
    EXPECT_EQ(Run(has).first, 2) << "with tags only an active trigger that has them counts";
    // Taken out of the battle again, so that it does not keep a grid which only this test set up.
    Qarn::Battle()->SetGrid(nullptr);
}

TEST_F(AIPositionStepsTest, WithoutAGridOnlyTheFieldFormationStepsDoAnything) {
    StartAround();
    // Each of these checks has to take its fail exit and keep the found targets, as there is no
    // grid to ask.
    for (Ref<BaseAICheckStep> step : List<Ref<BaseAICheckStep>>{
             Make<CheckGridCellTypeStep>(), Make<CheckGridDistanceStep>(), Make<GridFormationFinishedStep>(),
             Make<GridFormationPossibleStep>(), Make<InGridFormationStep>(), Make<InGridFormationPositionStep>(),
             Make<IsGridFormationLeaderStep>(), Make<IsGridCellDiagonalStep>()}) {
        const auto [exit, found] = Run(step, {far});
        EXPECT_EQ(exit, 2) << step->GetClassInfo().SimpleName();
        EXPECT_EQ(found, List<Ref<Combatant>>{far});
    }
    // These steps change something instead of checking it. Without a grid they still go on to
    // their next exit, so a decision does not get stuck on them.
    for (Ref<BaseAIStep> step :
         List<Ref<BaseAIStep>>{Make<UseGridFormationStep>(), Make<BreakGridFormationStep>(),
                               Make<UpdateGridFormationStep>(), Make<UseGridFormationRotationStep>(),
                               Make<ReassignGridFormationPositionStep>(), Make<GridRotateToTargetStep>()}) {
        EXPECT_EQ(Run(step, {far}).first, 1) << step->GetClassInfo().SimpleName();
    }

    auto inFormation = Make<InFormationStep>();
    auto change = Make<ChangeFormationStep>();
    // Ends whatever formation the group may be in, so that the first question has a known answer.
    change->stopFormation = true;
    Run(change);
    EXPECT_EQ(Run(inFormation).first, 2);
    change->stopFormation = false;
    Run(change);
    EXPECT_EQ(Run(inFormation).first, 1);
    EXPECT_EQ(change->GetNodeDetails(), Qarn::Formations()->GetName(0));
    inFormation->anyFormation = false;
    // The group uses the formation with index 0, as the name compared above shows, so asking for 3
    // must fail.
    inFormation->formationID = 3;
    EXPECT_EQ(Run(inFormation).first, 2) << "another formation";
}

TEST_F(AIPositionStepsTest, TheGridMoveNamesItsExitsByWhetherItOnlyTests) {
    auto move = Make<GridMoveStep>();
    // Exit 1 has two meanings. It writes nextReachable while the step performs its move, and
    // nextFail once canUseCheckOnly is set, as the next call with 5 shows.
    move->SetNext(1, 7);
    EXPECT_EQ(move->nextReachable, 7);
    EXPECT_EQ(move->GetNextName(1), "Reachable");
    EXPECT_EQ(move->GetNextCount(), 2);
    move->canUseCheckOnly = true;
    move->SetNext(1, 5);
    // There is no exit 4: the write is dropped and next keeps its -1. Reading such an exit gives
    // -1 as well.
    move->SetNext(4, 9);
    EXPECT_EQ(move->nextFail, 5);
    EXPECT_EQ(move->next, -1) << "other exits change nothing when it only tests";
    EXPECT_EQ(move->GetNextName(0), "Useable");
    EXPECT_EQ(move->GetNextName(1), "Not Useable");
    EXPECT_EQ(move->GetNext(4), -1);
}

}  // namespace
}  // namespace QarnFramework
