/*
 * Gives the grid command tests a keyboard to press, a small grid to move on and a probe that
 * records how a command ended. The fixture registers the keys, lets GridTest set up, turns on axis
 * input for cell selection and then builds the grid. Tests reach cells through Cell and hand the
 * probe's methods to commands as callbacks.
 */
#pragma once

#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/commands/grid_cell_info_choice.h"
#include "framework/battle/grid/commands/grid_cell_selection_settings.h"
#include "framework/battle/grid/commands/grid_combatant_placement_settings.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"
#include "framework/battle/grid/commands/grid_target_cell_selection_settings.h"
#include "framework/battle/grid/grid_test.h"
#include "framework/game/control/input_key.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

/// Writes down what a grid command told its caller when it ended.
class CommandEndProbe : public Managed {
    QARN_DECLARE(CommandEndProbe);

public:
    // One entry per callback in call order, so a command that ends twice shows as two entries.
    List<bool> ends;

    // Running sum of the reported changes, back at 0 once blocks and releases balance.
    int blocks = 0;

    void Ended(bool accepted) { ends.Add(accepted); }
    // A close carries no result, so it is recorded as true and looks the same here as an accepted
    // end.
    void Closed() { ends.Add(true); }
    void BlockChanged(int change) { blocks += change; }
};

/// A grid of three by three plain cells under the heroes and wolves, and the keys of a keyboard: arrows step, Return
/// accepts and Escape cancels.
class GridCommandTest : public GridTest {
protected:
    // These IDs are positions in the key list built in SetUp, so reordering that list means
    // changing them too.
    static constexpr int kHorizontal = 1;
    static constexpr int kVertical = 2;

    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        // "None" fills index 0, which puts Horizontal at 1 and Vertical at 2.
        keys->data = {Make<InputKey>("None"),
                      Make<InputKey>("Horizontal", KeyCode::Right, KeyCode::Left, InputHandling::Hold),
                      Make<InputKey>("Vertical", KeyCode::Up, KeyCode::Down, InputHandling::Hold),
                      Make<InputKey>("Accept", KeyCode::Return, KeyCode::None, InputHandling::Down),
                      Make<InputKey>("Cancel", KeyCode::Escape, KeyCode::None, InputHandling::Down),
                      Make<InputKey>("Range", KeyCode::M, KeyCode::None, InputHandling::Down)};
        SetData(SettingsKind::InputKeysSettings, keys);
        GridTest::SetUp();
        auto input = GridSettings()->cellSelection;
        input->useInputSelection = true;
        input->horizontalAxisID = kHorizontal;
        input->verticalAxisID = kVertical;
        grid = NewGrid(3, 3);
        TheBattle()->SetGrid(grid);
    }

    Ref<BattleGridCellComponent> Cell(int row, int column) const { return grid->GetCell(row, column); }

    Ref<BattleGridComponent> grid;
    Ref<CommandEndProbe> probe = Make<CommandEndProbe>();
};

}  // namespace QarnFramework
