/*
 * Prepares the ground for the grid tests: Field gives the battle a grid, Make and Stand then
 * change its cells and place combatants, and RangeOf searches from where a combatant stands. At
 * reads the battle's current grid, so Field has to run before any lookup by row and column, and a
 * second Field moves later lookups to the new grid.
 */
#pragma once

#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/grid_path_finder.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/battle/turns/combatant_battle.h"

namespace QarnFramework {

/// A grid that the battle uses, without action costs, on which combatants stand and move.
class GridPathTest : public GridTest {
protected:
    using Cell = Ref<BattleGridCellComponent>;

    void SetUp() override {
        GridTest::SetUp();
        TheBattle()->SetType(BattleSystemType::RealTime);
    }

    Ref<BattleGridComponent> Field(int rows, int columns) {
        auto grid = NewGrid(rows, columns);
        TheBattle()->SetGrid(grid);
        return grid;
    }

    static Cell At(int row, int column) { return TheBattle()->Grid()->GetCell(row, column); }
    using GridTest::At;

    static void Make(int row, int column, int cellType) {
        At(row, column)->cellTypeID = cellType;
        // Cleared after the type changes, so that a cell can change its type more than once in a
        // test.
        At(row, column)->ClearSettings();
    }

    static void Stand(Ref<Combatant> combatant, int row, int column, float moveRange = 10) {
        combatant->Grid()->SetCell(At(row, column));
        combatant->Battle()->SetGridMoveRangeMax(moveRange);
        combatant->Battle()->SetGridMoveRange(moveRange);
    }

    static Ref<GridMoveCommandSettings> Rules() { return GridSettings()->moveCommand; }

    /// Rows and columns, as "r,c r,c".
    static std::string Offsets(const List<Cell>& cells) {
        std::string text;
        for (const auto& cell : cells) {
            text += (text.empty() ? "" : " ") + std::to_string(cell->row) + "," + std::to_string(cell->column);
        }
        return text;
    }

    static Ref<GridPathFinder> RangeOf(Ref<Combatant> combatant, MoveRangeType type = MoveRangeType::Current) {
        // A new finder for each call, so that no earlier search shows in the result.
        auto finder = Foundation::Make<GridPathFinder>();
        finder->CreateMoveRange(combatant, type, {}, {});
        return finder;
    }
};

}  // namespace QarnFramework
