/*
 * Checks the line objects that mark grid cells, either as outlines round groups of cells or as a
 * path through their centres. Each test sets up the shared line settings, makes a runtime
 * highlight with Lines, hands it cells and reads back the number of lines and the points of the
 * spawned renderers. A distance to the centre of 0 turns the outline into a path. Visibility is
 * checked on the spawned objects, which stay in the list when they are unused or hidden.
 */
#include "engine/render/renderers.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/battle/grid/line_grid_highlight.h"
#include "support/near.h"

namespace QarnFramework {

/// Lines over the cells of a 5 by 5 square grid, whose cells lie one unit apart from the origin toward +x and -z.
class LineHighlightTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = NewGrid(5, 5);
        Qarn::Battle()->SetGrid(grid);
        // The settings need a model with a line renderer, since Points looks for that component in
        // the objects spawned from it.
        auto line = WorldObject::CreateModel("Line");
        line->AddComponent<Engine::LineRenderer>();
        settings = Make<LineGridHighlight>();
        settings->model->Set(line);
    }

    Ref<RuntimeLineGridHighlight> Lines(GridHighlightType type = GridHighlightType::MoveRange) {
        return Make<RuntimeLineGridHighlight>(settings, type);
    }

    // Places are given as row and column, and their order is kept, which the path tests depend on.
    List<Ref<BattleGridCellComponent>> Cells(std::initializer_list<std::pair<int, int>> places) {
        List<Ref<BattleGridCellComponent>> cells;
        for (auto [row, column] : places) {
            cells.Add(grid->GetCell(row, column));
        }
        return cells;
    }

    // The index counts spawned objects, including switched-off ones, and must be below their
    // number.
    static List<Vector3> Points(Ref<RuntimeLineGridHighlight> lines, int index) {
        return lines->SpawnedModels()[index]->GetComponentInChildren<Engine::LineRenderer>()->points;
    }

    Ref<BattleGridComponent> grid;
    Ref<LineGridHighlight> settings;
};

TEST_F(LineHighlightTest, AnOutlineGoesRoundABlockAndRoundItsHoleUnlessHolesAreFilled) {
    const auto block = Cells({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}});
    auto ring = block;
    // Index 4 is the middle cell 2,2, so the remaining eight cells enclose a hole of one cell.
    ring.RemoveAt(4);
    struct Case {
        // The cases only refer to block and ring, which both outlive the loop.
        const List<Ref<BattleGridCellComponent>>& cells;
        bool enclosed;
        int polylines;
    };
    // A ring needs a second line for its hole, and filling the hole saves that line; a solid block
    // gives one line either way.
    for (auto [cells, enclosed, polylines] :
         {Case{block, false, 1}, Case{ring, false, 2}, Case{ring, true, 1}, Case{block, true, 1}}) {
        settings->enclosedCells = enclosed;
        auto lines = Lines();
        lines->Highlight(cells);
        EXPECT_EQ(lines->CurrentCount(), polylines) << cells.Count() << " cells, filled " << enclosed;
    }
    auto lines = Lines();
    lines->Highlight(block);
    for (auto point : Points(lines, 0)) {
        // The block's middle cell lies at x 2, z -2 and its edges run 1.5 units from there. A
        // point at 0.5, -0.5 passes, as |0.5 - 2| - 1.5 = 0, while a point on a cell centre such
        // as 1, -1 gives -0.5 on both axes and fails.
        const bool onEdge =
            std::abs(std::abs(point.x - 2) - 1.5f) < 1e-3f || std::abs(std::abs(point.z + 2) - 1.5f) < 1e-3f;
        EXPECT_TRUE(onEdge) << point.x << ", " << point.z << " lies on the block's outline";
    }
}

TEST_F(LineHighlightTest, APathLineRunsThroughTheCentresInPathOrder) {
    settings->distanceToCenter = 0;
    auto lines = Lines();
    lines->Highlight(Cells({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    ASSERT_EQ(lines->CurrentCount(), 1);
    // A cell at row r and column c lies at c, 0, -r, so the fourth cell, 2,1, is expected at 1, 0,
    // -2.
    const List<Vector3> expected = {{0, 0, 0}, {0, 0, -1}, {0, 0, -2}, {1, 0, -2}, {2, 0, -2}};
    const auto points = Points(lines, 0);
    ASSERT_EQ(points.Count(), expected.Count());
    for (int i = 0; i < points.Count(); i++) {
        EXPECT_TRUE(IsNear(points[i], expected[i])) << i;
    }

    // The rule for diagonal moves joins cells that touch at a corner, but for the path kind alone:
    // the same three cells give one line as a move path and three separate lines as a move range.
    GridSettings()->moveCommand->squareDiagonalMove = true;
    auto diagonal = Lines(GridHighlightType::MovePath);
    diagonal->Highlight(Cells({{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(diagonal->CurrentCount(), 1) << "a move path may step diagonally";
    auto other = Lines(GridHighlightType::MoveRange);
    other->Highlight(Cells({{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(other->CurrentCount(), 3) << "other kinds may not";
}

TEST_F(LineHighlightTest, CellsApartGetALineObjectEachAndUnusedOnesAreSwitchedOff) {
    auto lines = Lines();
    // Opposite corners of the grid share no edge, so each cell needs a line of its own.
    lines->Highlight(Cells({{0, 0}, {4, 4}}));
    ASSERT_EQ(lines->CurrentCount(), 2);
    ASSERT_EQ(lines->SpawnedModels().Count(), 2);
    EXPECT_EQ(lines->SpawnedModels()[0]->GetTransform()->Parent(), grid->GetTransform());
    lines->StopHighlight(grid->GetCell(4, 4));
    EXPECT_EQ(lines->CurrentCount(), 1);
    EXPECT_TRUE(lines->SpawnedModels()[0]->IsActiveSelf());
    // The second object stays in the list and is switched off, so that a later highlight can use
    // it again.
    EXPECT_FALSE(lines->SpawnedModels()[1]->IsActiveSelf());
    lines->SetHidden(true);
    EXPECT_FALSE(lines->SpawnedModels()[0]->IsActiveSelf());
    // Highlighting while hidden must update the lines without showing them; the object appears
    // when hiding ends.
    lines->Highlight(grid->GetCell(4, 4));
    EXPECT_FALSE(lines->SpawnedModels()[1]->IsActiveSelf()) << "drawn, but hidden";
    lines->SetHidden(false);
    EXPECT_TRUE(lines->SpawnedModels()[1]->IsActiveSelf());
}

TEST_F(LineHighlightTest, PointsCloserThanTheMergeDistanceBecomeTheirMidpoint) {
    settings->distanceToCenter = 0;
    settings->mergeDistance = 0.1f;
    auto second = grid->GetCell(0, 1);
    // The second cell is moved to 0.05 from the first, below the merge distance of 0.1, so both
    // centres collapse into one point at x 0.025.
    second->GetTransform()->SetPosition({0.05f, 0, 0});
    auto lines = Lines();
    lines->Highlight(Cells({{0, 0}, {0, 1}}));
    const auto points = Points(lines, 0);
    ASSERT_EQ(points.Count(), 1);
    EXPECT_TRUE(IsNear(points[0], {0.025f, 0, 0}));
}

TEST_F(LineHighlightTest, AHexagonalOutlineGoesRoundOneCellAndRoundARingWithItsHoleUnlessItIsFilled) {
    // The type has to change before the new grid is generated; the square grid from SetUp is then
    // replaced both in the fixture and in the battle.
    UseGrid(BattleGridType::Hexagonal);
    grid = NewGrid(5, 5);
    Qarn::Battle()->SetGrid(grid);
    auto single = Lines();
    single->Highlight(grid->GetCell(2, 2));
    ASSERT_EQ(single->CurrentCount(), 1);
    EXPECT_EQ(Points(single, 0).Count(), 6) << "one point at each corner";

    List<Ref<BattleGridCellComponent>> ring;
    // The middle cell of a 5 by 5 grid has a neighbour on every side, which the assertion confirms
    // before the neighbours are used as a closed ring.
    for (auto neighbour : grid->GetCell(2, 2)->connections) {
        ASSERT_TRUE(neighbour);
        ring.Add(neighbour);
    }
    for (bool enclosed : {false, true}) {
        settings->enclosedCells = enclosed;
        auto lines = Lines();
        lines->Highlight(ring);
        EXPECT_EQ(lines->CurrentCount(), enclosed ? 1 : 2) << "filled " << enclosed;
    }
}

TEST_F(LineHighlightTest, AKindThatStartsDrawingWhileHighlightsAreHiddenDrawsHidden) {
    // Hiding starts before this kind has a lines object, so the object made by the next call must
    // take over the current state. A notice sent at the moment of hiding would have come too early
    // for it.
    Highlights()->SetHideGridHighlights(true);
    grid->LineHighlight(GridHighlightType::MoveRange, settings, grid->GetCell(1, 1));
    auto lines = grid->GetLineHighlight(GridHighlightType::MoveRange);
    ASSERT_EQ(lines->SpawnedModels().Count(), 1);
    EXPECT_FALSE(lines->SpawnedModels()[0]->IsActiveSelf());
    Highlights()->SetHideGridHighlights(false);
    EXPECT_TRUE(lines->SpawnedModels()[0]->IsActiveSelf());
}

}  // namespace QarnFramework
