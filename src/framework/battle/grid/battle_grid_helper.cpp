/*
 * Answers questions about a battle grid's cells, such as neighbours, ranges, directions and
 * distances, and also turns combatants and highlights cells. What depends on the grid's shape goes
 * to one shared helper object, which SetInstance makes for hexagonal or square grids; without it
 * the forwarding methods give neutral values or leave the caller's lists alone. Angles pass in and
 * out as world yaw: AngleToDirection takes the grid's own yaw off, DirectionToAngle puts it back,
 * and the turning methods build on this pair.
 */
#include "framework/battle/grid/battle_grid_helper.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/grid_helper.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/reset_hook.h"

namespace QarnFramework {

namespace {

using Cell = Ref<BattleGridCellComponent>;

// Square cells use x and y and leave z at 0. Opposite directions lie two entries apart here and
// four apart in the list of eight.
const List<CubeCoord> kSquareNonDiagonal = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
const List<CubeCoord> kSquareDiagonal = {{-1, 0, 0}, {-1, 1, 0}, {0, 1, 0},  {1, 1, 0},
                                         {1, 0, 0},  {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}};
// Indices into kSquareDiagonal that pick out the four straight directions, in the order of
// kSquareNonDiagonal: entry 1 there, (0, 1, 0), is entry 2 of the eight. Reordering either list
// means changing this one too.
const List<int> kSquareNonDiagonalNeighbours = {0, 2, 4, 6};
// The three parts of each direction sum to 0, so a step keeps that sum in a coordinate. Opposites
// lie three entries apart: (0, 1, -1) at 0 and (0, -1, 1) at 3.
const List<CubeCoord> kHexagonal = {{0, 1, -1}, {1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}};

// Null until SetInstance has run for a hexagonal or square grid, so the forwarding methods test it
// at each call.
Ref<IGridHelper> helperInstance;
// Points at one of the two constant lists above and owns nothing. A reference taken from
// SquareDirections stays valid after a switch, but goes on naming the former list.
const List<CubeCoord>* squareDirections = &kSquareNonDiagonal;
// Both values return to their starting state together, so the directions don't stay set for a
// helper that is gone.
const ResetHook kResetGridHelper([] {
    helperInstance = {};
    squareDirections = &kSquareNonDiagonal;
});

/// The grid component's turn about the vertical axis, which the directions are measured from.
float GridYaw() {
    // Without a grid component the yaw is 0, and directions are then measured from the world's
    // axes.
    const auto grid = Qarn::Battle()->Grid();
    return grid ? grid->GetTransform()->EulerAngles().y : 0.0f;
}

// Before the framework is initialized there are no settings, and PlaneOf gets an empty override to
// decide from.
HorizontalPlaneType GridPlane() {
    const auto settings = BattleGridHelper::GridSettings();
    return PlaneOf(settings ? settings->horizontalPlane : Ref<HorizontalPlaneOverride>{});
}

// A cell has to exist, be enabled and have an active object; switching off a parent object
// therefore takes its cells out of the searches too.
bool IsUsableCell(Cell cell) {
    return cell && cell->IsEnabled() && cell->Object()->IsActiveInHierarchy();
}

/// Keeps the cells whose side relative to the reference is the one asked for.
void KeepCellsOnSide(List<Cell>& list, Ref<Transform> reference, Orientation side, bool worldAxes) {
    const auto plane = GridPlane();
    // Runs from the back, so that RemoveAt does not shift entries still to be looked at.
    for (int i = list.Count() - 1; i >= 0; --i) {
        // An empty entry counts as Orientation::None, which is none of the sides FilterTargetCells
        // asks for, so it is dropped.
        const auto cellTransform = list[i] ? list[i]->GetTransform() : Ref<Transform>{};
        const Orientation orientation = !cellTransform ? Orientation::None
                                        : worldAxes
                                            ? VectorHelper::GetOrientationGlobal(reference, cellTransform, plane)
                                            : VectorHelper::GetOrientation(reference, cellTransform, plane);
        if (orientation != side) {
            list.RemoveAt(i);
        }
    }
}

}  // namespace

const List<CubeCoord>& BattleGridHelper::SquareDirectionsNonDiagonal() {
    return kSquareNonDiagonal;
}

const List<CubeCoord>& BattleGridHelper::SquareDirectionsDiagonal() {
    return kSquareDiagonal;
}

const List<int>& BattleGridHelper::SquareNonDiagonalNeighbours() {
    return kSquareNonDiagonalNeighbours;
}

// Four or eight directions, as the last SetInstance chose; it does not depend on the
// allowSquareDiagonal argument that other methods take.
const List<CubeCoord>& BattleGridHelper::SquareDirections() {
    return *squareDirections;
}

const List<CubeCoord>& BattleGridHelper::HexagonalDirections() {
    return kHexagonal;
}

// Null only while the framework is not initialized. After that the caller gets settings in any
// case, if need be fresh defaults from GridSettingsOf.
Ref<BattleGridSettings> BattleGridHelper::GridSettings() {
    return Qarn::Initialized() ? GridSettingsOf(Qarn::BattleSystem()) : Ref<BattleGridSettings>{};
}

// The fallback is a new object at each call, so changes written to it are lost with it.
Ref<BattleGridSettings> BattleGridHelper::GridSettingsOf(Ref<BattleSystemSettings> settings) {
    return settings && settings->gridSettings ? settings->gridSettings : Make<BattleGridSettings>();
}

// Falls back to a new default command when the settings or their command are absent, so the caller
// need not test the result.
Ref<GridMoveCommandSettings> BattleGridHelper::MoveCommand() {
    const auto settings = GridSettings();
    return settings && settings->moveCommand ? settings->moveCommand : Make<GridMoveCommandSettings>();
}

// Has to run before the forwarding methods can give real answers, and again when the grid's type
// changes. A type that is neither hexagonal nor square keeps the helper that was there.
void BattleGridHelper::SetInstance(Ref<BattleSystemSettings> settings) {
    const auto gridSettings = GridSettingsOf(settings);
    if (gridSettings->type == BattleGridType::Hexagonal) {
        helperInstance = Make<HexagonalGridHelper>(settings);
    } else if (gridSettings->type == BattleGridType::Square) {
        helperInstance = Make<SquareGridHelper>(settings);
    }
    // Set for hexagonal grids as well, where the choice has no bearing on HexagonalDirections.
    squareDirections = gridSettings->squareDiagonalDistanceOne ? &kSquareDiagonal : &kSquareNonDiagonal;
}

Ref<IGridHelper> BattleGridHelper::Helper() {
    return helperInstance;
}

// Cell predicates.

bool BattleGridHelper::IsUnblockedCell(Cell cell) {
    return !cell->IsBlocked();
}

bool BattleGridHelper::IsPassableCell(Cell cell) {
    return cell->IsPassable();
}

bool BattleGridHelper::IsEmptyCell(Cell cell) {
    return cell->IsEmpty();
}

bool BattleGridHelper::IsUnblockedEmptyCell(Cell cell) {
    return !cell->IsBlocked() && cell->IsEmpty();
}

// An empty list of types matches no cell, rather than every cell. A cell without a type doesn't
// match either.
bool BattleGridHelper::IsCellType(Cell cell, const List<int>& cellTypeIDs) {
    if (!cell || cellTypeIDs.IsEmpty()) {
        return false;
    }
    const auto type = cell->CellType();
    return type && cellTypeIDs.Contains(type->RealID());
}

// Cells of scene objects and of types.

Cell BattleGridHelper::GetCell(Ref<WorldObject> object) {
    if (!object) {
        return {};
    }
    // A cell component in the object or its children wins. Only without one is the object taken
    // for a combatant, whose current cell is the answer and may be null.
    if (const auto cell = object->GetComponentInChildren<BattleGridCellComponent>()) {
        return cell;
    }
    const auto component = object->GetComponentInChildren<CombatantComponent>();
    return component && component->Combatant() ? component->Combatant()->Grid()->Cell() : Cell{};
}

// The order of the list decides: the first object that leads to a cell ends the search.
Cell BattleGridHelper::GetCell(const List<Ref<WorldObject>>& objects) {
    for (const auto& object : objects) {
        if (const auto cell = GetCell(object)) {
            return cell;
        }
    }
    return {};
}

// Objects without a cell are left out, so positions in the result need not match those in the
// input. Two objects on one cell list it twice.
List<Cell> BattleGridHelper::GetCells(const List<Ref<WorldObject>>& objects) {
    List<Cell> cells;
    for (const auto& object : objects) {
        if (const auto cell = GetCell(object)) {
            cells.Add(cell);
        }
    }
    return cells;
}

// Walks the grid row by row, so the result is in row and column order. An empty check accepts all
// cells.
List<Cell> BattleGridHelper::GetCellsOfType(Ref<BattleGridComponent> grid, const List<int>& cellTypeIDs,
                                            GridCellCheck check) {
    List<Cell> cells;
    if (!grid || cellTypeIDs.IsEmpty()) {
        return cells;
    }
    for (const auto& row : grid->cellRow) {
        for (const auto& cell : row ? row->cell : List<Cell>{}) {
            // The check is called after the usability test, so it never sees a null or
            // switched-off cell, but before the type test, so it may see cells of other types.
            if (IsUsableCell(cell) && (check.IsEmpty() || check(cell)) && IsCellType(cell, cellTypeIDs)) {
                cells.Add(cell);
            }
        }
    }
    return cells;
}

// Takes the range around the origin first and then sifts it by type, keeping the order GetRange
// gave. Without a helper the range is empty, and so is the result.
List<Cell> BattleGridHelper::GetCellsOfType(Cell origin, const List<int>& cellTypeIDs, int minDistance, int maxDistance,
                                            bool addOrigin, bool addBlocked, bool addNotPassable,
                                            bool allowSquareDiagonal, GridCellCheck check) {
    List<Cell> range;
    GridCellSet set;
    GetRange(origin, minDistance, maxDistance, range, set, addOrigin, addBlocked, addNotPassable, allowSquareDiagonal,
             check);
    List<Cell> cells;
    for (const auto& cell : range) {
        if (IsCellType(cell, cellTypeIDs)) {
            cells.Add(cell);
        }
    }
    return cells;
}

// Searches and stepping.

void BattleGridHelper::GetRoughArea(Ref<BattleGridComponent> grid, Vector3 position, int startRow, int startColumn,
                                    int rowLength, int columnLength, int& row, int& column, int& rowMax,
                                    int& columnMax) {
    // A stride of 0 would keep the loops below from advancing.
    rowMax = std::max(rowMax, 1);
    columnMax = std::max(columnMax, 1);
    while (true) {
        // Forgetting the old distance loses nothing: the next window is centred on the best
        // sample, so that cell is measured again. If no usable cell is found, row and column keep
        // the values the caller put in.
        float best = std::numeric_limits<float>::infinity();
        for (int r = startRow; r < rowLength; r += rowMax) {
            // Windows around a cell near the border reach outside the grid, so indices are tested
            // rather than clamped.
            if (r < 0 || r >= grid->cellRow.Count() || !grid->cellRow[r]) {
                continue;
            }
            const auto& cells = grid->cellRow[r]->cell;
            for (int c = startColumn; c < columnLength; c += columnMax) {
                const auto cell = c >= 0 && c < cells.Count() ? cells[c] : Cell{};
                if (!IsUsableCell(cell)) {
                    continue;
                }
                const float distance = Vector3::Distance(cell->GetTransform()->Position(), position);
                if (distance < best) {
                    best = distance;
                    row = r;
                    column = c;
                }
            }
        }
        // An axis stops halving once its stride is below 4: 8 goes to 4 and 2, 5 goes to 2, and 3
        // stays. The search ends when both axes are done, so strides that start below 4 make one
        // pass.
        const bool halveRows = rowMax >= 4;
        const bool halveColumns = columnMax >= 4;
        if (!halveRows && !halveColumns) {
            return;
        }
        rowMax = halveRows ? rowMax / 2 : rowMax;
        columnMax = halveColumns ? columnMax / 2 : columnMax;
        // The window reaches one stride to each side; the + 1 lets the loop include its far edge.
        // With row 8 and stride 4 it runs from 4 to below 13.
        startRow = row - rowMax;
        rowLength = row + rowMax + 1;
        startColumn = column - columnMax;
        columnLength = column + columnMax + 1;
    }
}

// Looks for an empty cell near the origin, on the side of nearestToCell. Rings grow outwards and
// the first one with an accepted cell ends the search, so closeness to the origin comes before
// closeness to the other cell.
Cell BattleGridHelper::GetNearestFreeCell(Cell origin, Cell nearestToCell, bool allowSquareDiagonal,
                                          GridCellCheck check) {
    if (!origin || !nearestToCell) {
        return {};
    }
    const int distance = origin->CubeCoord().Distance(nearestToCell->CubeCoord());
    // Stops short of the other cell's distance: 4 apart tries rings 1 to 3, while neighbours or
    // the same cell try none and give null.
    for (int radius = 1; radius < distance; ++radius) {
        List<Cell> ring;
        GridCellSet set;
        GetRing(origin, radius, ring, set, /*addOrigin=*/false, /*addBlocked=*/false, /*addNotPassable=*/false,
                allowSquareDiagonal, GridCellCheck(&IsEmptyCell));
        Cell candidate;
        int candidateDistance = kMaxInt;
        for (const auto& cell : ring) {
            const int cellDistance = cell->CubeCoord().Distance(nearestToCell->CubeCoord());
            // On equal distances the earlier cell of the ring stays. The caller's check runs only
            // for a cell that would improve on the candidate.
            if (cellDistance < candidateDistance && (check.IsEmpty() || check(cell))) {
                candidate = cell;
                candidateDistance = cellDistance;
            }
        }
        if (candidate) {
            return candidate;
        }
    }
    return {};
}

// Steps back in reading order and wraps at the ends. With 3 rows of 4 cells, (1, 0) leads to (0,
// 3) and (0, 0) to (2, 3).
Cell BattleGridHelper::GetPreviousCell(Cell cell) {
    if (!cell || !cell->parentGrid || cell->parentGrid->cellRow.IsEmpty()) {
        return {};
    }
    const auto& rows = cell->parentGrid->cellRow;
    int row = cell->row;
    int column = cell->column - 1;
    if (column < 0) {
        row = row - 1 < 0 ? rows.Count() - 1 : row - 1;
        // The column comes from the row being entered, as rows may differ in length; an absent row
        // gives column 0.
        column = rows[row] ? rows[row]->cell.Count() - 1 : 0;
    }
    return cell->parentGrid->GetCell(row, column);
}

// Steps forward in reading order and wraps: with 3 rows of 4 cells, (0, 3) leads to (1, 0) and (2,
// 3) to (0, 0).
Cell BattleGridHelper::GetNextCell(Cell cell) {
    if (!cell || !cell->parentGrid || cell->parentGrid->cellRow.IsEmpty()) {
        return {};
    }
    const auto& rows = cell->parentGrid->cellRow;
    int row = cell->row;
    int column = cell->column + 1;
    // An absent row, or an index outside the list, is treated like a finished row, so the step
    // moves on to the start of another.
    if (row < 0 || row >= rows.Count() || !rows[row] || column >= rows[row]->cell.Count()) {
        row = row + 1 >= rows.Count() ? 0 : row + 1;
        column = 0;
    }
    return cell->parentGrid->GetCell(row, column);
}

// Removes from the list the cells that don't lie on the wanted side of the target, and may leave
// it empty. Nearest keeps the list as it is. The user's cell only has to exist; its place has no
// influence.
void BattleGridHelper::FilterTargetCells(Cell userCell, Cell targetCell, List<Cell>& list, AIGridMoveTargetType type) {
    if (list.IsEmpty() || !userCell || !targetCell || type == AIGridMoveTargetType::Nearest) {
        return;
    }
    // Compass sides are settled here on world axes, from the target cell alone. The sides that
    // depend on a facing fall through to the second switch.
    switch (type) {
        case AIGridMoveTargetType::North:
            return KeepCellsOnSide(list, targetCell->GetTransform(), Orientation::Front, /*worldAxes=*/true);
        case AIGridMoveTargetType::East:
            return KeepCellsOnSide(list, targetCell->GetTransform(), Orientation::Right, /*worldAxes=*/true);
        case AIGridMoveTargetType::South:
            return KeepCellsOnSide(list, targetCell->GetTransform(), Orientation::Back, /*worldAxes=*/true);
        case AIGridMoveTargetType::West:
            return KeepCellsOnSide(list, targetCell->GetTransform(), Orientation::Left, /*worldAxes=*/true);
        default:
            break;
    }
    // Front, back, left and right follow the facing of the combatant on the cell, if it has an
    // object in the scene, otherwise that of the cell itself.
    auto reference = targetCell->GetTransform();
    const auto combatant = targetCell->Combatant();
    if (combatant && combatant->Object()->WorldObject()) {
        reference = combatant->Object()->WorldObject()->GetTransform();
    }
    switch (type) {
        case AIGridMoveTargetType::Front:
            return KeepCellsOnSide(list, reference, Orientation::Front, /*worldAxes=*/false);
        case AIGridMoveTargetType::Back:
            return KeepCellsOnSide(list, reference, Orientation::Back, /*worldAxes=*/false);
        case AIGridMoveTargetType::Left:
            return KeepCellsOnSide(list, reference, Orientation::Left, /*worldAxes=*/false);
        case AIGridMoveTargetType::Right:
            return KeepCellsOnSide(list, reference, Orientation::Right, /*worldAxes=*/false);
        default:
            return;
    }
}

// Directions and rotation.

int BattleGridHelper::AngleToDirection(float angle, bool allowSquareDiagonal) {
    return helperInstance ? helperInstance->AngleToDirection(angle - GridYaw(), allowSquareDiagonal) : 0;
}

// The reverse step: a helper angle of 90 on a grid turned by 30 gives 120. The sum isn't brought
// back below 360, and without a helper it is the grid's yaw alone.
float BattleGridHelper::DirectionToAngle(int direction, bool allowSquareDiagonal) {
    return (helperInstance ? helperInstance->DirectionToAngle(direction, allowSquareDiagonal) : 0.0f) + GridYaw();
}

// Missing parts give 0, which is also a real direction; DirectionTowards returns -1 where the
// difference matters.
int BattleGridHelper::GetCombatantDirection(Ref<Combatant> combatant, bool allowSquareDiagonal) {
    if (!combatant || !combatant->Grid()->Cell() || !combatant->Object()->WorldObject()) {
        return 0;
    }
    return AngleToDirection(combatant->Object()->WorldObject()->GetTransform()->EulerAngles().y, allowSquareDiagonal);
}

int BattleGridHelper::GetCellDirection(Cell origin, Cell target, bool allowSquareDiagonal) {
    if (!origin || !target) {
        return 0;
    }
    const float angle =
        VectorHelper::HorizontalAngle(origin->GetTransform(), target->GetTransform()->Position(), GridPlane());
    // AngleToDirection subtracts the grid's yaw again, so adding it here lets the angle measured
    // from the origin cell reach the helper unchanged.
    return AngleToDirection(angle + GridYaw(), allowSquareDiagonal);
}

// Snaps the object's yaw to a direction and answers with that direction's world yaw, or that of
// the one beside it. The object itself isn't turned.
float BattleGridHelper::GetDirectionRotation(Ref<WorldObject> object, GridDirectionRotationType type,
                                             bool allowSquareDiagonal) {
    if (!object) {
        return 0;
    }
    const int direction = AngleToDirection(object->GetTransform()->EulerAngles().y, allowSquareDiagonal);
    switch (type) {
        case GridDirectionRotationType::Nearest:
            return DirectionToAngle(direction, allowSquareDiagonal);
        case GridDirectionRotationType::Left:
            // Not wrapped here: from direction 0 the left neighbour goes out as -1, and the helper
            // has to take that, as it does one past the last on the right.
            return DirectionToAngle(direction - 1, allowSquareDiagonal);
        case GridDirectionRotationType::Right:
            return DirectionToAngle(direction + 1, allowSquareDiagonal);
        // The object alone can't say where a target lies, so this kind ends in 0;
        // GetPositionRotation works from a position.
        case GridDirectionRotationType::Target:
            break;
    }
    return 0;
}

namespace {

/// The direction from a combatant's cell towards a position, or -1 when it has no object or cell.
int DirectionTowards(Ref<Combatant> combatant, Vector3 position, bool allowSquareDiagonal) {
    // The -1 lets RotateToPosition leave the combatant as it stands instead of turning it to
    // direction 0.
    if (!combatant || !combatant->Object()->WorldObject() || !combatant->Grid()->Cell()) {
        return -1;
    }
    // Measured from the cell's transform, not the combatant's, so its present facing and any
    // offset within the cell don't count.
    const float angle = VectorHelper::HorizontalAngle(combatant->Grid()->Cell()->GetTransform(), position, GridPlane());
    return BattleGridHelper::AngleToDirection(angle + GridYaw(), allowSquareDiagonal);
}

// Callers have to make sure that the combatant, its scene object and its cell exist. Nothing
// happens when the combatant may not face that direction.
void TurnTo(Ref<Combatant> combatant, int direction, bool allowSquareDiagonal) {
    if (!combatant->Grid()->CanRotateTo(direction)) {
        return;
    }
    const auto transform = combatant->Object()->WorldObject()->GetTransform();
    // Only the yaw is replaced; a tilt about the other axes stays.
    Vector3 angles = transform->EulerAngles();
    angles.y = BattleGridHelper::DirectionToAngle(direction, allowSquareDiagonal);
    transform->SetEulerAngles(angles);
    // Comes after the turn, so that the cells are updated with the new angle in place.
    combatant->Grid()->UpdateSizeCells();
}

}  // namespace

// The world yaw that RotateToPosition would set, without turning anything or asking CanRotateTo. A
// combatant without object or cell gives 0.
float BattleGridHelper::GetPositionRotation(Ref<Combatant> combatant, Vector3 position, bool allowSquareDiagonal) {
    const int direction = DirectionTowards(combatant, position, allowSquareDiagonal);
    return direction < 0 ? 0.0f : DirectionToAngle(direction, allowSquareDiagonal);
}

void BattleGridHelper::RotateToPosition(Ref<Combatant> combatant, Vector3 position, bool allowSquareDiagonal) {
    const int direction = DirectionTowards(combatant, position, allowSquareDiagonal);
    if (direction >= 0) {
        TurnTo(combatant, direction, allowSquareDiagonal);
    }
}

// Takes the direction as given; a refusal by CanRotateTo goes unreported.
void BattleGridHelper::RotateToDirection(Ref<Combatant> combatant, int direction, bool allowSquareDiagonal) {
    if (combatant && combatant->Object()->WorldObject() && combatant->Grid()->Cell()) {
        TurnTo(combatant, direction, allowSquareDiagonal);
    }
}

// Forwarded to the helper of the grid's kind.

float BattleGridHelper::GetNeighbourAngle() {
    return helperInstance ? helperInstance->GetNeighbourAngle() : 0.0f;
}

float BattleGridHelper::GetNeighbourAngleOffset() {
    return helperInstance ? helperInstance->GetNeighbourAngleOffset() : 0.0f;
}

Cell BattleGridHelper::GetNeighbourCell(Cell cell, int index) {
    return helperInstance ? helperInstance->GetNeighbourCell(cell, index) : Cell{};
}

// Without a helper no cell is a neighbour, so the answer is false.
bool BattleGridHelper::IsNeighbourCell(Cell origin, Cell cell, bool allowSquareDiagonal, GridCellCheck check) {
    return helperInstance && helperInstance->IsNeighbourCell(origin, cell, allowSquareDiagonal, check);
}

void BattleGridHelper::UsePathNeighbourCells(Cell origin, UsePathCell useCell, bool allowSquareDiagonal,
                                             GridCellCheck check, GridCellCheck checkDiagonal) {
    if (helperInstance) {
        helperInstance->UsePathNeighbourCells(origin, useCell, allowSquareDiagonal, check, checkDiagonal);
    }
}

void BattleGridHelper::UsePathNeighbourCells(Cell origin, UsePathCell useCell, List<Cell>& blocked,
                                             bool allowSquareDiagonal, bool blockedOccupied, GridCellCheck check,
                                             GridCellCheck checkDiagonal) {
    if (helperInstance) {
        helperInstance->UsePathNeighbourCells(origin, useCell, blocked, allowSquareDiagonal, blockedOccupied, check,
                                              checkDiagonal);
    }
}

// Adds to the caller's list and set, which this method doesn't clear; GetCellsOfType therefore
// starts with fresh ones.
void BattleGridHelper::GetRange(Cell origin, int minDistance, int maxDistance, List<Cell>& list, GridCellSet& set,
                                bool addOrigin, bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                                GridCellCheck check) {
    if (helperInstance) {
        helperInstance->GetRange(origin, minDistance, maxDistance, list, set, addOrigin, addBlocked, addNotPassable,
                                 allowSquareDiagonal, check);
    }
}

void BattleGridHelper::GetRange(Ref<Combatant> user, int minDistance, int maxDistance, List<Cell>& list,
                                GridCellSet& set, bool allowSquareDiagonal, GridCellOriginCheck originCheck) {
    if (helperInstance) {
        helperInstance->GetRange(user, minDistance, maxDistance, list, set, allowSquareDiagonal, originCheck);
    }
}

void BattleGridHelper::GetRangeCombatants(Cell origin, int minDistance, int maxDistance, List<Ref<Combatant>>& list,
                                          bool addOrigin, bool addBlocked, bool addNotPassable,
                                          bool allowSquareDiagonal, GridCellCheck check) {
    if (helperInstance) {
        helperInstance->GetRangeCombatants(origin, minDistance, maxDistance, list, addOrigin, addBlocked,
                                           addNotPassable, allowSquareDiagonal, check);
    }
}

void BattleGridHelper::GetRangeCombatants(Ref<Combatant> user, int minDistance, int maxDistance,
                                          List<Ref<Combatant>>& list, bool allowSquareDiagonal,
                                          GridCellOriginCheck originCheck) {
    if (helperInstance) {
        helperInstance->GetRangeCombatants(user, minDistance, maxDistance, list, allowSquareDiagonal, originCheck);
    }
}

bool BattleGridHelper::CheckRange(Cell origin, int minDistance, int maxDistance, bool addOrigin, bool addBlocked,
                                  bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) {
    return helperInstance && helperInstance->CheckRange(origin, minDistance, maxDistance, addOrigin, addBlocked,
                                                        addNotPassable, allowSquareDiagonal, check);
}

void BattleGridHelper::GetRing(Cell center, int radius, List<Cell>& list, GridCellSet& set, bool addOrigin,
                               bool addBlocked, bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) {
    if (!center) {
        return;
    }
    // A radius below 1 is the centre itself, added without a helper. The add flags, the check and
    // the set play no part, so a blocked centre is added even with addOrigin false.
    if (radius < 1) {
        list.Add(center);
    } else if (helperInstance) {
        helperInstance->GetRing(center, radius, list, set, addOrigin, addBlocked, addNotPassable, allowSquareDiagonal,
                                check);
    }
}

void BattleGridHelper::GetRingCombatants(Cell center, int radius, List<Ref<Combatant>>& list, bool addOrigin,
                                         bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                                         GridCellCheck check) {
    if (!center) {
        return;
    }
    // As in GetRing, a radius below 1 means the centre alone. Its combatants are fetched with an
    // empty check in place of the caller's.
    if (radius < 1) {
        center->GetCombatants(list, {});
    } else if (helperInstance) {
        helperInstance->GetRingCombatants(center, radius, list, addOrigin, addBlocked, addNotPassable,
                                          allowSquareDiagonal, check);
    }
}

bool BattleGridHelper::CheckRing(Cell center, int radius, bool addOrigin, bool addBlocked, bool addNotPassable,
                                 bool allowSquareDiagonal, GridCellCheck check) {
    if (!center) {
        return false;
    }
    // An existing centre satisfies a radius below 1 whatever the check would say.
    return radius < 1 || (helperInstance && helperInstance->CheckRing(center, radius, addOrigin, addBlocked,
                                                                      addNotPassable, allowSquareDiagonal, check));
}

void BattleGridHelper::GetLine(Cell origin, Cell target, List<Cell>& list, GridCellSet& set, bool ignoreBlocked) {
    if (helperInstance) {
        helperInstance->GetLine(origin, target, list, set, ignoreBlocked);
    }
}

// Without a helper there is no line of sight.
bool BattleGridHelper::CheckLineOfSight(Ref<Combatant> user, Cell origin, Cell target, GridCellOriginCheck blockLOS,
                                        float cellArea) {
    return helperInstance && helperInstance->CheckLineOfSight(user, origin, target, blockLOS, cellArea);
}

// Without a helper the coordinate comes back unturned.
CubeCoord BattleGridHelper::Rotate(CubeCoord coord, int turns) {
    return helperInstance ? helperInstance->Rotate(coord, turns) : coord;
}

// A 0 can mean the same cell or that no helper is set.
int BattleGridHelper::Distance(CubeCoord origin, CubeCoord target) {
    return helperInstance ? helperInstance->Distance(origin, target) : 0;
}

int BattleGridHelper::Distance(CubeCoord origin, CubeCoord target, bool blockDiagonalDistance1) {
    return helperInstance ? helperInstance->Distance(origin, target, blockDiagonalDistance1) : 0;
}

// Highlights.

namespace {

// Null stands for absent settings and for a highlight that is switched off alike, so callers need
// one test.
Ref<GridHighlight> EnabledHighlight(GridHighlightType type) {
    const auto system = Qarn::BattleSystem();
    const auto highlight =
        system && system->gridHighlights ? system->gridHighlights->GetHighlight(type) : Ref<GridHighlight>{};
    return highlight && highlight->enable ? highlight : Ref<GridHighlight>{};
}

/// The look of the highlight shows on the cells, not only along a line.
bool DrawsOnCells(Ref<GridHighlight> highlight) {
    // A highlight without a look shows nothing on cells, though its line is still updated.
    const auto look = highlight->HighlightSetting();
    return look && look->EnabledNonLine();
}

/// Starts or stops a kind on the line highlight and, where its look shows on cells, on each cell.
void ApplyHighlight(const List<Cell>& cells, bool oneCell, GridHighlightType type, bool start) {
    const auto highlight = EnabledHighlight(type);
    if (!highlight) {
        return;
    }
    // With oneCell set, the list has to hold a cell at index 0. The single-cell methods see to
    // that by testing for null before they build the list.
    if (oneCell) {
        start ? highlight->AddLineCell(cells[0], type) : highlight->RemoveLineCell(cells[0], type);
    } else {
        start ? highlight->AddLineCells(cells, type) : highlight->RemoveLineCells(cells, type);
    }
    if (!DrawsOnCells(highlight)) {
        return;
    }
    for (const auto& cell : cells) {
        // Lists from callers may hold empty entries, which are skipped here but were handed to the
        // line highlight as they are.
        if (cell) {
            start ? cell->Highlight(type) : cell->StopHighlight(type);
        }
    }
}

}  // namespace

void BattleGridHelper::Highlight(Cell cell, GridHighlightType type) {
    if (cell) {
        ApplyHighlight({cell}, /*oneCell=*/true, type, /*start=*/true);
    }
}

void BattleGridHelper::Highlight(const List<Cell>& cells, GridHighlightType type) {
    ApplyHighlight(cells, /*oneCell=*/false, type, /*start=*/true);
}

// Undoes Highlight for the same kind, taking the cell off the line and stopping its own display.
void BattleGridHelper::StopHighlight(Cell cell, GridHighlightType type) {
    if (cell) {
        ApplyHighlight({cell}, /*oneCell=*/true, type, /*start=*/false);
    }
}

void BattleGridHelper::StopHighlight(const List<Cell>& cells, GridHighlightType type) {
    ApplyHighlight(cells, /*oneCell=*/false, type, /*start=*/false);
}

}  // namespace QarnFramework
