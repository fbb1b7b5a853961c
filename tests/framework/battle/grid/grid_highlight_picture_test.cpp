/*
 * Draws a small grid with its highlights through a camera and judges the result by the colour of
 * single pixels. The fixture gives each look its own flat model and colour, shows the grid and
 * points an orthographic camera straight down at its middle cell. The test then alternates between
 * changing highlights and taking a picture, turning cells into pixels with AtCell and comparing
 * hues with Looks. The camera numbers and the pixel arithmetic depend on each other and have to
 * change together.
 */
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/battle/grid/line_grid_highlight.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

constexpr Color kTile(0.5f, 0.5f, 0.5f);
constexpr Color kRange(0.1f, 0.3f, 0.9f);
constexpr Color kSelection(0.9f, 0.1f, 0.1f);
constexpr Color kPath(0.95f, 0.9f, 0.1f);

// Builds a thin slab as a model. At size 0.9 on cells one unit apart it leaves a gap of 0.1,
// through which the background shows.
Ref<WorldObject> FlatTile(const std::string& name, Color color, float size) {
    auto tile = WorldObject::CreateModel(name);
    auto shape = tile->AddComponent<Engine::ShapeRenderer>();
    shape->size = {size, 0.02f, size};
    shape->color = color;
    return tile;
}

/// A 5 by 5 grid seen from above, drawn for real: grey tiles, blue move range, a red selected cell and a yellow path
/// line. With QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
class GridHighlightPictureTest : public PictureTest<GridTest> {
protected:
    void SetUp() override {
        PictureTest<GridTest>::SetUp();
        CellTypeOf(kPlain)->singleCellType->model->model->Set(FlatTile("Tile", kTile, 0.9f));
        auto settings = Highlights();
        settings->areaHighlight->useModel = true;
        settings->areaHighlight->replaceCellModel = true;
        settings->areaHighlight->model = Make<GridCellModel>();
        settings->areaHighlight->model->model->Set(FlatTile("Range", kRange, 0.9f));
        settings->selectionHighlight->useModel = true;
        settings->selectionHighlight->replaceCellModel = true;
        settings->selectionHighlight->model = Make<GridCellModel>();
        settings->selectionHighlight->model->model->Set(FlatTile("Selection", kSelection, 0.9f));
        // Lifted above the 0.02 thick tiles, so that the selection is the surface the camera sees.
        settings->selectionHighlight->model->positionOffset = {0, 0.05f, 0};
        auto line = WorldObject::CreateModel("Path");
        auto renderer = line->AddComponent<Engine::LineRenderer>();
        renderer->color = kPath;
        renderer->width = 0.15f;
        auto path = Make<BaseGridHighlight>();
        path->useLineRenderer = true;
        path->line = Make<LineGridHighlight>();
        path->line->distanceToCenter = 0;
        // Higher than the selection's 0.05, so the line stays visible from above where it crosses
        // tiles.
        path->line->positionOffset = {0, 0.2f, 0};
        path->line->model->Set(line);
        // The path takes the line set up here, while the range and the selection draw with the
        // shared area and selection highlights.
        settings->movePathHighlight->ownHighlight = true;
        settings->movePathHighlight->highlight = path;
        for (auto kind :
             {settings->moveRangeHighlight, settings->moveSelectionHighlight, settings->movePathHighlight}) {
            kind->enable = true;
        }

        grid = NewGrid(5, 5);
        Qarn::Battle()->SetGrid(grid);
        grid->ShowGridModels();
        // Columns run along x and rows along negative z, so this point is above cell (2, 2).
        auto camera = NewObject("Camera", {2, 10, -2});
        camera->GetTransform()->SetEulerAngles({90, 0, 0});
        auto lens = camera->AddComponent<Engine::Camera>();
        lens->orthographic = true;
        // Half the height of the view in units: 6 units over 360 pixels make the 60 pixels per
        // unit that AtCell counts with.
        lens->orthographicSize = 3;
        lens->background = Engine::CameraBackground::Color;
        // Plain black, so that a gap between tiles can be compared with an exact colour.
        lens->backgroundColor = Color(0, 0, 0, 1);
        OpenWindow("Grid highlights");
    }

    /// The colour at the centre of a cell: the camera looks down on cell (2, 2), 60 pixels to a unit.
    Color AtCell(Ref<Engine::Texture> picture, int row, int column, float dx = 0, float dz = 0) const {
        // Cell (2, 4) lies at x = 320 + 2 * 60 = 440. An offset dx of 0.5 adds 30 pixels and lands
        // halfway to the next column.
        const float x = 320 + (static_cast<float>(column) - 2 + dx) * 60;
        // y grows toward lower rows: row 0 is at 300 and row 4 at 60, so a negative dz points to
        // the next higher row.
        const float y = 180 + (2 - static_cast<float>(row) + dz) * 60;
        return picture->PixelAt(static_cast<int>(x), static_cast<int>(y));
    }

    /// Whether a colour has the hue of one of the looks; the tiles are lit, so only hues are compared.
    static bool Looks(Color seen, Color look) {
        // Grey has no strongest channel, so it is recognised by channels lying close together,
        // with a minimum brightness that rules out the black background.
        if (look.r == look.g && look.g == look.b) {
            return std::max({seen.r, seen.g, seen.b}) - std::min({seen.r, seen.g, seen.b}) < 0.12f &&
                   std::max({seen.r, seen.g, seen.b}) > 0.15f;
        }
        auto strongest = [](Color c) { return c.r >= c.g && c.r >= c.b ? 0 : (c.g >= c.b ? 1 : 2); };
        // Yellow needs its own test: its strongest channel is red, so by that measure alone a red
        // selection would pass for the path.
        const bool yellow = look.r > 0.5f && look.g > 0.5f;
        if (yellow) {
            return seen.r > 0.4f && seen.g > 0.4f && seen.b < seen.r * 0.6f;
        }
        // The weakest channel must stay below 60 percent of the strongest, otherwise a slightly
        // tinted grey tile would pass as a colour.
        return strongest(seen) == strongest(look) && std::max({seen.r, seen.g, seen.b}) > 0.15f &&
               std::min({seen.r, seen.g, seen.b}) < std::max({seen.r, seen.g, seen.b}) * 0.6f;
    }

    /// Selects a cell as the move command does: the selection kind on it, the path to it as a line.
    void Select(int row, int column, const List<std::pair<int, int>>& path) {
        // The earlier cells are remembered because highlights are stopped cell by cell; without
        // this the old selection and line would remain. On the first call there is nothing to
        // stop.
        if (selected) {
            BattleGridHelper::StopHighlight(selected, GridHighlightType::MoveSelection);
            BattleGridHelper::StopHighlight(pathCells, GridHighlightType::MovePath);
        }
        selected = grid->GetCell(row, column);
        pathCells = {};
        for (auto [r, c] : path) {
            pathCells.Add(grid->GetCell(r, c));
        }
        // The last cell of the path is also the selected one. The selection is added second and so
        // ends up on top there.
        BattleGridHelper::Highlight(pathCells, GridHighlightType::MovePath);
        BattleGridHelper::Highlight(selected, GridHighlightType::MoveSelection);
    }

    Ref<BattleGridComponent> grid;
    Ref<BattleGridCellComponent> selected;
    List<Ref<BattleGridCellComponent>> pathCells;
};

TEST_F(GridHighlightPictureTest, TheHighlightsFollowTheSelectionAndItsPath) {
    const auto tiles = Picture("grid-tiles");
    EXPECT_TRUE(Looks(AtCell(tiles, 2, 2), kTile));
    EXPECT_FALSE(Differs(AtCell(tiles, 2, 2, 0.5f, 0), Color(0, 0, 0, 1))) << "a gap between tiles";

    List<Ref<BattleGridCellComponent>> range;
    for (auto cell : grid->AllCells()) {
        // A diamond of 13 cells. Both later selections, (2, 4) and (4, 2), lie exactly 2 steps
        // away and so have the range beneath them, while corner (0, 0) is 4 away.
        if (std::abs(cell->row - 2) + std::abs(cell->column - 2) <= 2) {
            range.Add(cell);
        }
    }
    BattleGridHelper::Highlight(range, GridHighlightType::MoveRange);
    Select(2, 4, {{2, 2}, {2, 3}, {2, 4}});
    const auto first = Picture("grid-select-first");
    EXPECT_TRUE(Looks(AtCell(first, 1, 2), kRange));
    EXPECT_TRUE(Looks(AtCell(first, 0, 0), kTile)) << "outside the range";
    EXPECT_TRUE(Looks(AtCell(first, 2, 4), kSelection));
    // The same spot was a black gap in the first picture, so only the line can colour it.
    EXPECT_TRUE(Looks(AtCell(first, 2, 2, 0.5f, 0), kPath)) << "the path runs from the start to the selection";

    Select(4, 2, {{2, 2}, {3, 2}, {4, 2}});
    const auto second = Picture("grid-select-second");
    EXPECT_TRUE(Looks(AtCell(second, 2, 4), kRange)) << "the old selection shows the range again";
    EXPECT_TRUE(Looks(AtCell(second, 4, 2), kSelection));
    EXPECT_TRUE(Looks(AtCell(second, 2, 2, 0, -0.5f), kPath));
    EXPECT_FALSE(Looks(AtCell(second, 2, 2, 0.5f, 0), kPath)) << "the old path is gone";
}

}  // namespace
}  // namespace QarnFramework
