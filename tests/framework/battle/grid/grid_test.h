/*
 * Prepares a battle with a square grid type for the grid tests and gives them helpers to change
 * grid settings, build grids and place box colliders. SetUp registers the cell types before the
 * base fixture starts and picks the grid type afterwards. A test may then switch the type with
 * UseGrid and build its cells with NewGrid, in that order, since the type is a setting of the
 * project and not an argument of NewGrid.
 */
#pragma once

#include "engine/physics/collider.h"
#include "framework/battle/core/battle_test.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_generator.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/systems/battle_system_settings.h"

namespace QarnFramework {

/// The heroes and wolves of the battle tests, and a project with four cell types: plain ground (0), a wall (1), a
/// marsh that costs 2 to enter (2) and a ledge that is blocked but passable (3).
class GridTest : public BattleCoreTest {
protected:
    // These ids are positions in the type list filled in SetUp, so the order there and the numbers
    // here must change together.
    static constexpr int kPlain = 0;
    static constexpr int kWall = 1;
    static constexpr int kMarsh = 2;
    static constexpr int kLedge = 3;

    void SetUp() override {
        auto types = Make<BattleGridCellTypesSettings>();
        types->data = {NewType("Plain"), NewType("Wall"), NewType("Marsh"), NewType("Ledge")};
        types->data[kWall]->singleCellType->blocked = true;
        types->data[kMarsh]->singleCellType->moveCost = Make<FloatValue>(2.0f);
        types->data[kLedge]->singleCellType->blocked = true;
        types->data[kLedge]->singleCellType->passable = true;
        SetData(SettingsKind::BattleGridCellTypesSettings, types);
        BattleCoreTest::SetUp();
        // This comes after the base SetUp because it reads the battle system's settings through
        // Qarn.
        UseGrid(BattleGridType::Square);
    }

    static Ref<BattleGridCellType> NewType(const std::string& name) {
        auto type = Make<BattleGridCellType>();
        type->SetLanguageName(name);
        return type;
    }

    // The project's own object is returned, so a change made through it holds for the code under
    // test as well.
    static Ref<BattleGridSettings> GridSettings() { return Qarn::BattleSystem()->gridSettings; }
    static Ref<BattleGridHighlightSettings> Highlights() { return Qarn::BattleSystem()->gridHighlights; }
    static Ref<BattleGridCellType> CellTypeOf(int id) { return Qarn::BattleGridCellTypes()->Get(id); }

    static void UseGrid(BattleGridType type, HexagonalGridType hexType = HexagonalGridType::HorizontalEven) {
        GridSettings()->type = type;
        GridSettings()->hexagonalType = hexType;
        // The helper is given the settings again after each change of type, so that it works for
        // the type just set.
        BattleGridHelper::SetInstance(Qarn::BattleSystem());
    }

    /// A grid of plain cells in the air at the origin, anchored at its upper left cell, one unit apart.
    Ref<BattleGridComponent> NewGrid(int rows, int columns, Engine::TextAnchor anchor = Engine::TextAnchor::UpperLeft) {
        auto grid = NewObject("Grid")->AddComponent<BattleGridComponent>();
        grid->rows = rows;
        grid->columns = columns;
        grid->positionAnchor = anchor;
        BattleGridGenerator::Generate(grid);
        Step();
        return grid;
    }

    static Ref<Engine::BoxCollider> AddBox(Engine::Vector3 center, Engine::Vector3 size,
                                           Engine::Vector3 eulerAngles = {}) {
        auto box = Spawn<Engine::BoxCollider>(center);
        box->size = size;
        box->GetTransform()->SetEulerAngles(eulerAngles);
        return box;
    }

    // Declaring this overload hides the base fixture's functions of the same name; the using
    // declaration below makes them callable again.
    static Engine::Vector3 PositionOf(Ref<BattleGridCellComponent> cell) { return cell->GetTransform()->Position(); }
    using BattleCoreTest::PositionOf;
};

}  // namespace QarnFramework
