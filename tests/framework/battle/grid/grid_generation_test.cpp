/*
 * Checks where generated cells end up and which type they get. The first two tests compare
 * positions with computed ones for square and hexagonal layouts; the third builds a small physics
 * scene and lets the generator cast rays into it. Settings have to be in place before a grid is
 * generated, as the cells are laid out from them at that moment.
 */
#include "framework/battle/grid/grid_test.h"
#include "support/near.h"

namespace QarnFramework {

using GridGenerationTest = GridTest;

TEST_F(GridGenerationTest, SquareCellsLieByTheAnchorAndAreNamedByRowAndColumn) {
    struct Case {
        Engine::TextAnchor anchor;
        Vector3 first, last;
    };
    // Columns run along +x and rows along -z, one unit apart. Three rows of four columns span 3 by
    // 2 units, so centring puts the first cell at (-1.5, 0, 1) and the last at (1.5, 0, -1).
    for (auto [anchor, first, last] : {Case{Engine::TextAnchor::MiddleCenter, {-1.5f, 0, 1}, {1.5f, 0, -1}},
                                       Case{Engine::TextAnchor::UpperLeft, {0, 0, 0}, {3, 0, -2}},
                                       Case{Engine::TextAnchor::LowerRight, {-3, 0, 2}, {0, 0, 0}}}) {
        auto grid = NewGrid(3, 4, anchor);
        ASSERT_EQ(grid->cellRow.Count(), 3);
        EXPECT_TRUE(IsNear(PositionOf(grid->GetCell(0, 0)), first)) << static_cast<int>(anchor);
        EXPECT_TRUE(IsNear(PositionOf(grid->GetCell(2, 3)), last)) << static_cast<int>(anchor);
        EXPECT_EQ(grid->GetCell(0, 0)->Object()->Name(), "Cell 0, 0");
        EXPECT_EQ(grid->GetCell(2, 3)->Object()->Name(), "Cell 2, 3");
        EXPECT_EQ(grid->GetCell(2, 3)->parentGrid, grid);
        EXPECT_EQ(grid->GetCell(2, 3)->Object()->GetTransform()->Parent(), grid->GetTransform());
        EXPECT_TRUE(grid->connectionsInitialized);
    }
}

TEST_F(GridGenerationTest, HexagonalLayoutsShiftEveryOtherRowOrColumnByHalfAStep) {
    struct Case {
        HexagonalGridType type;
        int row, column;
        float shift;  ///< Along the shifted axis, in steps.
    };
    for (auto [type, row, column, shift] :
         {Case{HexagonalGridType::HorizontalEven, 0, 0, 0.5f}, Case{HexagonalGridType::HorizontalEven, 1, 0, 0},
          Case{HexagonalGridType::HorizontalOdd, 0, 0, 0}, Case{HexagonalGridType::HorizontalOdd, 1, 0, 0.5f},
          Case{HexagonalGridType::VerticalEven, 0, 0, 0.5f}, Case{HexagonalGridType::VerticalEven, 0, 1, 0},
          Case{HexagonalGridType::VerticalOdd, 0, 0, 0}, Case{HexagonalGridType::VerticalOdd, 0, 1, 0.5f}}) {
        // The layout is chosen before the grid is built, and the step is read after it because the
        // cell spacing comes from these settings.
        UseGrid(BattleGridType::Hexagonal, type);
        auto grid = NewGrid(2, 2);
        const Vector2 step = GridSettings()->CellOffset();
        const auto at = PositionOf(grid->GetCell(row, column));
        const auto col = static_cast<float>(column);
        const auto r = static_cast<float>(row);
        // Horizontal layouts shift whole rows along x, vertical ones shift whole columns along -z.
        // HorizontalEven moves cell (0, 0) to half a step in x, while VerticalOdd leaves it in
        // place and moves cell (0, 1) down by half a step.
        const Vector3 expected = GridSettings()->IsHorizontalHex() ? Vector3(step.x * (col + shift), 0, -step.y * r)
                                                                   : Vector3(step.x * col, 0, -step.y * (r + shift));
        EXPECT_TRUE(IsNear(at, expected)) << static_cast<int>(type) << " cell " << row << ", " << column;
    }
}

TEST_F(GridGenerationTest, TheGroundRayGivesEachCellItsTypeAndPlace) {
    constexpr int kBlockedLayer = 8;
    // Centred on x = 1.5 and 4 wide, the box ends at x = 3.5, so the ray of column 4 at x = 4
    // misses it.
    AddBox({1.5f, -0.5f, 0}, {4, 1, 4});                  // ground under columns 0 to 3, its top at y = 0
    AddBox({3, 1, 0}, {2, 0.1f, 1}, {0, 0, 50});          // a plank at 50° above column 3
    auto pillar = AddBox({1, 3, 0}, {0.5f, 0.5f, 0.5f});  // above column 1, on a layer the ground ray ignores
    pillar->Object()->SetLayer(kBlockedLayer);
    // From y = 10 a ray of length 20 reaches down to y = -10, well past the ground at 0.
    auto grid = NewObject("Grid", {0, 10, 0})->AddComponent<BattleGridComponent>();
    grid->rows = 1;
    grid->columns = 5;
    grid->positionAnchor = Engine::TextAnchor::UpperLeft;
    grid->rayDistance = 20;
    // The ray mask and the blocked mask are complements: the ray passes through the pillar to the
    // ground, and the pillar is found by the blocked layer check alone.
    grid->rayLayerMask = ~(1 << kBlockedLayer);
    grid->rayHitOffset = {0, 0.1f, 0};
    grid->cellTypeID = kMarsh;
    grid->emptyCellTypeID = kLedge;
    grid->blockedCellTypeID = kWall;
    grid->useBlockedType = true;
    grid->useBlockedLayerMask = true;
    grid->blockedLayerMask = 1 << kBlockedLayer;
    BattleGridGenerator::Generate(grid);
    struct Case {
        int column, type;
    };
    // Columns 0 and 2 hit flat ground. Column 1 is blocked by the pillar's layer, column 3 by the
    // plank's slope, and column 4 hits nothing and gets the empty type.
    for (auto [column, type] : {Case{0, kMarsh}, Case{1, kWall}, Case{2, kMarsh}, Case{3, kWall}, Case{4, kLedge}}) {
        EXPECT_EQ(grid->GetCell(0, column)->cellTypeID, type) << column;
    }
    EXPECT_TRUE(IsNear(PositionOf(grid->GetCell(0, 0)), {0, 0.1f, 0})) << "on the ground, lifted by the offset";
    // The hit offset is not added on a miss, so y stays exactly 10.
    EXPECT_TRUE(IsNear(PositionOf(grid->GetCell(0, 4)), {4, 10, 0})) << "a miss stays at the ray's origin";

    // useBlockedLayerMask stays on, which shows that it has no effect by itself: column 1 turns
    // from wall to marsh as well.
    grid->useBlockedType = false;
    BattleGridGenerator::Generate(grid);
    EXPECT_EQ(grid->GetCell(0, 3)->cellTypeID, kMarsh) << "without blocked types a slope is ground";
    EXPECT_EQ(grid->GetCell(0, 1)->cellTypeID, kMarsh) << "the blocked layers count only with blocked types";
}

}  // namespace QarnFramework
