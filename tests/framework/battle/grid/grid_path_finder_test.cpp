/*
 * Checks the movement search of heroes[0] on a grid small enough to add up its routes by hand. The
 * fixture puts a marsh and a wall beside the start, so the way to 0,2 is either short and costly
 * or long and cheap. A test first changes the cells, the rules or the hero's range, then runs a
 * search and compares the paths, costs and targets that the finder holds afterwards. The change
 * has to come first, because the search fills the finder that the checks read.
 */
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/battle/grid/grid_path_test.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {
namespace {

/// Three rows of four cells: a wall below the second cell of the first row, whose neighbour is a deep marsh.
///     S M . .
///     . W . .
///     . . . .
class GridPathFinderTest : public GridPathTest {
protected:
    void SetUp() override {
        GridPathTest::SetUp();
        CellTypeOf(kMarsh)->singleCellType->moveCost = Foundation::Make<FloatValue>(9.0f);
        // The field comes before Make and Stand, which look up their cells in the battle's grid.
        Field(3, 4);
        Make(0, 1, kMarsh);
        Make(1, 1, kWall);
        Stand(heroes[0], 0, 0);
    }
};

TEST_F(GridPathFinderTest, ThePathGoesAroundTheWallRatherThanThroughTheCostlyMarsh) {
    auto finder = RangeOf(heroes[0]);
    // The detour is six steps of cost 1, so 6 in all; through the marsh it would be 9 + 1 = 10.
    EXPECT_EQ(Offsets(finder->GetPath(At(0, 2))), "1,0 2,0 2,1 2,2 1,2 0,2");
    EXPECT_FLOAT_EQ(finder->GetMoveCost(At(0, 2)), 6);
    EXPECT_FLOAT_EQ(finder->GetMoveCost(At(0, 1)), 9);
    EXPECT_FALSE(finder->availableTargets.Contains(At(1, 1)));
    EXPECT_FALSE(finder->availableTargets.Contains(At(0, 0)));
    // The start is no target, yet its path is the cell itself rather than an empty list, and its
    // direction is -1.
    EXPECT_EQ(Offsets(finder->GetPath(At(0, 0))), "0,0");
    EXPECT_EQ(finder->GetPathDirection(At(0, 0)), -1);
    EXPECT_EQ(finder->GetPathDirection(At(1, 0)), 2);  // Down the rows.
}

TEST_F(GridPathFinderTest, TheBudgetTakesCellsThatCostExactlyWhatIsLeft) {
    struct Case {
        float range;
        bool reachesTheFar, reachesTheMarsh;
    };
    // The detour to 0,2 costs 6 and the marsh 9, so 5 lies just below the first cost, 6 on it and
    // 9 on the second.
    for (const auto [range, far, marsh] : {Case{5, false, false}, Case{6, true, false}, Case{9, true, true}}) {
        Stand(heroes[0], 0, 0, range);
        auto finder = RangeOf(heroes[0]);
        EXPECT_EQ(finder->availableTargets.Contains(At(0, 2)), far) << range;
        EXPECT_EQ(finder->availableTargets.Contains(At(0, 1)), marsh) << range;
        EXPECT_EQ(finder->cameFrom.Contains(At(0, 2)), far) << "over the budget nothing is recorded";
        EXPECT_EQ(finder->CheckCosts(At(0, 2)), far) << range;
    }
}

TEST_F(GridPathFinderTest, OtherCombatantsBlockTheWayUnlessTheRulesLetThemBePassed) {
    struct Case {
        bool overAllies, overEnemies, noMoveOver;
        std::string path;
    };
    // Both stand on the detour. With it closed, the marsh way of cost 10 still fits the default
    // range of 10 exactly, so there is a path in each case.
    heroes[1]->Grid()->SetCell(At(2, 1));
    wolves[0]->Grid()->SetCell(At(2, 2));
    for (const auto& [overAllies, overEnemies, noMoveOver, path] : {
             // Passing allies alone does not help, since the wolf on 2,2 still closes the detour.
             // SetNoMoveOver overrules both permissions.
             Case{false, false, false, "0,1 0,2"},
             Case{true, false, false, "0,1 0,2"},
             Case{true, true, false, "1,0 2,0 2,1 2,2 1,2 0,2"},
             Case{true, true, true, "0,1 0,2"},
         }) {
        Rules()->moveOverAllies = overAllies;
        Rules()->moveOverEnemies = overEnemies;
        auto finder = Foundation::Make<GridPathFinder>();
        finder->SetNoMoveOver(noMoveOver);
        finder->CreateMoveRange(heroes[0], MoveRangeType::Current, {}, {});
        EXPECT_EQ(Offsets(finder->GetPath(At(0, 2))), path) << overAllies << overEnemies << noMoveOver;
        EXPECT_FALSE(finder->availableTargets.Contains(At(2, 1))) << "an ally's cell is never a destination";
        EXPECT_FALSE(finder->availableTargets.Contains(At(2, 2)));
    }
}

TEST_F(GridPathFinderTest, DiagonalStepsNeedFreeCornersWhereTheRulesAllowThem) {
    GridSettings()->squareDiagonalDistanceOne = true;
    UseGrid(BattleGridType::Square);
    Make(0, 1, kPlain);
    Make(1, 1, kPlain);
    // With the marsh and the wall gone, 2,2 is four straight steps or two diagonal ones from the
    // start.
    EXPECT_EQ(RangeOf(heroes[0])->GetPath(At(2, 2)).Count(), 4) << "no diagonal moves by default";
    Rules()->squareDiagonalMove = true;
    EXPECT_EQ(Offsets(RangeOf(heroes[0])->GetPath(At(2, 2))), "1,1 2,2");
    Make(0, 1, kWall);
    const auto path = RangeOf(heroes[0])->GetPath(At(2, 2));
    // The hero now has to leave by 1,0, from where two more steps reach 2,2.
    EXPECT_EQ(path.Count(), 3);
    EXPECT_NE(path[0], At(1, 1)) << "the wall beside the first diagonal step stops it";
}

TEST_F(GridPathFinderTest, AStepMayNotClimbHigherThanTheHeightLimit) {
    Make(0, 1, kPlain);
    auto raised = At(0, 1)->GetTransform();
    raised->SetPosition(raised->Position() + Vector3{0, 1, 0});
    EXPECT_EQ(Offsets(RangeOf(heroes[0])->GetPath(At(0, 2))), "0,1 0,2");
    // The cell on 0,1 is 1 higher than the start: a limit of 0.5 closes it and sends the path
    // around, a limit of 1 opens it again.
    Rules()->heightLimit->limitUpwardMove = true;
    Rules()->heightLimit->maxUpwardDistance = Foundation::Make<FloatValue>(0.5f);
    EXPECT_EQ(Offsets(RangeOf(heroes[0])->GetPath(At(0, 2))), "1,0 2,0 2,1 2,2 1,2 0,2");
    Rules()->heightLimit->maxUpwardDistance = Foundation::Make<FloatValue>(1.0f);
    EXPECT_EQ(Offsets(RangeOf(heroes[0])->GetPath(At(0, 2))), "0,1 0,2") << "a climb equal to the limit passes";
}

TEST_F(GridPathFinderTest, IgnoredCellsAreReachedButNeverPassedUnlessAllowed) {
    Make(0, 1, kPlain);
    auto finder = Foundation::Make<GridPathFinder>();
    // These are the only two neighbours of the start, so nothing behind them can be reached while
    // neither may be passed.
    const List<Cell> ignored = {At(0, 1), At(1, 0)};
    finder->CreateMoveRange(heroes[0], MoveRangeType::Current, ignored, {});
    EXPECT_TRUE(finder->availableTargets.Contains(At(0, 1)));
    EXPECT_FALSE(finder->cameFrom.Contains(At(0, 2)));
    finder->Clear();
    // The last list names the ignored cells that may be passed after all.
    finder->CreateMoveRange(heroes[0], MoveRangeType::Current, ignored, List<Cell>{At(0, 1)});
    EXPECT_EQ(Offsets(finder->GetPath(At(0, 2))), "0,1 0,2");
}

// Without a budget the marsh is entered first, and what was reached from it keeps that way: the goal lies beyond it.
TEST_F(GridPathFinderTest, TheLastReachableCellStopsShortOfAGoalBeyondThisTurn) {
    Stand(heroes[0], 0, 0, 3);
    auto finder = RangeOf(heroes[0], MoveRangeType::All);
    bool reachable = false;
    // The way is 1,0 2,0 2,1 2,2 1,2 at 1 a step, so the range of 3 is used up on 2,1.
    EXPECT_EQ(finder->GetLastReachablePathCell(At(1, 2), /*directMoveOnly=*/false, reachable, {}, {}, {}, {}),
              At(2, 1));
    EXPECT_TRUE(reachable);
    // Reset because the call reports through this variable, and the true left by the first call
    // would hide a missing write.
    reachable = false;
    EXPECT_FALSE(finder->GetLastReachablePathCell(At(1, 2), /*directMoveOnly=*/true, reachable, {}, {}, {}, {}));
    EXPECT_TRUE(reachable) << "the goal was found, only too far";
    EXPECT_EQ(finder->GetMostDistantCell(At(0, 0), {}), At(2, 3));
}

TEST_F(GridPathFinderTest, APathToACellGoesThereWhateverItCosts) {
    // A range of 1 does not cover the six steps, and a wolf holds the goal; neither stops
    // CreatePathTo.
    Stand(heroes[0], 0, 0, 1);
    wolves[0]->Grid()->SetCell(At(0, 2));
    auto finder = Foundation::Make<GridPathFinder>();
    finder->CreatePathTo(heroes[0], At(0, 2));
    EXPECT_EQ(Offsets(finder->GetPath(At(0, 2))), "1,0 2,0 2,1 2,2 1,2 0,2");
    EXPECT_EQ(finder->GetCombatantsOnPath(At(0, 2)), (List<Ref<Combatant>>{wolves[0]}));
}

}  // namespace
}  // namespace QarnFramework
