/*
 * Pins down what the path search chooses when two ways compete or one is closed, and then the
 * checks of sight, bands, rings and sides that pick cells for other searches. The grids are tiny,
 * so the rival ways can be listed by hand. Rules, cell types and marks are set before the search
 * that depends on them. The last test goes the whole way from settings to an action, whose path
 * ends on the chosen cell.
 */
#include "framework/battle/grid/grid_move_action.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/battle/grid/grid_path.h"
#include "framework/battle/grid/grid_path_test.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {
namespace {

/// The tie-breaks of the path search, and the checks and filters that other searches build on.
class GridSearchRulesTest : public GridPathTest {};

TEST_F(GridSearchRulesTest, WithDiagonalMovesAStraightStepTakesOverAWayOfEqualCost) {
    GridSettings()->squareDiagonalDistanceOne = true;
    UseGrid(BattleGridType::Square);
    Rules()->squareDiagonalMove = true;
    Field(3, 3);
    Stand(heroes[0], 0, 0);
    auto finder = RangeOf(heroes[0]);
    // The way 0,1 1,2 also costs 2, but its last step is diagonal; the straight step from 1,1
    // replaces it at equal cost.
    EXPECT_EQ(Offsets(finder->GetPath(At(1, 2))), "1,1 1,2") << "first found diagonally from 0,1";
    EXPECT_FLOAT_EQ(finder->GetMoveCost(At(1, 2)), 2);
}

TEST_F(GridSearchRulesTest, AWayThatIsCheaperToWalkButCostsOtherActionTimeNeverReplacesTheFirst) {
    // SetUp chose real time, where moves have no action costs, so the type has to change before
    // the search.
    TheBattle()->SetType(BattleSystemType::TurnBased);
    // The wall type becomes a passable cell with an action cost of its own, which is what sets the
    // way by 1,0 apart from the way by 0,1.
    CellTypeOf(kWall)->singleCellType->blocked = false;
    CellTypeOf(kWall)->singleCellType->actionCost = Foundation::Make<FloatValue>(1.0f);
    Field(2, 2);
    Make(0, 1, kMarsh);
    Make(1, 0, kWall);
    Stand(heroes[0], 0, 0);
    heroes[0]->Battle()->SetActionBar(5);
    auto finder = RangeOf(heroes[0]);
    EXPECT_FLOAT_EQ(finder->GetActionCost(At(1, 0)), 1 + TheBattle()->GetGridMoveActionCost(heroes[0]));
    EXPECT_EQ(Offsets(finder->GetPath(At(1, 1))), "0,1 1,1");
    // The marsh costs 2 and the plain cell 1. The way by 1,0 does not take over, because its
    // action cost differs.
    EXPECT_FLOAT_EQ(finder->GetMoveCost(At(1, 1)), 3);
}

TEST_F(GridSearchRulesTest, IgnoringBlockersStopsBeforeTheFirstCellThatCannotBePassed) {
    Field(1, 5);
    Stand(wolves[0], 0, 0);
    // The test rests on this, since the mark set below is one for combatants that the AI controls.
    ASSERT_TRUE(wolves[0]->IsAIControlled());
    wolves[1]->Grid()->SetCellMarkedForAI(At(0, 2));
    for (const bool ignore : {false, true}) {
        auto finder = Foundation::Make<GridPathFinder>();
        finder->SetIgnoreBlockingCombatants(ignore);
        finder->CreateMoveRange(wolves[0], MoveRangeType::Current, {}, {});
        bool reachable = false;
        // A single row has no way around 0,2. Without ignoring, the search ends before it and
        // never finds the goal; with it the goal is found, but the wolf can go only as far as 0,1.
        EXPECT_EQ(finder->GetLastReachablePathCell(At(0, 4), false, reachable, {}, {}, {}, {}),
                  ignore ? At(0, 1) : Cell{})
            << ignore;
        EXPECT_EQ(reachable, ignore);
        EXPECT_FALSE(finder->GetLastReachablePathCell(At(0, 4), /*directMoveOnly=*/true, reachable, {}, {}, {}, {}));
    }
}

TEST_F(GridSearchRulesTest, SightBlockedOnTheMainLineIsFoundAlongAShiftedOne) {
    Field(3, 3);
    Stand(heroes[0], 0, 0);
    heroes[1]->Grid()->SetCell(At(0, 1));
    auto sight = Foundation::Make<GridLineOfSight>();
    const auto sees = [&](Cell from, Cell to, float cellArea) {
        return BattleGridHelper::CheckLineOfSight(heroes[0], from, to, QARN_BIND(sight, BlocksLineOfSight), cellArea);
    };
    // A quarter of the way along lies 0.5,0.5, a tie that goes to the column and so to the ally's
    // cell.
    EXPECT_FALSE(sees(At(0, 0), At(2, 2), 0)) << "the ally on 0,1 stands on the line";
    EXPECT_TRUE(sees(At(0, 0), At(2, 2), 1)) << "the line shifted one row passes 1,0";
    // The ally stands on this very cell, yet a line from a cell to itself is not blocked.
    EXPECT_TRUE(sees(At(0, 1), At(0, 1), 0));
}

TEST_F(GridSearchRulesTest, BandAndRingChecksFailOnAMissingOrFilteredCell) {
    Field(3, 3);
    Make(1, 2, kWall);
    struct Case {
        bool passes;
        int row, column, minDistance, maxDistance;
        bool ring, addBlocked;
        const char* why;
    };
    // These checks are all or nothing: a single place without a cell, or with a filtered one,
    // fails them, where GetRange would return the rest. Around 0,0 a band up to 1 needs -1,0,
    // which does not exist.
    for (const auto& [passes, row, column, minDistance, maxDistance, ring, addBlocked, why] : {
             Case{false, 0, 0, 0, 1, false, true, "the band leaves the grid"},
             Case{true, 1, 1, 0, 1, false, true, "the whole band is there"},
             Case{false, 1, 1, 0, 1, false, false, "the wall is filtered"},
             Case{true, 0, 0, 0, 0, true, false, "a ring of radius 0"},
             Case{false, 0, 0, 1, 1, true, true, "the ring leaves the grid"},
             Case{false, 1, 1, 1, 1, true, false, "the wall on the ring is filtered"},
             Case{true, 1, 1, 1, 1, true, true, "the wall is let in"},
         }) {
        const auto origin = At(row, column);
        // A ring takes maxDistance as its radius and leaves minDistance unused.
        const bool result =
            ring ? BattleGridHelper::CheckRing(origin, maxDistance, false, addBlocked, addBlocked, false, {})
                 : BattleGridHelper::CheckRange(origin, minDistance, maxDistance, true, addBlocked, addBlocked, false,
                                                {});
        EXPECT_EQ(result, passes) << why;
    }
}

TEST_F(GridSearchRulesTest, CombatantsOfABandAndOfARingOfRadiusZero) {
    Field(3, 3);
    Stand(heroes[0], 1, 1);
    wolves[0]->Grid()->SetCell(At(0, 1));
    wolves[1]->Grid()->SetCell(At(2, 2));
    List<Ref<Combatant>> found;
    BattleGridHelper::GetRangeCombatants(At(1, 1), 1, 1, found, false, false, false, false, {});
    EXPECT_EQ(found, (List<Ref<Combatant>>{wolves[0]})) << "2,2 is two steps away without diagonals";
    found.Clear();
    BattleGridHelper::GetRingCombatants(At(1, 1), 0, found, /*addOrigin=*/false, false, false, false, {});
    EXPECT_EQ(found, (List<Ref<Combatant>>{heroes[0]})) << "the center, whatever the filters say";
}

TEST_F(GridSearchRulesTest, CompassSidesOfTheTargetAreTakenInWorldAxes) {
    Field(3, 3);
    struct Case {
        AIGridMoveTargetType side;
        const char* kept;
    };
    // North is towards row 0 and east towards higher columns. Nearest names no side, so that list
    // stays whole.
    for (const auto& [side, kept] : {Case{AIGridMoveTargetType::North, "0,1"}, Case{AIGridMoveTargetType::East, "1,2"},
                                     Case{AIGridMoveTargetType::South, "2,1"}, Case{AIGridMoveTargetType::West, "1,0"},
                                     Case{AIGridMoveTargetType::Nearest, "0,1 1,0 1,2 2,1"}}) {
        // The filter changes the list in place, so each case starts again from all four
        // neighbours.
        List<Cell> cells = {At(0, 1), At(1, 0), At(1, 2), At(2, 1)};
        BattleGridHelper::FilterTargetCells(At(0, 0), At(1, 1), cells, side);
        EXPECT_EQ(Offsets(cells), kept) << int(side);
    }
}

TEST_F(GridSearchRulesTest, FleeingHeadsForTheAvailableCellFarthestFromTheTarget) {
    Field(3, 5);
    // The default range of 10 reaches the whole field, so the distance from the hero decides.
    Stand(wolves[0], 1, 1);
    heroes[0]->Grid()->SetCell(At(1, 0));
    auto settings = Foundation::Make<GridMoveSettings>();
    settings->moveType = AIGridMove::FleeFromTarget;
    Ref<GridMoveAction> action;
    EXPECT_TRUE(settings->GetMoveAction(wolves[0], {heroes[0]}, {}, {}, action, {}));
    ASSERT_TRUE(action);
    // 0,4 and 2,4 are equally far from the hero on 1,0, each 1 + 4 = 5 steps, so only the column
    // is checked.
    EXPECT_EQ(action->GridPath()->TargetCell()->column, 4);
}

}  // namespace
}  // namespace QarnFramework
