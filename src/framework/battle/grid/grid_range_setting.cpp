/*
 * Works out which grid cells and combatants lie within a configured range, and describes the
 * settings that shape it. GetCells and GetCellCombatants collect what the range takes in, InRange
 * tests a single target, and CheckSizeCells asks whether the whole shape qualifies; all go by
 * gridShapeType and share the conditions in Check. An empty check object means that there is
 * nothing further to test, which lets several paths skip work. Mask shapes need HasMask to run
 * first, because its count fills the coordinate lists that the other mask calls read.
 */
#include "framework/battle/grid/grid_range_setting.h"

#include "engine/scene/transform.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/targeting/range_checks.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(GridLineOfSight, BaseData) {
    // The entries are ids of cell types; BlocksLineOfSight compares them with the RealID of a
    // cell's type.
    QARN_STORED_WITH(losCellType, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(visibleCellArea, losBlockedCells, losPassableCells, losAlliedCombatants, losAlliedIgnoreDistance,
                losEnemyCombatants, losEnemyIgnoreDistance, losCheckCellTypes);
    QARN_MEANS(visibleCellArea,
               "When the straight line between the cells' centres is blocked, lines to points this far (in cells) "
               "around the target's centre are tried too; 0 tries the straight line alone.");
    QARN_MEANS(losBlockedCells,
               "A blocked cell between the two cells blocks the sight, unless it can still be passed (see "
               "`losPassableCells`).");
    QARN_MEANS(losPassableCells,
               "With `losBlockedCells`, a blocked cell that can still be passed blocks the sight too.");
    QARN_MEANS(losAlliedCombatants,
               "A combatant of the user's side on a cell between blocks the sight, unless within "
               "`losAlliedIgnoreDistance` of the origin.");
    QARN_MEANS(losAlliedIgnoreDistance,
               "With `losAlliedCombatants`, allies this many cells or fewer from the origin do not block; 0, all do.");
    QARN_MEANS(losEnemyCombatants,
               "An enemy of the user on a cell between blocks the sight, unless within `losEnemyIgnoreDistance` of "
               "the origin.");
    QARN_MEANS(losEnemyIgnoreDistance,
               "With `losEnemyCombatants`, enemies this many cells or fewer from the origin do not block; 0, all do.");
    QARN_MEANS(losCheckCellTypes, "A cell between of one of the types `losCellType` blocks the sight.");
    QARN_MEANS(losCellType, "The cell types that block the sight, with `losCheckCellTypes`.");
}

// An entry without a coord is still counted when selected, at the default CubeCoord.
QARN_CLASS(GridShapeCell, BaseData) {
    QARN_STORED(selected, coord);
    QARN_MEANS(selected, "The cell at `coord` belongs to the mask; off, it is left out.");
    QARN_MEANS(coord, "Where the cell lies from the mask's centre, in cube coordinates.");
}

// The stored entries are the source; CoordCount copies the selected ones once into coords and
// coordSet, and Rotated caches turned copies by number of turns. Lookups in play read these copies
// and not `cell`.
QARN_CLASS(GridShapeMask, BaseData) {
    QARN_STORED(range, cell);
    QARN_MEANS(range,
               "How far from its centre the mask was drawn. Stored and shown in the reference; nothing in play reads "
               "it: only the selected entries of `cell` count.");
    QARN_MEANS(cell, "The cells of the mask; the selected ones are the cells it takes in.");
}

// The filters fall into two groups: those that need only the cell (occupancy, blocked, passable)
// and those that also need an origin (height, sight, and the variables tested along with them).
// HasConditions covers the second group alone.
QARN_CLASS(GridRangeSetting, BaseData) {
    QARN_STORED(gridShapeType, ignoreSizeCells, gridRange, minDistance, addOriginCell, addEmptyCells, addOccupiedCells,
                addBlockedCells, addNotPassableCells, blockDiagonalDistance1, shapeLocalSpace, inUserSpace,
                useLineOfSight, lineOfSight, checkHeight, heightCheck, gridShapeMask, checkVariables,
                variableCondition);
    QARN_MEANS(gridShapeType,
               "The range's shape on the grid: none, every cell, cells within a distance, a ring at one distance, or "
               "the cells of `gridShapeMask`.");
    QARN_MEANS(ignoreSizeCells, "A combatant that takes several cells counts only its main cell.");
    QARN_MEANS(gridRange, "The greatest distance in cells, or the ring's distance.");
    QARN_MEANS(minDistance, "The least distance in cells, for the distance shape.");
    QARN_MEANS(addOriginCell, "The cell the range starts from belongs to it.");
    QARN_MEANS(addEmptyCells, "Cells that no one stands on belong to the range.");
    QARN_MEANS(addOccupiedCells, "Cells that combatants stand on belong to the range.");
    QARN_MEANS(addBlockedCells, "Blocked cells belong to the range.");
    QARN_MEANS(addNotPassableCells, "Cells that cannot be passed belong to the range.");
    QARN_MEANS(blockDiagonalDistance1, "On a square grid, diagonal neighbours count as two steps away.");
    QARN_MEANS(shapeLocalSpace, "The mask turns with the way the combatant faces.");
    QARN_MEANS(inUserSpace, "With `shapeLocalSpace`, the mask turns with the user in place of the target.");
    QARN_MEANS(useLineOfSight, "A cell must be in sight from the range's origin by `lineOfSight`.");
    QARN_MEANS(lineOfSight, "Which cells block sight, with `useLineOfSight`.");
    QARN_MEANS(checkHeight, "A cell must pass `heightCheck` against the origin.");
    QARN_MEANS(heightCheck, "How far above or below the origin a cell may be, with `checkHeight`.");
    QARN_MEANS(gridShapeMask, "The cells of the mask shape, around the origin.");
    QARN_MEANS(checkVariables, "A cell's own object variables must meet `variableCondition`.");
    QARN_MEANS(variableCondition, "The variable conditions of `checkVariables`.");
}

namespace {

using Cell = Ref<BattleGridCellComponent>;

/// Every cell of the battle's grid, row by row.
List<Cell> AllBattleCells() {
    List<Cell> cells;
    if (const auto grid = Qarn::Battle()->Grid()) {
        // No filter is handed over here, so callers must apply the occupancy and block filters to
        // each cell themselves.
        grid->GetCells(cells, {});
    }
    return cells;
}

// Gives an empty reference when the battle has no grid, so mask loops test the result before using
// it.
Cell BattleCellAt(CubeCoord coord) {
    const auto grid = Qarn::Battle()->Grid();
    return grid ? grid->GetCell(coord) : Cell{};
}

bool IsOwnCell(Ref<Combatant> combatant, Cell cell) {
    return combatant && combatant->Grid()->IsOnCell(cell);
}

}  // namespace

// Line of sight.

bool GridLineOfSight::BlocksLineOfSight(Ref<Combatant> user, Cell origin, Cell cell) {
    // The three causes are tested in turn and the first that applies blocks the sight: a blocked
    // cell, a combatant, a cell type. A missing cell does not block.
    if (!cell) {
        return false;
    }
    // A blocked cell that can be passed falls through to the later tests unless losPassableCells
    // is set, so a combatant on it or its type can still block the sight.
    if (losBlockedCells && cell->IsBlocked() && (losPassableCells || !cell->IsPassable())) {
        return true;
    }
    const auto other = cell->Combatant();
    // Without a user there are no sides to compare, so combatants are left out of the test; the
    // user's own cells do not count against it here either.
    if (user && other && other != user) {
        const bool enemy = user->IsEnemy(other);
        const bool blocks = enemy ? losEnemyCombatants : losAlliedCombatants;
        const int ignoreDistance = enemy ? losEnemyIgnoreDistance : losAlliedIgnoreDistance;
        // The ignore distance is inclusive: with 2, a combatant two cells from the origin lets the
        // sight through and one at three cells blocks it. Zero switches the exemption off, and
        // without an origin no distance can be measured, so the combatant blocks.
        if (blocks &&
            (ignoreDistance == 0 || !origin || origin->CubeCoord().Distance(cell->CubeCoord()) > ignoreDistance)) {
            return true;
        }
    }
    if (losCheckCellTypes && !losCellType.IsEmpty()) {
        const auto type = cell->CellType();
        // An entry in losCellType matters only through this lookup; a cell that has no type does
        // not block.
        return type && losCellType.Contains(type->RealID());
    }
    return false;
}

// Masks.

void GridShapeMask::Create(int newRange) {
    // The range is recorded before the grid type is known, and the old cells are cleared only
    // inside the two branches below. Missing grid settings count as a square grid.
    range = newRange;
    const auto settings = BattleGridHelper::GridSettings();
    const auto type = settings ? settings->type : BattleGridType::Square;
    if (type == BattleGridType::Square) {
        cell.Clear();
        // A square mask takes in its corners: range 1 gives 3 by 3, or 9 cells, and range 2 gives
        // 25. The third coordinate stays 0 on a square grid.
        for (int i = -range; i <= range; ++i) {
            for (int j = -range; j <= range; ++j) {
                cell.Add(Make<GridShapeCell>(CubeCoord{i, j, 0}));
            }
        }
    } else if (type == BattleGridType::Hexagonal) {
        cell.Clear();
        for (int i = -range; i <= range; ++i) {
            // The limits on j keep the third coordinate, -i - j, within the range too, which cuts
            // the corners off to a hexagon. With range 1, i = -1 gives j from 0 to 1, i = 0 gives
            // -1 to 1 and i = 1 gives -1 to 0, so 7 cells in all.
            for (int j = std::max(-range, -i - range); j <= std::min(range, -i + range); ++j) {
                cell.Add(Make<GridShapeCell>(CubeCoord{i, j, -i - j}));
            }
        }
    }
}

// Gathers the selected offsets on the first call and only counts afterwards, so changes to `cell`
// or `selected` must come before that call to reach the lookups. Two entries with the same offset
// count twice in coords but once in coordSet.
int GridShapeMask::CoordCount() {
    if (!coordsTaken) {
        coordsTaken = true;
        for (const auto& shapeCell : cell) {
            if (shapeCell && shapeCell->selected) {
                const CubeCoord offset = shapeCell->coord ? shapeCell->coord->Coord() : CubeCoord{};
                coords.Add(offset);
                coordSet.TryAdd(offset, true);
            }
        }
    }
    return coords.Count();
}

// Must follow CoordCount: a list turned while coords is still empty would be cached empty for that
// number of turns.
const List<CubeCoord>& GridShapeMask::Rotated(int turns) {
    if (!rotatedCoords.Contains(turns)) {
        List<CubeCoord> turned;
        for (const auto& offset : coords) {
            // The turned list keeps the order of coords, so an index names the same mask cell
            // whatever the turn.
            turned.Add(offset.Rotate(turns));
        }
        rotatedCoords.Add(turns, turned);
    }
    return rotatedCoords[turns];
}

CubeCoord GridShapeMask::GetRotatedCoord(int index, int turns) {
    // The index must lie below CoordCount. Zero turns reads coords directly and leaves the cache
    // alone.
    return turns == 0 ? coords[index] : Rotated(turns)[index];
}

bool GridShapeMask::Contains(CubeCoord offset) {
    return coordSet.Contains(offset);
}

bool GridShapeMask::Contains(CubeCoord offset, int turns) {
    // The unturned mask is looked up in coordSet; a turned one has no set of its own and is
    // searched as a list.
    return turns == 0 ? Contains(offset) : Rotated(turns).Contains(offset);
}

// Changes only the stored flags; offsets that CoordCount has already taken stay as they were.
void GridShapeMask::SelectAll(bool state) {
    for (const auto& shapeCell : cell) {
        if (shapeCell) {
            shapeCell->selected = state;
        }
    }
}

// Ranges.

void GridRangeSetting::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool oldFlag = false;
    // Sight settings may also lie directly in this object's data instead of in a nested entry.
    // Finding this key is the sign for that, whatever its value, and the line of sight then reads
    // its fields from the same data.
    if (data && data->Get("losBlockedCells", oldFlag)) {
        lineOfSight->SetData(data);
    }
    // An alternative key for checkVariables. It is read after the base class has loaded the
    // fields, so it wins when both are present.
    if (data && data->Get("checkObjectVariables", oldFlag)) {
        checkVariables = oldFlag;
    }
}

bool GridRangeSetting::Check(Ref<Combatant> user, Cell origin, Cell cell) {
    // Height needs two positions, so the test is skipped when the origin or the cell is missing.
    if (checkHeight && heightCheck && origin && cell) {
        const auto settings = BattleGridHelper::GridSettings();
        // Which axis counts as height depends on the horizontal plane; without grid settings an
        // empty override is passed to PlaneOf.
        const auto plane = PlaneOf(settings ? settings->horizontalPlane : Ref<HorizontalPlaneOverride>{});
        if (!heightCheck->Check(origin->GetTransform()->Position(), cell->GetTransform()->Position(), plane)) {
            return false;
        }
    }
    // BlocksLineOfSight is handed over as the callback that judges cells between the two, so the
    // user's side decides which combatants block.
    if (useLineOfSight &&
        !BattleGridHelper::CheckLineOfSight(user, origin, cell, QARN_BIND(lineOfSight, BlocksLineOfSight),
                                            lineOfSight->visibleCellArea)) {
        return false;
    }
    if (checkVariables && cell) {
        const auto handler = ObjectVariablesComponent::Get(cell->Object());
        // A cell without object variables cannot meet a condition, so it fails as soon as there is
        // at least one; with an empty condition it passes.
        if (handler ? !variableCondition->CheckVariables(handler) : variableCondition->Has()) {
            return false;
        }
    }
    return true;
}

// Decides whether callers may skip Check altogether. A new condition added to Check must be added
// here too, or the shortcuts in EffectiveCheck, ConditionCheck and InRange would pass over it.
bool GridRangeSetting::HasConditions() const {
    return checkHeight || useLineOfSight || checkVariables;
}

// Reads one switch for each cell, by whether someone stands on it; with both switches off no cell
// is allowed. The cell must not be null.
bool GridRangeSetting::AllowsOccupancy(Cell cell) const {
    return cell->IsEmpty() ? addEmptyCells : addOccupiedCells;
}

// The two filters are independent and both must pass: a cell that is blocked but passable is
// refused when addBlockedCells is off, even with addNotPassableCells on.
bool GridRangeSetting::PassesBlockFilters(Cell cell) const {
    return (addBlockedCells || !cell->IsBlocked()) && (addNotPassableCells || cell->IsPassable());
}

// Folds occupancy and the conditions into the caller's check, for the searches that start from one
// origin cell. The block filters are not included, because those searches take them as separate
// flags or test them beside it.
GridCellCheck GridRangeSetting::EffectiveCheck(Ref<Combatant> user, Cell origin, GridCellCheck check) {
    // With nothing to add, the caller's check goes back as it came and may be empty, so the result
    // must be tested with IsEmpty before it is called.
    if (addOccupiedCells && addEmptyCells && !HasConditions()) {
        return check;
    }
    return Bind(
        this,
        [this](Ref<Combatant> user, Cell origin, GridCellCheck check, Cell cell) {
            return cell && AllowsOccupancy(cell) && Check(user, origin, cell) && (check.IsEmpty() || check(cell));
        },
        user, origin, check);
}

// Gives the number of turns for the mask. A direction of -1 means the way the combatant faces;
// another value is used as it is. Without local space or without a combatant the mask stays
// unturned, and a given direction is then disregarded.
int GridRangeSetting::Turns(Ref<Combatant> spaceCombatant, int direction) {
    if (!shapeLocalSpace || !spaceCombatant) {
        return 0;
    }
    return direction == -1 ? BattleGridHelper::GetCombatantDirection(spaceCombatant, /*allowSquareDiagonal=*/false)
                           : direction;
}

// Besides testing for selected cells, this fills the mask's coordinate lists through CoordCount,
// so it has to come before GetRotatedCoord or Contains.
bool GridRangeSetting::HasMask() {
    return gridShapeMask && gridShapeMask->CoordCount() > 0;
}

// Adds to the list without clearing it. The set that drops duplicates starts empty, so it knows
// nothing of cells the list held before the call.
void GridRangeSetting::GetCells(Ref<Combatant> user, Cell origin, int direction, List<Cell>& list,
                                GridCellCheck check) {
    if (!origin) {
        return;
    }
    GridCellSet set;
    const auto effectiveCheck = EffectiveCheck(user, origin, check);
    const bool allowDiagonal = !blockDiagonalDistance1;
    switch (gridShapeType) {
        case GridShapeType::All:
            for (const auto& cell : AllBattleCells()) {
                if ((addOriginCell || cell != origin) && PassesBlockFilters(cell) &&
                    (effectiveCheck.IsEmpty() || effectiveCheck(cell)) && set.TryAdd(cell, true)) {
                    list.Add(cell);
                }
            }
            return;
        case GridShapeType::Range:
            return BattleGridHelper::GetRange(origin, minDistance, gridRange, list, set, addOriginCell, addBlockedCells,
                                              addNotPassableCells, allowDiagonal, effectiveCheck);
        case GridShapeType::Ring:
            return BattleGridHelper::GetRing(origin, gridRange, list, set, addOriginCell, addBlockedCells,
                                             addNotPassableCells, allowDiagonal, effectiveCheck);
        case GridShapeType::Mask: {
            if (!HasMask()) {
                return;
            }
            // With no direction given, the combatant on the origin sets the turn, unless
            // inUserSpace hands it to the user. An origin that no one stands on gives no
            // combatant, and Turns then answers 0.
            const auto space = direction == -1 && !inUserSpace ? origin->Combatant() : user;
            const int turns = Turns(space, direction);
            for (int i = 0; i < gridShapeMask->CoordCount(); ++i) {
                const auto cell = BattleCellAt(origin->CubeCoord() + gridShapeMask->GetRotatedCoord(i, turns));
                // Offsets that fall off the grid are skipped. addOriginCell is not asked here:
                // whether the centre belongs to the range is up to the mask's own entries.
                if (cell && PassesBlockFilters(cell) && (effectiveCheck.IsEmpty() || effectiveCheck(cell)) &&
                    set.TryAdd(cell, true)) {
                    list.Add(cell);
                }
            }
            return;
        }
        case GridShapeType::None:
            break;
    }
}

// Builds a check that carries the occupancy, block and own-cell filters as well, because the
// searches around a whole combatant take no separate flags for them. Its remaining arguments are
// the combatant, the cell measured from and the cell tested.
GridCellOriginCheck GridRangeSetting::TargetCellCheck(GridCellCheck check) {
    return Bind(
        this,
        [this](GridCellCheck check, Ref<Combatant> combatant, Cell from, Cell cell) {
            return cell && AllowsOccupancy(cell) && PassesBlockFilters(cell) &&
                   (addOriginCell || gridShapeType == GridShapeType::Mask || !IsOwnCell(combatant, cell)) &&
                   (check.IsEmpty() || check(cell)) && Check(combatant, from, cell);
        },
        check);
}

void GridRangeSetting::GetCells(Ref<Combatant> user, Ref<Combatant> target, int direction, List<Cell>& list,
                                GridCellCheck check) {
    if (!target || !target->Grid()->Cell()) {
        return;
    }
    // Counting only the main cell turns this into the search from a single origin.
    if (ignoreSizeCells) {
        return GetCells(user, target->Grid()->Cell(), direction, list, check);
    }
    const auto targetGrid = target->Grid();
    const auto originCheck = TargetCellCheck(check);
    GridCellSet set;
    switch (gridShapeType) {
        case GridShapeType::All:
            for (const auto& cell : AllBattleCells()) {
                if (targetGrid->CheckCells(originCheck, cell) && set.TryAdd(cell, true)) {
                    list.Add(cell);
                }
            }
            return;
        case GridShapeType::Range:
            return BattleGridHelper::GetRange(target, minDistance, gridRange, list, set, !blockDiagonalDistance1,
                                              originCheck);
        // A ring around a combatant is a range whose two limits are equal: with gridRange 3 it
        // runs from 3 to 3.
        case GridShapeType::Ring:
            return BattleGridHelper::GetRange(target, gridRange, gridRange, list, set, !blockDiagonalDistance1,
                                              originCheck);
        case GridShapeType::Mask: {
            if (!HasMask()) {
                return;
            }
            const int turns = Turns(direction == -1 && !inUserSpace ? target : user, direction);
            for (int i = 0; i < gridShapeMask->CoordCount(); ++i) {
                const CubeCoord offset = gridShapeMask->GetRotatedCoord(i, turns);
                // The mask is laid on each of the target's cells in turn. On a square grid, a
                // target on (0,0) and (1,0) with the offsets (0,0) and (1,0) reaches (0,0), (1,0)
                // and (2,0); the second offset meets (1,0) again and the set drops it.
                for (int j = 0; j < targetGrid->CellCount(); ++j) {
                    const auto from = targetGrid->GetCell(j);
                    const auto cell = BattleCellAt(from->CubeCoord() + offset);
                    // A cell enters the set only after it has passed, so one that fails from one
                    // of the target's cells, for instance for lack of sight, is tried again from
                    // the next.
                    if (cell && !set.Contains(cell) && originCheck(target, from, cell)) {
                        set.Add(cell, true);
                        list.Add(cell);
                    }
                }
            }
            return;
        }
        case GridShapeType::None:
            break;
    }
}

void GridRangeSetting::GetCellCombatants(Ref<Combatant> user, Ref<Combatant> userSpace, Cell origin, int direction,
                                         List<Ref<Combatant>>& list, GridCellCheck check, Consider isEnemy,
                                         Consider isDead, Consider inBattle) {
    // Whoever is found stands on a cell, so without occupied cells there can be no result.
    if (!addOccupiedCells || !origin) {
        return;
    }
    CollectCombatants(user, userSpace, origin, direction, list, check, isEnemy, isDead, inBattle);
}

void GridRangeSetting::GetCellCombatants(Ref<Combatant> user, Ref<Combatant> userSpace, int direction,
                                         List<Ref<Combatant>>& list, GridCellCheck check, Consider isEnemy,
                                         Consider isDead, Consider inBattle) {
    if (!addOccupiedCells || !user || !user->Grid()->Cell()) {
        return;
    }
    // An empty origin tells CollectCombatants to measure from all of the user's cells.
    CollectCombatants(user, userSpace, ignoreSizeCells ? user->Grid()->Cell() : Cell{}, direction, list, check, isEnemy,
                      isDead, inBattle);
}

void GridRangeSetting::CollectCombatants(Ref<Combatant> user, Ref<Combatant> userSpace, Cell origin, int direction,
                                         List<Ref<Combatant>>& list, GridCellCheck check, Consider isEnemy,
                                         Consider isDead, Consider inBattle) {
    // With an origin only the user's main cell counts; without, all of its cells.
    const bool fromMainCell = !origin.IsNull();
    const GridCellOriginCheck originCheck = Bind(
        this,
        [this](Cell origin, GridCellCheck check, Ref<Combatant> user, Cell from, Cell cell) {
            // Outside the mask shape, addOriginCell off leaves out the origin cell if one was
            // given, and otherwise each cell the user stands on. The mask decides about its own
            // centre.
            const bool excluded = !addOriginCell && gridShapeType != GridShapeType::Mask &&
                                  (origin ? cell == origin : IsOwnCell(user, cell));
            return cell && PassesBlockFilters(cell) && !excluded && (check.IsEmpty() || check(cell)) &&
                   Check(user, from, cell);
        },
        origin, check);
    const auto handler = Qarn::Game()->Combatants();
    const auto search = [&](int min, int max, bool blockDiagonal) {
        handler->GetInGridRange(list, user, /*addPlayerGroup=*/true, fromMainCell, blockDiagonal, min, max, isEnemy,
                                isDead, inBattle, originCheck);
    };
    switch (gridShapeType) {
        case GridShapeType::All: {
            const auto grid = Qarn::Battle()->Grid();
            if (grid && !grid->cellRow.IsEmpty()) {
                // The limits 0 to kMaxInt leave no one out by distance, so only the filters count.
                search(0, kMaxInt, blockDiagonalDistance1);
            }
            return;
        }
        case GridShapeType::Range:
            return search(minDistance, gridRange, blockDiagonalDistance1);
        case GridShapeType::Ring:
            return search(gridRange, gridRange, blockDiagonalDistance1);
        case GridShapeType::Mask: {
            if (!HasMask()) {
                return;
            }
            const auto settings = BattleGridHelper::GridSettings();
            const bool square = !settings || settings->IsSquare();
            // The list may already hold combatants from the caller; this mark keeps them out of
            // the mask filtering below.
            const int before = list.Count();
            // First collects widely by distance, then the loop below keeps those on the mask. On a
            // square grid the corner of a mask of range 3 lies 3 + 3 = 6 steps away along rows and
            // columns, hence the doubled limit. The limit comes from gridRange and not from the
            // mask, so gridRange must be wide enough to cover the drawn cells.
            handler->GetInGridRange(list, user, /*addPlayerGroup=*/true, /*ignoreCellSize=*/false,
                                    /*blockDiagonalDistance1=*/false, 0, square ? 2 * gridRange : gridRange, isEnemy,
                                    isDead, inBattle, originCheck);
            // Here `user` is the combatant at the centre, while userSpace is the one whose facing
            // counts with inUserSpace or a given direction.
            const int turns = Turns(direction == -1 && !inUserSpace ? user : userSpace, direction);
            // Runs backwards so that removing an entry does not shift those still to be tested.
            for (int i = list.Count() - 1; i >= before; --i) {
                if (!MaskHolds(user, list[i], fromMainCell, turns)) {
                    list.RemoveAt(i);
                }
            }
            return;
        }
        case GridShapeType::None:
            break;
    }
}

// One matching pair of cells is enough when sizes count. With mainCellsOnly the user must stand on
// a cell; the other combatant may be off the grid and then does not match.
bool GridRangeSetting::MaskHolds(Ref<Combatant> user, Ref<Combatant> other, bool mainCellsOnly, int turns) {
    const auto userGrid = user->Grid();
    const auto otherGrid = other->Grid();
    if (mainCellsOnly) {
        return otherGrid->Cell() &&
               gridShapeMask->Contains(otherGrid->Cell()->CubeCoord() - userGrid->Cell()->CubeCoord(), turns);
    }
    for (int i = 0; i < userGrid->CellCount(); ++i) {
        for (int j = 0; j < otherGrid->CellCount(); ++j) {
            if (gridShapeMask->Contains(otherGrid->GetCell(j)->CubeCoord() - userGrid->GetCell(i)->CubeCoord(),
                                        turns)) {
                return true;
            }
        }
    }
    return false;
}

// Gives an empty check when no condition is set, which the callers take as passed.
GridCellOriginCheck GridRangeSetting::ConditionCheck() {
    if (!HasConditions()) {
        return {};
    }
    return Bind(this, [this](Ref<Combatant> user, Cell from, Cell cell) { return Check(user, from, cell); });
}

bool GridRangeSetting::InRange(Ref<Combatant> user, int direction, Cell target) {
    // These tests depend on the target cell alone or on the user's own cells, so they are settled
    // before distance or sight is looked at.
    if (!user || !user->Grid()->Cell() || !target || !AllowsOccupancy(target) || !PassesBlockFilters(target) ||
        (gridShapeType != GridShapeType::Mask && !addOriginCell && IsOwnCell(user, target))) {
        return false;
    }
    const auto userGrid = user->Grid();
    const auto main = userGrid->Cell();
    const auto conditions = ConditionCheck();
    const auto passes = [&](Cell from) { return conditions.IsEmpty() || conditions(user, from, target); };
    // Only the paths with ignoreSizeCells use this distance; the others let the user's grid
    // measure from its cells.
    const int mainDistance = main->CubeCoord().Distance(target->CubeCoord(), blockDiagonalDistance1);
    switch (gridShapeType) {
        case GridShapeType::All:
            if (conditions.IsEmpty()) {
                return true;
            }
            return ignoreSizeCells ? passes(main)
                                   : userGrid->InRange(target, blockDiagonalDistance1, 0, kMaxInt, conditions);
        case GridShapeType::Range:
            // Both limits belong to the range: minDistance 2 and gridRange 4 accept the distances
            // 2, 3 and 4.
            return ignoreSizeCells
                       ? mainDistance >= minDistance && mainDistance <= gridRange && passes(main)
                       : userGrid->InRange(target, blockDiagonalDistance1, minDistance, gridRange, conditions);
        // Only the exact distance counts and minDistance is not read: with gridRange 3, cells at
        // distance 2 or 4 are outside.
        case GridShapeType::Ring:
            return ignoreSizeCells ? mainDistance == gridRange && passes(main)
                                   : userGrid->CheckDistance(target, blockDiagonalDistance1, gridRange, 0,
                                                             ValueCheckType::IsEqual, conditions);
        case GridShapeType::Mask: {
            if (!HasMask()) {
                return false;
            }
            const int turns = Turns(user, direction);
            // With ignoreSizeCells the loop runs once, so the cell at index 0 stands for the main
            // cell.
            for (int i = 0; i < (ignoreSizeCells ? 1 : userGrid->CellCount()); ++i) {
                const auto from = userGrid->GetCell(i);
                // Reverses the step in GetCells, which adds an offset to the origin. A user on
                // (2,3) and a target on (4,3) give the offset (2,0), which must be in the turned
                // mask. The conditions must hold from that same cell.
                if (gridShapeMask->Contains(target->CubeCoord() - from->CubeCoord(), turns) && passes(from)) {
                    return true;
                }
            }
            return false;
        }
        case GridShapeType::None:
            break;
    }
    return false;
}

bool GridRangeSetting::InRange(Ref<Combatant> user, int direction, Ref<Combatant> target) {
    // The target's own cell counts as occupied, so the range must allow occupied cells. A user
    // tests as in its own range only with addOriginCell or a mask.
    if (!user || !target || !user->Grid()->Cell() || !target->Grid()->Cell() || !addOccupiedCells ||
        (target == user && gridShapeType != GridShapeType::Mask && !addOriginCell)) {
        return false;
    }
    if (ignoreSizeCells) {
        return InRange(user, direction, target->Grid()->Cell());
    }
    const auto userGrid = user->Grid();
    const auto conditions = ConditionCheck();
    switch (gridShapeType) {
        case GridShapeType::All:
            // Without conditions everyone on the grid is in range; otherwise the unlimited
            // distances leave the decision to the conditions.
            return conditions.IsEmpty() || userGrid->InRange(target, blockDiagonalDistance1, 0, kMaxInt, conditions);
        case GridShapeType::Range:
            return userGrid->InRange(target, blockDiagonalDistance1, minDistance, gridRange, conditions);
        case GridShapeType::Ring:
            return userGrid->CheckDistance(target, blockDiagonalDistance1, gridRange, 0, ValueCheckType::IsEqual,
                                           conditions);
        case GridShapeType::Mask: {
            if (!HasMask()) {
                return false;
            }
            const int turns = Turns(user, direction);
            const auto targetGrid = target->Grid();
            for (int i = 0; i < userGrid->CellCount(); ++i) {
                for (int j = 0; j < targetGrid->CellCount(); ++j) {
                    const auto from = userGrid->GetCell(i);
                    const auto to = targetGrid->GetCell(j);
                    // The mask and the conditions must agree on the same pair of cells: a pair on
                    // the mask but out of sight does not count, and the search goes on to the
                    // next.
                    if (gridShapeMask->Contains(to->CubeCoord() - from->CubeCoord(), turns) &&
                        (conditions.IsEmpty() || conditions(user, from, to))) {
                        return true;
                    }
                }
            }
            return false;
        }
        case GridShapeType::None:
            break;
    }
    return false;
}

// Asks whether the entire shape qualifies, where GetCells would leave out the cells that fail: one
// refused cell makes the answer false. Occupancy is part of it, so with addEmptyCells off a single
// empty cell in the shape is enough to fail.
bool GridRangeSetting::CheckSizeCells(Ref<Combatant> user, Cell origin, int direction, GridCellCheck check) {
    if (!origin) {
        return false;
    }
    const auto effectiveCheck = EffectiveCheck(user, origin, check);
    const bool allowDiagonal = !blockDiagonalDistance1;
    switch (gridShapeType) {
        case GridShapeType::All:
            // Holes in the rows are passed over.
            for (const auto& cell : AllBattleCells()) {
                if (!((addOriginCell || cell != origin) && PassesBlockFilters(cell) &&
                      (effectiveCheck.IsEmpty() || effectiveCheck(cell)))) {
                    return false;
                }
            }
            return true;
        case GridShapeType::Range:
            return BattleGridHelper::CheckRange(origin, minDistance, gridRange, addOriginCell, addBlockedCells,
                                                addNotPassableCells, allowDiagonal, effectiveCheck);
        case GridShapeType::Ring:
            return BattleGridHelper::CheckRing(origin, gridRange, addOriginCell, addBlockedCells, addNotPassableCells,
                                               allowDiagonal, effectiveCheck);
        case GridShapeType::Mask: {
            // A mask without selected cells has nothing that could fail, so it passes, as does the
            // shape None.
            if (!HasMask()) {
                return true;
            }
            const auto space = direction == -1 && !inUserSpace ? origin->Combatant() : user;
            const int turns = Turns(space, direction);
            for (int i = 0; i < gridShapeMask->CoordCount(); ++i) {
                const auto cell = BattleCellAt(origin->CubeCoord() + gridShapeMask->GetRotatedCoord(i, turns));
                // A mask cell off the grid fails the test here, so the mask must fit on the grid
                // as a whole.
                if (!cell || !PassesBlockFilters(cell) || (!effectiveCheck.IsEmpty() && !effectiveCheck(cell))) {
                    return false;
                }
            }
            return true;
        }
        case GridShapeType::None:
            break;
    }
    return true;
}

}  // namespace QarnFramework
