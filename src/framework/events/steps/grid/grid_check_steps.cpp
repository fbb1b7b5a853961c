/*
 * Answers yes-or-no questions about grid cells for event conditions: whether they are empty,
 * blocked or of a type, and how far apart or how diagonal two of them are. Two shared loops do the
 * counting, one over single objects and one over pairs from two selections, and each Holds
 * supplies the actual test as a lambda. The `needed` setting decides whether one hit is enough or
 * one miss is fatal. With nothing to test, both loops answer false, even when all have to pass.
 */
#include "framework/events/steps/grid/grid_check_steps.h"

#include "engine/scene/world_object.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/steps/grid/grid_battle_steps.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(OwnGridCellCheckStep, ConditionStep) {
    QARN_STORED(cellObject, needed);
    QARN_MEANS(
        cellObject,
        "The grid cell objects tested (as the step's kind says: empty or blocked); an object that is no cell fails.");
    QARN_MEANS(needed, "Whether one cell or every cell must pass; with none found the test fails.");
}

// Adds no fields: the selection and `needed` come from the base, and only CellPasses sets this
// step apart from its sibling.
QARN_CLASS(IsGridCellEmptyStep, OwnGridCellCheckStep) {}

QARN_CLASS(IsGridCellBlockedStep, OwnGridCellCheckStep) {}

QARN_CLASS(CheckGridCellTypeStep, ConditionStep) {
    QARN_STORED(cellObject, needed);
    QARN_STORED_WITH(gridCellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_MEANS(cellObject,
               "The objects whose grid cells are tested: a cell itself, or the cell a combatant stands on; an object "
               "without one fails.");
    QARN_MEANS(needed, "Whether one cell or every cell must pass; with none found the test fails.");
    QARN_MEANS(gridCellTypeID, "The grid cell type the cells must have.");
}

QARN_CLASS(CheckGridDistanceStep, ConditionStep) {
    QARN_STORED(cellObject, checkCellCombatant, cellObject2, checkCellCombatant2, blockDiagonalDistance1, needed,
                check);
    QARN_MEANS(cellObject,
               "The first objects, each standing for its grid cell (a cell or the cell a combatant stands on).");
    QARN_MEANS(checkCellCombatant,
               "Measures from the combatant on each first cell, with its size, and leaves out cells without one.");
    QARN_MEANS(cellObject2, "The second objects; every first cell is measured against every second one.");
    QARN_MEANS(checkCellCombatant2,
               "Measures to the combatant on each second cell, with its size, and leaves out cells without one.");
    QARN_MEANS(blockDiagonalDistance1, "On a square grid, diagonal neighbours count as two steps away.");
    QARN_MEANS(needed, "Whether one pair or every pair must pass; with no pair measured the test fails.");
    QARN_MEANS(check, "How the distance in cells is compared, and with what.");
}

QARN_CLASS(IsGridCellDiagonalStep, ConditionStep) {
    QARN_STORED(needed, cellObject, checkCellCombatant, cellObject2, checkCellCombatant2);
    QARN_MEANS(needed,
               "Whether one pair or every pair must be diagonal; with no pair tested, or on a grid that is not square, "
               "the test fails.");
    QARN_MEANS(cellObject,
               "The first objects, each standing for its grid cell (a cell or the cell a combatant stands on).");
    QARN_MEANS(checkCellCombatant,
               "Tests the combatant on each first cell, with its size, and leaves out cells without one.");
    QARN_MEANS(cellObject2, "The second objects; every first cell is tested against every second one.");
    QARN_MEANS(checkCellCombatant2,
               "Tests against the combatant on each second cell, with its size, and leaves out cells without one.");
}

namespace {

using GridCheckCell = Ref<BattleGridCellComponent>;

/// Whether the selected objects pass one by one; an object without a cell fails.
bool GridCheckEachObject(Ref<BaseEvent> event, Ref<EventObjectSetting> selection, Needed needed, bool ownCellOnly,
                         FunctionRef<bool(GridCheckCell)> test) {
    // The false is the answer for an empty selection; without it, All would be met by having
    // nothing to test.
    return Satisfies(needed, SelectedObjects(event, selection), false, [&](const Ref<WorldObject>& object) {
        // With `ownCellOnly`, only a cell component on the object itself counts, so the object of
        // a combatant standing on a blocked cell fails the blocked check. Otherwise the helper
        // also finds the cell under a combatant.
        auto cell = ownCellOnly ? object->GetComponent<BattleGridCellComponent>() : BattleGridHelper::GetCell(object);
        // The null test comes first because the tests use the cell at once. An object without a
        // cell counts as a miss here and so breaks All, whereas the pair check leaves such entries
        // out.
        return cell && test(cell);
    });
}

// Passing this filter is what allows the Passes methods to use `cell->Combatant()` without testing
// it: the flag given here is the same one they branch on.
bool GridCheckSkips(const GridCheckCell& cell, bool needsCombatant) {
    return !cell || (needsCombatant && !cell->Combatant());
}

/// Every cell of the first list against every cell of the second. Only the pairs that are examined count, and none
/// fails the check.
bool GridCheckPairs(Needed needed, const List<GridCheckCell>& first, bool firstNeedsCombatant,
                    const List<GridCheckCell>& second, bool secondNeedsCombatant,
                    FunctionRef<bool(GridCheckCell, GridCheckCell)> test) {
    bool examined = false;
    for (auto cell : first) {
        if (GridCheckSkips(cell, firstNeedsCombatant)) {
            continue;
        }
        for (auto cell2 : second) {
            if (GridCheckSkips(cell2, secondNeedsCombatant)) {
                continue;
            }
            // Set only once neither cell was skipped, so a list full of cells without the required
            // combatant counts as no pair.
            examined = true;
            const bool passes = test(cell, cell2);
            // The first result that settles the answer ends both loops. Two cells against three
            // make six pairs; with One and a hit at the fourth, the last two are not tested.
            if (passes && needed == Needed::One) {
                return true;
            }
            if (!passes && needed == Needed::All) {
                return false;
            }
        }
    }
    // Reaching the end means no pair passed under One, or no pair failed under All. So One gives
    // false here, and All gives true if at least one pair was tested.
    return examined && needed == Needed::All;
}

// Gives the combatant distance tests their bounds as whole numbers of cells; a missing setting
// counts as 0.
int GridCheckValue(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? ToInt(value->GetValue(event)) : 0;
}

}  // namespace

// Single cells

EventStepInfo OwnGridCellCheckStep::Info() {
    return GridStepInfo(*this);
}

bool OwnGridCellCheckStep::Holds(Ref<BaseEvent> event) {
    // CellPasses is the only part a new single-cell check has to supply, and it is not called with
    // a null cell.
    return GridCheckEachObject(event, cellObject, needed, /*ownCellOnly=*/true,
                               [this](GridCheckCell cell) { return CellPasses(cell); });
}

bool IsGridCellEmptyStep::CellPasses(Ref<BattleGridCellComponent> cell) {
    return cell->IsEmpty();
}

bool IsGridCellBlockedStep::CellPasses(Ref<BattleGridCellComponent> cell) {
    return cell->IsBlocked();
}

EventStepInfo CheckGridCellTypeStep::Info() {
    return GridStepInfo(*this);
}

bool CheckGridCellTypeStep::Holds(Ref<BaseEvent> event) {
    return GridCheckEachObject(event, cellObject, needed, /*ownCellOnly=*/false, [this](GridCheckCell cell) {
        // The whole list of type IDs goes to the helper, which decides how several of them
        // combine.
        return BattleGridHelper::IsCellType(cell, gridCellTypeID);
    });
}

// Pairs of cells

void CheckGridDistanceStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // The names are keys in the data. `distance` and `distance2` are no fields of this step, so
    // their values can only reach it through `check`. The call follows the base load so that it is
    // not overwritten.
    check->UpgradeEventFloat(data, "check", "distance", "distance2");
}

EventStepInfo CheckGridDistanceStep::Info() {
    return GridStepInfo(*this);
}

bool CheckGridDistanceStep::Holds(Ref<BaseEvent> event) {
    // Both selections are turned into cells once, before the pairs run, so each pair is measured
    // against the same two lists.
    const auto first = BattleGridHelper::GetCells(SelectedObjects(event, cellObject));
    const auto second = BattleGridHelper::GetCells(SelectedObjects(event, cellObject2));
    return GridCheckPairs(needed, first, checkCellCombatant, second, checkCellCombatant2,
                          [&](GridCheckCell cell, GridCheckCell cell2) { return Passes(event, cell, cell2); });
}

bool CheckGridDistanceStep::Passes(Ref<BaseEvent> event, Ref<BattleGridCellComponent> cell,
                                   Ref<BattleGridCellComponent> cell2) {
    if (!checkCellCombatant && !checkCellCombatant2) {
        // Between two bare cells the distance is a plain coordinate distance, and the check
        // compares it itself. With diagonals blocked, a diagonal neighbour on a square grid is at
        // 2 and fails a limit of at most 1.
        return check->Check(cell->CubeCoord().Distance(cell2->CubeCoord(), blockDiagonalDistance1), event);
    }
    // Once a combatant is involved, its size matters, so the grid data of the combatant does both
    // the measuring and the comparing. It needs the bounds and the comparison type instead of the
    // check itself.
    const int value = GridCheckValue(check->value, event);
    const int value2 = GridCheckValue(check->value2, event);
    if (checkCellCombatant && checkCellCombatant2) {
        return cell->Combatant()->Grid()->CheckDistance(cell2->Combatant(), blockDiagonalDistance1, value, value2,
                                                        check->type, {});
    }
    if (checkCellCombatant) {
        return cell->Combatant()->Grid()->CheckDistance(cell2, blockDiagonalDistance1, value, value2, check->type, {});
    }
    // Only the second side is a combatant here, so the measuring starts from it and goes to the
    // first cell. This relies on distance being the same in both directions.
    return cell2->Combatant()->Grid()->CheckDistance(cell, blockDiagonalDistance1, value, value2, check->type, {});
}

EventStepInfo IsGridCellDiagonalStep::Info() {
    return GridStepInfo(*this);
}

bool IsGridCellDiagonalStep::Holds(Ref<BaseEvent> event) {
    // Asks the battle system's settings, not the running battle's grid. Any other kind of grid
    // fails before a selection is read, whatever `needed` says.
    if (!Qarn::BattleSystem()->gridSettings->IsSquare()) {
        return false;
    }
    const auto first = BattleGridHelper::GetCells(SelectedObjects(event, cellObject));
    const auto second = BattleGridHelper::GetCells(SelectedObjects(event, cellObject2));
    return GridCheckPairs(needed, first, checkCellCombatant, second, checkCellCombatant2,
                          [this](GridCheckCell cell, GridCheckCell cell2) { return Passes(cell, cell2); });
}

bool IsGridCellDiagonalStep::Passes(Ref<BattleGridCellComponent> cell, Ref<BattleGridCellComponent> cell2) {
    if (checkCellCombatant && checkCellCombatant2) {
        return cell->Combatant()->Grid()->CheckDiagonal(cell2->Combatant());
    }
    if (checkCellCombatant) {
        return cell->Combatant()->Grid()->CheckDiagonal(cell2);
    }
    if (checkCellCombatant2) {
        // Sides are swapped as in the distance check; being diagonal also holds both ways.
        return cell2->Combatant()->Grid()->CheckDiagonal(cell);
    }
    // Without combatants only the two coordinates are compared, and no size plays a part.
    return CubeCoord::IsSquareDiagonal(cell->CubeCoord(), cell2->CubeCoord());
}

}  // namespace QarnFramework::Events::Steps
