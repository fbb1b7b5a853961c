/*
 * Checks which cells and combatants the range queries find, and in which order. Ring and Band call
 * BattleGridHelper with new containers, and results are compared as text or as lists, so a changed
 * order fails as well as a changed selection. The tests of GridRangeSetting add masks and line of
 * sight, and there GetCells and InRange have to agree cell by cell. Others cover lines, stepping,
 * sorting, the rough area search and directions. On square grids without diagonals a distance is
 * rows plus columns, which many expected numbers rely on.
 */
#include "framework/battle/grid/grid_helper.h"
#include "framework/battle/grid/grid_path_test.h"
#include "framework/battle/grid/grid_range_setting.h"

namespace QarnFramework {
namespace {

class GridRangesTest : public GridPathTest {
protected:
    /// The offsets of the cells from the origin.
    static std::string CubeOffsets(Cell origin, const List<Cell>& cells) {
        std::string text;
        for (const auto& cell : cells) {
            // On a square grid x counts rows, y counts columns and z stays 0; on a hexagonal one
            // the three add up to 0.
            const auto offset = cell->CubeCoord() - origin->CubeCoord();
            text += (text.empty() ? "" : " ") + std::to_string(offset.x) + "," + std::to_string(offset.y) + "," +
                    std::to_string(offset.z);
        }
        return text;
    }

    static List<Cell> Ring(Cell center, int radius, bool allowSquareDiagonal) {
        List<Cell> cells;
        GridCellSet set;
        BattleGridHelper::GetRing(center, radius, cells, set, false, true, true, allowSquareDiagonal, {});
        return cells;
    }

    static List<Cell> Band(Cell origin, int minDistance, int maxDistance, bool addOrigin) {
        List<Cell> cells;
        GridCellSet set;
        BattleGridHelper::GetRange(origin, minDistance, maxDistance, cells, set, addOrigin, true, true, false, {});
        return cells;
    }
};

TEST_F(GridRangesTest, RingsAndBandsListTheirCellsInWalkingAndScanOrder) {
    Field(5, 5);
    // The band goes by x and then y, so the origin lands in the middle of the list.
    EXPECT_EQ(CubeOffsets(At(2, 2), Band(At(2, 2), 0, 1, true)), "-1,0,0 0,-1,0 0,0,0 0,1,0 1,0,0");
    // Four cells although the call allows diagonals: they join the ring only once the grid
    // settings count a diagonal as distance 1.
    EXPECT_EQ(CubeOffsets(At(2, 2), Ring(At(2, 2), 1, true)), "0,-1,0 -1,0,0 0,1,0 1,0,0");
    GridSettings()->squareDiagonalDistanceOne = true;
    UseGrid(BattleGridType::Square);
    EXPECT_EQ(CubeOffsets(At(2, 2), Ring(At(2, 2), 1, true)), "1,-1,0 0,-1,0 -1,-1,0 -1,0,0 -1,1,0 0,1,0 1,1,0 1,0,0");
    Make(2, 2, kWall);
    EXPECT_EQ(Ring(At(2, 2), 0, true), (List<Cell>{At(2, 2)})) << "a ring of radius 0 is its blocked center";
}

TEST_F(GridRangesTest, HexagonalRingsAndBandsGoRoundTheSixDirections) {
    UseGrid(BattleGridType::Hexagonal);
    Field(5, 5);
    EXPECT_EQ(CubeOffsets(At(2, 2), Ring(At(2, 2), 1, false)), "-1,0,1 -1,1,0 0,1,-1 1,0,-1 1,-1,0 0,-1,1");
    // The same six cells as the ring, but ordered by x and then y; the minimum of 1 leaves out the
    // origin.
    EXPECT_EQ(CubeOffsets(At(2, 2), Band(At(2, 2), 1, 1, false)), "-1,0,1 -1,1,0 0,-1,1 0,1,-1 1,-1,0 1,0,-1");
}

TEST_F(GridRangesTest, ARangeOrRingPastTheGridFindsTheCellsThatItHoldsAndNoPlaceBeyond) {
    // A range that data makes millions of cells wide is as quick as the grid is small, and finds what a scan of every
    // offset would: all the cells in scan order, or none beyond them, and a failed check for the places without one.
    constexpr int kWidest = std::numeric_limits<int>::max();
    // Comparing x and y is enough, because z follows from them: it is 0 on a square grid and -x -
    // y on a hexagonal one.
    const auto inScanOrder = [](Cell origin) {
        List<Cell> cells = TheBattle()->Grid()->AllCells();
        cells.Sort([&](const Cell& a, const Cell& b) {
            const CubeCoord first = a->CubeCoord() - origin->CubeCoord(), second = b->CubeCoord() - origin->CubeCoord();
            return std::pair(first.x, first.y) < std::pair(second.x, second.y);
        });
        return cells;
    };
    struct Case {
        BattleGridType type;
        bool diagonalDistanceOne;
    };
    for (const auto& [type, diagonalDistanceOne] :
         {Case{BattleGridType::Square, false}, Case{BattleGridType::Square, true},
          Case{BattleGridType::Hexagonal, false}}) {
        GridSettings()->squareDiagonalDistanceOne = diagonalDistanceOne;
        UseGrid(type);
        Field(4, 5);
        // From the corner a band leaves the grid at the first step, while the cells next to 2,3
        // all exist.
        for (const Cell& origin : {At(0, 0), At(2, 3)}) {
            const auto where = ::testing::Message() << static_cast<int>(type) << " " << diagonalDistanceOne << " from "
                                                    << origin->row << "," << origin->column;
            EXPECT_EQ(Band(origin, 0, 1000, true), inScanOrder(origin)) << where;
            // The limit is the largest int, so adding 1 to it would overflow, and a plain loop up
            // to and including it could not end.
            EXPECT_EQ(Band(origin, 0, kWidest, true), inScanOrder(origin)) << where;
            EXPECT_TRUE(Band(origin, 1000, kWidest, true).IsEmpty()) << where;
            // GetRange returns what exists, while CheckRange fails if a place has no cell. A
            // minimum above the maximum holds no places at all, so nothing can be missing and
            // kWidest to 3 passes.
            for (const auto& [minDistance, maxDistance, passes] :
                 {std::tuple(0, kWidest, false), std::tuple(1000, kWidest, false), std::tuple(kWidest, 3, true)}) {
                EXPECT_EQ(BattleGridHelper::CheckRange(origin, minDistance, maxDistance, true, true, true, true, {}),
                          passes)
                    << where << ": " << minDistance << " to " << maxDistance;
            }
            EXPECT_TRUE(Ring(origin, kWidest, true).IsEmpty()) << where;
            EXPECT_FALSE(BattleGridHelper::CheckRing(origin, kWidest, true, true, true, true, {})) << where;
        }
    }
    GridSettings()->squareDiagonalDistanceOne = false;
    UseGrid(BattleGridType::Square);
    Field(4, 5);
    // The corner 3,4 is 3 + 4 = 7 steps from 0,0, so a ring of 7 holds just that cell and a ring
    // of 8 holds none.
    EXPECT_EQ(Ring(At(0, 0), 7, false), (List<Cell>{At(3, 4)})) << "the farthest cell is on the widest ring walked";
    EXPECT_TRUE(Ring(At(0, 0), 8, false).IsEmpty());
    Stand(heroes[0], 2, 3);
    List<Cell> reached;
    GridCellSet set;
    // This overload measures from the combatant's cell, and with a minimum of 0 that cell is in
    // the result too.
    BattleGridHelper::GetRange(heroes[0], 0, kWidest, reached, set, false, {});
    EXPECT_EQ(reached, inScanOrder(At(2, 3))) << "the cells around a combatant";
}

TEST_F(GridRangesTest, ALineStopsBeforeABlockedCellAndTiesStepAlongTheColumn) {
    Field(3, 5);
    List<Cell> line;
    GridCellSet set;
    // The middle of this line is 0.5,0.5, as near to 0,1 as to 1,0, and the tie goes to the step
    // along the column.
    BattleGridHelper::GetLine(At(0, 0), At(1, 1), line, set, /*ignoreBlocked=*/false);
    EXPECT_EQ(Offsets(line), "0,0 0,1 1,1");
    Make(0, 3, kWall);
    // Emptied so that the cells of the last line cannot show up in the next.
    line.Clear();
    BattleGridHelper::GetLine(At(0, 0), At(0, 4), line, set, /*ignoreBlocked=*/false);
    // The wall on 0,3 ends the line, so the goal 0,4 is missing although it is free itself.
    EXPECT_EQ(Offsets(line), "0,0 0,1 0,2");
    line.Clear();
    set.Add(At(0, 1), true);
    // Cells in the set are left out: 0,1 is skipped without ending the line, while the wall on 0,3
    // is now let in.
    BattleGridHelper::GetLine(At(0, 0), At(0, 4), line, set, /*ignoreBlocked=*/true);
    EXPECT_EQ(Offsets(line), "0,0 0,2 0,3 0,4");
    EXPECT_EQ(set.Count(), 1) << "the line reads the set and leaves it";
}

TEST_F(GridRangesTest, ATurnedMaskReachesTheCellsTheUserFacesAndTheCombatantsOnThem) {
    Field(5, 5);
    Stand(heroes[0], 2, 2);
    // Direction 1 points along the columns, so the mask's offsets up the rows, -1 and -2 in x,
    // turn into 2,3 and 2,4.
    heroes[0]->WorldObject()->GetTransform()->SetEulerAngles({0, BattleGridHelper::DirectionToAngle(1, false), 0});
    wolves[0]->Grid()->SetCell(At(2, 4));
    // This wolf stands where the mask would reach without the turn, so finding it would show that
    // the facing was not applied.
    wolves[1]->Grid()->SetCell(At(1, 2));
    auto range = Foundation::Make<GridRangeSetting>();
    range->gridShapeType = GridShapeType::Mask;
    range->shapeLocalSpace = true;
    range->gridShapeMask = Foundation::Make<GridShapeMask>(2);
    for (const auto& cell : range->gridShapeMask->cell) {
        const auto offset = cell->coord->Coord();
        cell->selected = offset == CubeCoord{-1, 0, 0} || offset == CubeCoord{-2, 0, 0};
    }
    List<Cell> cells;
    range->GetCells(heroes[0], At(2, 2), -1, cells, {});
    // The mask holds its offsets by rising x, so -2 comes before -1 and the farther cell is listed
    // first.
    EXPECT_EQ(Offsets(cells), "2,4 2,3") << "in the order of the mask";
    // InRange answers for one cell what GetCells lists for the whole shape, so the two are
    // compared on all 25 cells.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(range->InRange(heroes[0], -1, At(row, column)), cells.Contains(At(row, column)))
                << row << "," << column;
        }
    }
    List<Ref<Combatant>> found;
    range->GetCellCombatants(heroes[0], heroes[0], -1, found, {}, Consider::Ignore, Consider::Ignore, Consider::Ignore);
    EXPECT_EQ(found, (List<Ref<Combatant>>{wolves[0]}));
    // Standing on a covered cell no longer brings the wolf into the range.
    range->addOccupiedCells = false;
    EXPECT_FALSE(range->InRange(heroes[0], -1, wolves[0]));
}

TEST_F(GridRangesTest, WallsAndCombatantsHideCellsFromARangeThatNeedsSight) {
    Field(3, 5);
    Stand(heroes[0], 0, 0);
    // The ledge and the wall are both blocked for movement, but only the wall stops sight.
    Make(0, 2, kLedge);
    Make(2, 2, kWall);
    heroes[1]->Grid()->SetCell(At(1, 0));
    auto range = Foundation::Make<GridRangeSetting>();
    range->gridShapeType = GridShapeType::Range;
    // The farthest cell, 2,4, is 2 + 4 = 6 steps from the corner, so distance is never the reason
    // why a cell is missing.
    range->gridRange = 6;
    range->addOriginCell = false;
    range->useLineOfSight = true;
    struct Case {
        int row, column;
        bool seen;
        const char* why;
    };
    List<Cell> cells;
    range->GetCells(heroes[0], At(0, 0), -1, cells, {});
    // The wall hides 2,3 because the line from 0,0 runs through 1.6,2.4, a point nearest to 2,2.
    for (const auto& [row, column, seen, why] : {
             Case{0, 3, true, "past the passable ledge"},
             Case{2, 3, false, "behind the wall"},
             Case{1, 0, true, "the ally itself"},
             Case{2, 0, false, "behind the ally"},
             Case{0, 2, false, "blocked cells are left out"},
         }) {
        EXPECT_EQ(cells.Contains(At(row, column)), seen) << row << "," << column << ": " << why;
        EXPECT_EQ(range->InRange(heroes[0], -1, At(row, column)), seen) << row << "," << column << ": " << why;
    }
    // With allies no longer in the way of sight, heroes[1] on 1,0 stops hiding 2,0.
    range->lineOfSight->losAlliedCombatants = false;
    cells.Clear();
    range->GetCells(heroes[0], At(0, 0), -1, cells, {});
    EXPECT_TRUE(cells.Contains(At(2, 0)));
}

TEST_F(GridRangesTest, OldRangeDataKeepsItsSightAndVariableSettings) {
    auto data = Foundation::Make<DataObject>();
    // Older data keeps the sight settings flat beside the others and has another name for the
    // variable check; loading carries them over to lineOfSight and checkVariables.
    data->Set("losBlockedCells", false);
    data->Set("losEnemyIgnoreDistance", 2);
    data->Set("checkObjectVariables", true);
    auto range = Foundation::Make<GridRangeSetting>();
    range->SetData(data);
    EXPECT_FALSE(range->lineOfSight->losBlockedCells);
    EXPECT_EQ(range->lineOfSight->losEnemyIgnoreDistance, 2);
    EXPECT_TRUE(range->checkVariables);
}

TEST_F(GridRangesTest, ANewMaskHoldsEveryOffsetOfItsRangeUnselected) {
    auto square = Foundation::Make<GridShapeMask>(1);
    // All 3 x 3 offsets, with the corners and the origin.
    EXPECT_EQ(square->cell.Count(), 9);
    EXPECT_EQ(square->cell[0]->coord->Coord(), (CubeCoord{-1, -1, 0}));
    EXPECT_EQ(square->CoordCount(), 0);
    UseGrid(BattleGridType::Hexagonal);
    auto hexagon = Foundation::Make<GridShapeMask>(1);
    // Of the 9 pairs of x and y, -1,-1 and 1,1 drop out, since their z would be 2 or -2 and so
    // beyond the range of 1. That is why the first offset is -1,0,1.
    EXPECT_EQ(hexagon->cell.Count(), 7);
    EXPECT_EQ(hexagon->cell[0]->coord->Coord(), (CubeCoord{-1, 0, 1}));
    EXPECT_EQ(hexagon->cell[1]->coord->Coord(), (CubeCoord{-1, 1, 0}));
}

TEST_F(GridRangesTest, SteppingThroughTheCellsWrapsAroundTheRows) {
    Field(3, 4);
    EXPECT_EQ(BattleGridHelper::GetNextCell(At(2, 3)), At(0, 0));
    EXPECT_EQ(BattleGridHelper::GetPreviousCell(At(0, 0)), At(2, 3));
    EXPECT_EQ(BattleGridHelper::GetNextCell(At(0, 3)), At(1, 0));
    EXPECT_EQ(BattleGridHelper::GetPreviousCell(At(1, 0)), At(0, 3));
    // Without a cell to start from there is no next one, rather than the first of a grid.
    EXPECT_FALSE(BattleGridHelper::GetNextCell({}));
}

TEST_F(GridRangesTest, TheNearestFreeCellLiesOnTheRingsBetweenTheTwoCells) {
    Field(1, 6);
    EXPECT_FALSE(BattleGridHelper::GetNearestFreeCell(At(0, 0), At(0, 1), false, {})) << "neighbours have none between";
    // 0,4 is four steps away, so the rings of radius 1 to 3 count, the nearest first.
    EXPECT_EQ(BattleGridHelper::GetNearestFreeCell(At(0, 0), At(0, 4), false, {}), At(0, 1));
    heroes[1]->Grid()->SetCell(At(0, 1));
    EXPECT_EQ(BattleGridHelper::GetNearestFreeCell(At(0, 0), At(0, 4), false, {}), At(0, 2));
    // Only the ring of radius 1 is left, and its one cell is taken by heroes[1].
    EXPECT_FALSE(BattleGridHelper::GetNearestFreeCell(At(0, 0), At(0, 2), false, {}))
        << "only the rings closer than the other cell are searched";
}

TEST_F(GridRangesTest, SortersPutWhatStandsOnNoCellLast) {
    Field(1, 6);
    Stand(heroes[0], 0, 0);
    wolves[0]->Grid()->SetCell(At(0, 4));
    heroes[1]->Grid()->SetCell(At(0, 2));
    List<Ref<Combatant>> combatants = {wolves[1], wolves[0], heroes[1]};
    combatants.Sort(CombatantGridDistanceSorter{heroes[0], false, false, false});
    EXPECT_EQ(combatants, (List<Ref<Combatant>>{heroes[1], wolves[0], wolves[1]}));
    // For combatants the inverse turns the whole order, so wolves[1], who is on no cell, moves to
    // the front. The sorter for cells below keeps an empty cell at the end either way.
    combatants.Sort(CombatantGridDistanceSorter{heroes[0], false, false, /*inverse=*/true});
    EXPECT_EQ(combatants, (List<Ref<Combatant>>{wolves[1], wolves[0], heroes[1]}));
    List<Cell> cells = {At(0, 5), Cell{}, At(0, 1), At(0, 3)};
    cells.Sort(GridDistanceSorter(At(0, 0), /*inverse=*/false));
    EXPECT_EQ(cells, (List<Cell>{At(0, 1), At(0, 3), At(0, 5), Cell{}}));
    cells.Sort(GridDistanceSorter(At(0, 0), /*inverse=*/true));
    EXPECT_EQ(cells, (List<Cell>{At(0, 5), At(0, 3), At(0, 1), Cell{}}));
}

TEST_F(GridRangesTest, TheRoughSearchHalvesItsStepsWhileTheyAreFourOrMore) {
    auto grid = Field(10, 10);
    struct Case {
        int step, finalStep;
    };
    // In whole numbers 9 halves to 4 and 4 to 2, which is below 4 and ends the halving; 3 is below
    // it from the start and stays.
    for (const auto [step, finalStep] : {Case{4, 2}, Case{3, 3}, Case{9, 2}}) {
        // The call hands its results back through these variables, the steps included, so they are
        // set anew for each case.
        int row = -1, column = -1, rowStep = step, columnStep = step;
        BattleGridHelper::GetRoughArea(grid, PositionOf(At(7, 6)), 0, 0, 10, 10, row, column, rowStep, columnStep);
        EXPECT_EQ(rowStep, finalStep) << step;
        EXPECT_EQ(columnStep, finalStep) << step;
        // The search is rough, so the cell found may be off by as much as the last step.
        EXPECT_LE(std::abs(row - 7), finalStep) << step;
        EXPECT_LE(std::abs(column - 6), finalStep) << step;
    }
}

TEST_F(GridRangesTest, AHexagonalPathTakesOneStepForEachCellOfDistance) {
    UseGrid(BattleGridType::Hexagonal, HexagonalGridType::VerticalOdd);
    Field(5, 5);
    Stand(heroes[0], 0, 0);
    for (const auto& [row, column] : {std::pair{4, 4}, std::pair{2, 3}, std::pair{4, 0}}) {
        const auto goal = At(row, column);
        const auto path = RangeOf(heroes[0])->GetPath(goal);
        // The path leaves out the start, so its length is the number of steps.
        EXPECT_EQ(path.Count(), At(0, 0)->CubeCoord().Distance(goal->CubeCoord())) << row << "," << column;
        EXPECT_EQ(path.Last(), goal);
        // The right length alone would not rule out a jump, so each pair of cells along the path
        // has to be neighbours.
        for (int i = 1; i < path.Count(); ++i) {
            EXPECT_TRUE(BattleGridHelper::IsNeighbourCell(path[i - 1], path[i], false, {})) << i;
        }
    }
}

TEST_F(GridRangesTest, DirectionsTurnWithTheGrid) {
    auto grid = Field(3, 3);
    grid->GetTransform()->SetEulerAngles({0, 90, 0});
    // The grid's own turn of 90 degrees is added to a direction's angle and taken off again on the
    // way back.
    EXPECT_FLOAT_EQ(BattleGridHelper::DirectionToAngle(0, false), 90);
    EXPECT_EQ(BattleGridHelper::AngleToDirection(90, false), 0);
    Stand(heroes[0], 1, 1);
    heroes[0]->WorldObject()->GetTransform()->SetEulerAngles({0, 90, 0});
    // The sum stays at 360 and is not wrapped to 0.
    EXPECT_FLOAT_EQ(
        BattleGridHelper::GetDirectionRotation(heroes[0]->WorldObject(), GridDirectionRotationType::Left, false),
        270 + 90);
    // Here the result is 0 although both the grid and the hero are turned by 90.
    EXPECT_FLOAT_EQ(
        BattleGridHelper::GetDirectionRotation(heroes[0]->WorldObject(), GridDirectionRotationType::Target, false), 0);
}

}  // namespace
}  // namespace QarnFramework
