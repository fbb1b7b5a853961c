/*
 * Runs the AI steps that work on the battle grid, most of them directly on a BattleAICall without
 * a graph around them. A step answers through the index of the exit it writes to current, through
 * the found targets in the call, and in the case of a grid move also through the action it
 * returns. The formation test needs a started fight and goes through the life of one formation in
 * order. The last test lets a whole BattleAI walk from step to step and compares the trace of its
 * decisions.
 */
#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/steps/grid_steps.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/grid_cell_area_settings.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/battle/grid/grid_path_test.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/core/play_trace.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace AI::Steps;

/// The first hero decides on a grid of four rows and six columns, with the wolves as its enemies.
class AIGridStepsTest : public GridPathTest {
protected:
    // The field has to exist before anyone can stand on it. From the first hero at (0, 0), the
    // first wolf is three cells away in a straight line and the second is the diagonal neighbour
    // at (1, 1); the tests below count on these places.
    void SetUp() override {
        GridPathTest::SetUp();
        Field(4, 6);
        Stand(heroes[0], 0, 0);
        Stand(heroes[1], 3, 0);
        Stand(wolves[0], 0, 3);
        Stand(wolves[1], 1, 1);
    }

    /// The exit that the step took, and what it found among the wolves.
    std::pair<int, List<Ref<Combatant>>> Run(Ref<BaseAIStep> step, const List<Ref<Combatant>>& found = {}) {
        // The exits are 1 and 2 while current starts at 0, so a step that chose no exit can be
        // told from one that passed or failed.
        step->next = 1;
        if (auto check = As<BaseAICheckStep>(step)) {
            check->nextFail = 2;
        }
        if (auto targets = As<BaseAITargetCheckStep>(step)) {
            // Forced on each step that checks targets, whatever the test had set. A test that asks
            // about allies needs its own call, as askAllies below.
            targets->targetType = BattleAITargetType::Enemy;
        }
        auto call = Foundation::Make<BattleAICall>(heroes[0], heroes, wolves, /*checkTime=*/false,
                                                   /*checkUseCosts=*/false);
        call->FoundTargets() = found;
        int current = 0;
        step->Execute(current, call);
        return {current, call->FoundTargets()};
    }
};

TEST_F(AIGridStepsTest, CellChecksFindTheEnemiesByDistanceTypeAndDiagonal) {
    // Puts marsh under the first wolf only, so that the check for the cell type has exactly one
    // enemy to find.
    Make(0, 3, kMarsh);
    auto near = Foundation::Make<CheckGridDistanceStep>();
    near->check = Foundation::Make<AIValueCheck>(3.0f);
    // Strictly less than 3: the first wolf at distance 3 just misses, and the second on the
    // neighbouring diagonal passes.
    near->check->type = ValueCheckType::IsLess;
    auto marsh = Foundation::Make<CheckGridCellTypeStep>();
    marsh->gridCellTypeID = {kMarsh};
    auto diagonal = Foundation::Make<IsGridCellDiagonalStep>();
    struct Case {
        Ref<BaseAIStep> step;
        bool ignoreSizeCells;
        List<Ref<Combatant>> found;
    };
    for (const auto& [step, ignoreSizeCells, found] : {
             Case{near, false, {wolves[1]}},
             Case{near, true, {wolves[1]}},
             Case{marsh, false, {wolves[0]}},
             Case{marsh, true, {wolves[0]}},
             Case{diagonal, false, {wolves[1]}},
             Case{diagonal, true, {wolves[1]}},
         }) {
        // The loop knows its step only as a BaseAIStep, which is why the option is set on all
        // three typed references, including the two that do not run this time.
        near->ignoreSizeCells = ignoreSizeCells;
        marsh->ignoreSizeCells = ignoreSizeCells;
        diagonal->ignoreSizeCells = ignoreSizeCells;
        const auto [exit, targets] = Run(step);
        EXPECT_EQ(exit, 1) << step->GetClassInfo().SimpleName() << ignoreSizeCells;
        EXPECT_EQ(targets, found) << step->GetClassInfo().SimpleName() << ignoreSizeCells;
    }
    EXPECT_EQ(marsh->GetNodeDetails(), "Marsh");

    // An empty cell takes the hero off the grid. No distance can be measured from there, so the
    // step takes its fail exit.
    heroes[0]->Grid()->SetCell({});
    EXPECT_EQ(Run(near).first, 2) << "a user off the grid finds nobody";
}

TEST_F(AIGridStepsTest, TheUserTurnsOnTheGridToItsTarget) {
    auto turn = Foundation::Make<GridRotateToTargetStep>();
    Run(turn, {wolves[0]});
    // Checked twice: the angle of the object in the scene, within half a degree, and below it the
    // direction that the grid derives for the combatant.
    EXPECT_NEAR(heroes[0]->WorldObject()->GetTransform()->EulerAngles().y,
                BattleGridHelper::GetPositionRotation(heroes[0], PositionOf(wolves[0]), true), 0.5f);
    EXPECT_EQ(BattleGridHelper::GetCombatantDirection(heroes[0], false),
              BattleGridHelper::GetCellDirection(At(0, 0), At(0, 3), false));
}

TEST_F(AIGridStepsTest, AGridFormationIsStartedFilledAskedAboutAndBroken) {
    auto behind = Foundation::Make<BattleGridFormationPosition>();
    // One step in x from the leader. The leader stands at (0, 0) and the offset is not in its
    // local space, so the place to fill is the cell (1, 0), where the second hero is put later.
    behind->coord->x = 1;
    auto formation = Foundation::Make<BattleGridFormation>("Line");
    formation->leader->isLocalSpace = false;
    formation->position = {behind};
    Qarn::BattleGridFormations()->data = {formation};
    StartFight(BattleSystemType::RealTime);
    auto inFormation = Foundation::Make<InGridFormationStep>();
    EXPECT_EQ(Run(inFormation).first, 2);

    EXPECT_EQ(Run(Foundation::Make<UseGridFormationStep>()).first, 1);
    auto running = heroes[0]->Group()->GridFormation();
    ASSERT_TRUE(running->InFormation());
    EXPECT_EQ(running->Leader(), heroes[0]);
    EXPECT_EQ(Run(inFormation).first, 1);
    inFormation->anyFormation = false;
    // The only formation in the settings is the one that is running, so the number 3 can't mean
    // it.
    inFormation->formationID = 3;
    EXPECT_EQ(Run(inFormation).first, 2) << "not that formation";

    auto leads = Foundation::Make<IsGridFormationLeaderStep>();
    leads->targetType = BattleAITargetType::Ally;
    auto finished = Foundation::Make<GridFormationFinishedStep>();
    finished->onlyFilled = false;
    // Does the same as Run, but asks about the allies, since Run would turn these steps towards
    // the wolves.
    const auto askAllies = [&](Ref<BaseAITargetCheckStep> step) {
        step->next = 1;
        step->nextFail = 2;
        step->targetType = BattleAITargetType::Ally;
        auto call =
            Foundation::Make<BattleAICall>(heroes[0], heroes, wolves, /*checkTime=*/false, /*checkUseCosts=*/false);
        int current = 0;
        step->Execute(current, call);
        return std::pair{current, call->FoundTargets()};
    };
    EXPECT_EQ(askAllies(leads).second, List<Ref<Combatant>>{heroes[0]});
    EXPECT_EQ(askAllies(finished).first, 2) << "the second hero stands away from its position";
    // Moves the second hero from (3, 0) to the formation's free place, which turns the answer from
    // fail to success.
    heroes[1]->Grid()->SetCell(At(1, 0));
    EXPECT_EQ(askAllies(finished).first, 1);

    auto breaks = Foundation::Make<BreakGridFormationStep>();
    breaks->any = false;
    breaks->formationID = 3;
    Run(breaks);
    EXPECT_TRUE(running->InFormation()) << "another formation is left running";
    breaks->any = true;
    Run(breaks);
    EXPECT_FALSE(running->InFormation());
}

TEST_F(AIGridStepsTest, TheGridMoveReturnsItsMoveOrOnlyPicksAnExit) {
    auto move = Foundation::Make<GridMoveStep>();
    // Least and greatest distance of 1 leave the cells right next to the target as goals for the
    // move.
    move->gridMove->targetCells->minDistance = 1;
    move->gridMove->targetCells->maxDistance = 1;
    move->endPhase = true;
    move->next = 4;
    // Differs from next, so that the check below can tell which of the two exits current was
    // given.
    move->nextReachable = 9;
    auto call = Foundation::Make<BattleAICall>(heroes[0], heroes, wolves, /*checkTime=*/false, /*checkUseCosts=*/false);
    call->FoundTargets() = {wolves[0]};
    int current = 0;
    auto action = move->Execute(current, call);
    ASSERT_TRUE(action) << "a move towards the wolf";
    EXPECT_TRUE(action->endPhaseFlag);
    EXPECT_EQ(current, 4) << "the reachable exit is only named";

    move->canUseCheckOnly = true;
    move->nextFail = 5;
    // Reset, as the 4 left by the first run would otherwise satisfy the check even if the step
    // wrote nothing. The call is used again and still holds the wolf as target.
    current = 0;
    EXPECT_FALSE(move->Execute(current, call));
    EXPECT_EQ(current, 4) << "a found move only picks the useable exit";
}

// A designer whose enemy stands still sees each step of its decision, and why the move gave none: here the wolf, three
// cells from the first hero, closes in.
TEST_F(AIGridStepsTest, TheTraceShowsEachStepOfTheDecisionAndWhyAMoveGaveNone) {
    auto ai = Foundation::Make<BattleAI>("Hunter");
    ai->startIndex = 0;
    auto none = Foundation::Make<GridMoveStep>();  // Its target cells are 0 to 0 around the target: none at all.
    none->next = 1;
    auto off = Foundation::Make<GridMoveStep>();
    off->active = false;
    off->next = 2;
    auto near = Foundation::Make<GridMoveStep>();
    near->gridMove->targetCells->minDistance = 1;
    near->gridMove->targetCells->maxDistance = 1;
    // The steps are reached by index: 0 finds no cell and leads to 1, which is off and leads to 2,
    // which gives the move. The decision ends at the first action.
    ai->step = {none, off, near};
    // Builds a new call each time, so no decision starts from targets that an earlier one may have
    // changed. The sides are swapped here: the wolf decides and the heroes are its enemies.
    const auto decide = [&] {
        auto call =
            Foundation::Make<BattleAICall>(wolves[0], wolves, heroes, /*checkTime=*/false, /*checkUseCosts=*/false);
        call->FoundTargets() = {heroes[0]};
        return ai->GetAction(call);
    };
    ASSERT_TRUE(decide());
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{}) << "the trace is off unless asked";

    PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/true);
    const auto action = decide();
    // The step still leads to 1, which this shorter list does not have, and so the decision ends
    // without an action.
    ai->step = {none};
    const auto nothing = decide();
    // A wolf that may not move at all, and one that has walked as far as it may.
    ai->step = {near};
    // Both decisions below have no range left, but for different reasons: first the maximum itself
    // is 0, then the maximum is 3 and the remaining range is still 0, which the trace reports as
    // used up.
    wolves[0]->Battle()->SetGridMoveRangeMax(0);
    wolves[0]->Battle()->SetGridMoveRange(0);
    const auto noRange = decide();
    wolves[0]->Battle()->SetGridMoveRangeMax(3);
    const auto rangeUsed = decide();
    PlayTrace::Set(false, false);
    EXPECT_TRUE(action);
    EXPECT_FALSE(nothing);
    EXPECT_FALSE(noRange);
    EXPECT_FALSE(rangeUsed);
    const std::string who = "trace ai \"Hunter\" for \"" + wolves[0]->GetName() + "\": ";
    // Three lines come from the first traced decision and two from each of the other three, in the
    // order of the calls. The decision that gives an action has no closing line of its own.
    EXPECT_EQ(
        TestLog::TakeInfos(),
        (List<std::string>{
            who + "step 0 (GridMoveStep) gives no action (the move found no cell in reach) and goes on to step 1",
            who + "step 1 (GridMoveStep) is passed over, since it is off, and goes on to step 2",
            who + "step 2 (GridMoveStep) gives the action GridMoveAction",
            who + "step 0 (GridMoveStep) gives no action (the move found no cell in reach) and goes on to step 1",
            who + "the decision ends without an action",
            who + "step 0 (GridMoveStep) gives no action (the combatant cannot move now: its move range is 0 (the "
                  "move command's moveRange, or its own gridMoveRange)) and goes on to step -1",
            who + "the decision ends without an action",
            who + "step 0 (GridMoveStep) gives no action (the combatant cannot move now: it has used its move "
                  "range) and goes on to step -1",
            who + "the decision ends without an action",
        }));
}

}  // namespace
}  // namespace QarnFramework
