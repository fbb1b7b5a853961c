/*
 * Checks the arithmetic that places cells on square and hexagonal grids: offset to cube
 * conversion, distance, rounding, turning, and the mapping between angles and directions.
 * CubeCoord and BattleGridHelper take no grid argument for the results that depend on its kind, so
 * those tests call UseGrid first and switch it again within one test. Expected values are written
 * out by hand, and a round trip over a block of cells backs up the conversion table.
 */
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_helper.h"
#include "framework/battle/grid/grid_test.h"

namespace QarnFramework {
namespace {

class GridGeometryTest : public GridTest {};

// One row of the conversion table: the offset position and the cube coordinate it must become
// under that grid kind and layout.
struct OffsetCase {
    BattleGridType type;
    HexagonalGridType layout;
    int row, column;
    CubeCoord cube;
};

TEST_F(GridGeometryTest, OffsetsTurnIntoCubeCoordinatesAndBackInEveryLayout) {
    using enum HexagonalGridType;
    constexpr auto kSquare = BattleGridType::Square;
    constexpr auto kHex = BattleGridType::Hexagonal;
    for (const auto& [type, layout, row, column, cube] : {
             // A square cell keeps its row in x and its column in y, with z at 0. On hexagons the
             // vertical layouts keep the column in x and the horizontal ones keep the row in z;
             // even and odd differ by one on odd columns or rows. So (0, 1) separates the two
             // vertical layouts and (1, 0) the two horizontal ones, while row 2 gives both
             // horizontal layouts the same {2, -4, 2}.
             OffsetCase{kSquare, VerticalEven, 0, 0, {0, 0, 0}},
             OffsetCase{kSquare, VerticalEven, 2, 3, {2, 3, 0}},
             OffsetCase{kHex, VerticalEven, 0, 1, {1, 0, -1}},
             OffsetCase{kHex, VerticalOdd, 0, 1, {1, -1, 0}},
             OffsetCase{kHex, HorizontalEven, 0, 1, {1, -1, 0}},
             OffsetCase{kHex, HorizontalOdd, 0, 1, {1, -1, 0}},
             OffsetCase{kHex, VerticalEven, 1, 0, {0, -1, 1}},
             OffsetCase{kHex, VerticalOdd, 1, 0, {0, -1, 1}},
             OffsetCase{kHex, HorizontalEven, 1, 0, {-1, 0, 1}},
             OffsetCase{kHex, HorizontalOdd, 1, 0, {0, -1, 1}},
             OffsetCase{kHex, VerticalEven, 2, 3, {3, -3, 0}},
             OffsetCase{kHex, VerticalOdd, 2, 3, {3, -4, 1}},
             OffsetCase{kHex, HorizontalEven, 2, 3, {2, -4, 2}},
             OffsetCase{kHex, HorizontalOdd, 2, 3, {2, -4, 2}},
         }) {
        UseGrid(type, layout);
        EXPECT_EQ(CubeCoord::FromOffset(row, column), cube) << row << ", " << column << " in layout " << int(layout);
    }
    for (const auto layout : {VerticalEven, VerticalOdd, HorizontalEven, HorizontalOdd}) {
        UseGrid(kHex, layout);
        // Six rows and columns cover odd and even ones, which the layouts shift differently.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                const auto cube = CubeCoord::FromOffset(row, column);
                // The loop never produces -1, so a conversion that leaves its outputs unwritten
                // fails the comparison.
                int backRow = -1, backColumn = -1;
                cube.ToOffset(backRow, backColumn);
                // This holds for hexagons only; the square cell {2, 3, 0} above sums to 5.
                EXPECT_EQ(cube.x + cube.y + cube.z, 0);
                EXPECT_EQ(backRow, row) << cube.ToString() << " in layout " << int(layout);
                EXPECT_EQ(backColumn, column) << cube.ToString() << " in layout " << int(layout);
            }
        }
    }
}

TEST_F(GridGeometryTest, DistancesFollowTheKindOfGridAndTheDiagonalRule) {
    struct Case {
        BattleGridType type;
        bool diagonalOne;
        CubeCoord target;
        int distance, blockedDiagonalDistance;
    };
    for (const auto& [type, diagonalOne, target, distance, blocked] : {
             // Without diagonal steps {2, 3, 0} costs 2 + 3 = 5. With them it costs the larger
             // part, 3, unless the caller blocks diagonals, which brings back 5. Hexagons give the
             // same distance under either rule.
             Case{BattleGridType::Square, false, {2, 3, 0}, 5, 5},
             Case{BattleGridType::Square, true, {2, 3, 0}, 3, 5},
             Case{BattleGridType::Square, true, {-1, 1, 0}, 1, 2},
             Case{BattleGridType::Hexagonal, false, {1, -1, 0}, 1, 1},
             Case{BattleGridType::Hexagonal, true, {3, -1, -2}, 3, 3},
         }) {
        GridSettings()->squareDiagonalDistanceOne = diagonalOne;
        UseGrid(type);
        EXPECT_EQ(CubeCoord{}.Distance(target), distance) << target.ToString();
        EXPECT_EQ(CubeCoord{}.Distance(target, /*blockDiagonalDistance1=*/true), blocked) << target.ToString();
    }
}

TEST_F(GridGeometryTest, RoundingHashingAndTextOfCoordinates) {
    // Halves go to the even neighbour: 0.5 becomes 0, but 1.5 becomes 2.
    EXPECT_EQ(CubeCoord::Round({0.5f, -0.5f, 0}), (CubeCoord{0, 0, 0}));
    EXPECT_EQ(CubeCoord::Round({1.5f, -1.5f, 0}), (CubeCoord{2, -2, 0}));
    EXPECT_EQ(CubeCoord::Round({1.2f, -0.4f, -0.8f}), (CubeCoord{1, 0, -1}));
    EXPECT_EQ(CubeCoord::Lerp({0, 0, 0}, CubeCoord{2, -4, 2}, 0.5f), (Vector3{1, -2, 1}));
    EXPECT_EQ((CubeCoord{1, -1, 0}).ToString(), "(x=1,y=-1,z=0)");
    // The hash folds x, y and z in with a factor of 23, so the order of the parts matters: 206839
    // is 17 * 23 * 23 * 23, then 1 * 529, 2 * 23 and 3.
    EXPECT_EQ((CubeCoord{1, 2, 3}).Hash(), std::size_t(206839 + 529 + 46 + 3));
    // Equal coordinates count as diagonal, since both differences are 0 and therefore of equal
    // size.
    EXPECT_TRUE(CubeCoord::IsSquareDiagonal({}, {}));
    EXPECT_TRUE(CubeCoord::IsSquareDiagonal({}, {2, -2, 0}));
    EXPECT_FALSE(CubeCoord::IsSquareDiagonal({}, {1, 2, 0}));
    EXPECT_EQ(CubeCoord::ZeroDistanceHexagonal(1, -1, 0), 1);
    EXPECT_EQ(CubeCoord::ZeroDistanceSquareDiagonal(2, -3), 3);
    EXPECT_EQ(CubeCoord::ZeroDistanceSquareNonDiagonal(2, -3), 5);
}

TEST_F(GridGeometryTest, TurnsWrapAroundTheDirections) {
    UseGrid(BattleGridType::Square);
    const CubeCoord step{-1, 0, 0};
    EXPECT_EQ(step.Rotate(1), (CubeCoord{0, 1, 0}));
    // Four directions make a full turn here, so -1 equals 3 and 6 equals 2.
    EXPECT_EQ(step.Rotate(-1), step.Rotate(3));
    EXPECT_EQ(step.Rotate(6), step.Rotate(2));
    UseGrid(BattleGridType::Hexagonal);
    const auto& hex = BattleGridHelper::HexagonalDirections();
    for (int i = 0; i < 6; ++i) {
        // The last step, from index 5, must come back to index 0.
        EXPECT_EQ(hex[i].Rotate(1), hex[(i + 1) % 6]) << i;
    }
    EXPECT_EQ(hex[0].Rotate(7), hex[0].Rotate(1));
    EXPECT_EQ(hex[0].Rotate(-1), hex[0].Rotate(5));
}

TEST_F(GridGeometryTest, AnglesAndDirectionsOfEachKindOfGrid) {
    UseGrid(BattleGridType::Square);
    // Each direction covers 90 degrees centred on its own angle, and the upper border belongs to
    // the next one: 44.9 is still 0, while 45 is 1.
    EXPECT_EQ(BattleGridHelper::AngleToDirection(44.9f, false), 0);
    EXPECT_EQ(BattleGridHelper::AngleToDirection(45, false), 1);
    EXPECT_EQ(BattleGridHelper::AngleToDirection(315, false), 4);  // 360 is not folded.
    // The way back does wrap, so direction 4 is 0 degrees and -1 is 270.
    EXPECT_FLOAT_EQ(BattleGridHelper::DirectionToAngle(4, false), 0);
    EXPECT_FLOAT_EQ(BattleGridHelper::DirectionToAngle(-1, false), 270);
    UseGrid(BattleGridType::Hexagonal, HexagonalGridType::VerticalEven);
    EXPECT_FLOAT_EQ(BattleGridHelper::DirectionToAngle(1, false), 60);
    EXPECT_FLOAT_EQ(BattleGridHelper::DirectionToAngle(-1, false), 300);
    EXPECT_FLOAT_EQ(BattleGridHelper::GetNeighbourAngleOffset(), 30);
    UseGrid(BattleGridType::Hexagonal, HexagonalGridType::HorizontalOdd);
    // This layout sits half a step, 30 degrees, behind the vertical one: direction 1 is 60 - 30 =
    // 30, and -1 is -60 - 30 = -90, which wraps to 270.
    EXPECT_FLOAT_EQ(BattleGridHelper::DirectionToAngle(1, false), 30);
    EXPECT_FLOAT_EQ(BattleGridHelper::DirectionToAngle(-1, false), 270);
    EXPECT_EQ(BattleGridHelper::AngleToDirection(31, false), 1);
}

TEST_F(GridGeometryTest, HexagonalSettingsStillChooseTheSquareDirectionTable) {
    GridSettings()->squareDiagonalDistanceOne = true;
    UseGrid(BattleGridType::Hexagonal);
    // The square table follows the diagonal setting even while hexagons are in use; the grid kind
    // decides only which helper answers.
    EXPECT_EQ(BattleGridHelper::SquareDirections().Count(), 8);
    EXPECT_TRUE(Is<HexagonalGridHelper>(BattleGridHelper::Helper()));
    GridSettings()->squareDiagonalDistanceOne = false;
    UseGrid(BattleGridType::Square);
    EXPECT_EQ(BattleGridHelper::SquareDirections().Count(), 4);
    EXPECT_TRUE(Is<SquareGridHelper>(BattleGridHelper::Helper()));
}

}  // namespace
}  // namespace QarnFramework
