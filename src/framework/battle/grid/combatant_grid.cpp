/*
 * Keeps a combatant's place on the battle grid in step with the cells that record who stands on
 * them, and answers distance and placement questions from it. SetCell and SetMoveCell change the
 * main cell; AddSizeCells and RemoveSizeCells claim and release the further cells of a combatant
 * larger than one cell, as a guest where another combatant holds the cell. Highlights, range tests
 * and cell checks read the result through OwnCells. StoredCell remembers a coordinate and a
 * direction and brings a combatant back there through SetCell, and the two sorters order
 * combatants or cells by their grid distance.
 */
#include "framework/battle/grid/combatant_grid.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/grid_cell_area_settings.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/array_helper.h"
#include "framework/core/qarn.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(StoredCell, Managed) {}

QARN_CLASS(CombatantGrid, Managed) {
    // sizeGridCells leaves out gridCell, because AddSizeCells removes it from the list.
    // guestGridCells has only the cells added through AddGuestCell, not the size cells on which
    // the owner is a guest.
    QARN_HOLDS(owner, gridCell, sizeGridCells, cellMarkedForAI, guestGridCells, storedCell);
}

namespace {

using GridCell = Ref<BattleGridCellComponent>;

// Gives None when there is no battle system or it has no highlight settings, so callers can pass
// the result on without a check.
GridHighlightType CellHighlightOf(Ref<Combatant> combatant) {
    const auto system = Qarn::BattleSystem();
    return system && system->gridHighlights ? system->gridHighlights->GetCombatantCellHighlight(combatant)
                                            : GridHighlightType::None;
}

void TellFormation(Ref<Combatant> combatant) {
    const auto group = combatant->Group();
    if (group && group->InGridFormation()) {
        group->GridFormation()->CombatantCellChanged(combatant);
    }
}

// When the cell's own object serves as the battle spot, there is nothing to move, and the position
// is left alone.
void MoveBattleSpotTo(Ref<Combatant> combatant, GridCell cell) {
    const auto spot = combatant->Object()->BattleSpot();
    if (spot != cell->Object()) {
        combatant->Object()->SetBattleSpotPosition(cell->GetTransform()->Position());
    }
}

// Both cells must be set, since their coordinates are read without a check; the public distance
// methods test for missing cells first.
int Distance(GridCell from, GridCell to, bool blockDiagonalDistance1) {
    return from->CubeCoord().Distance(to->CubeCoord(), blockDiagonalDistance1);
}

}  // namespace

// Where it stands.

void CombatantGrid::SetCell(GridCell value) {
    // Setting the same cell again does nothing, so a call that comes back here with the current
    // cell ends at once. To refresh an unchanged cell, gridCell has to be emptied first, as
    // UpdateSizeCells does.
    if (value == gridCell) {
        return;
    }
    // Read once before anything changes, so that the selecting highlight taken off the old cells
    // is put back on the new ones.
    const bool selecting = owner->Actions()->IsSelectingCellHighlight();
    if (gridCell) {
        // The highlight has to go while gridCell and sizeGridCells still describe the old place,
        // because OwnCells builds the list of cells from them.
        StopHighlightCells(CellHighlightOf(owner));
        if (selecting) {
            owner->Actions()->SelectingGridHighlight(false);
        }
        // Cells shared with another combatant lose their highlight along with the owner's, so the
        // other's is drawn again. This must come before RemoveSizeCells, which empties the list.
        for (const auto& cell : sizeGridCells) {
            RestoreOthersHighlight(cell);
        }
        RemoveSizeCells();
        const auto oldCell = gridCell;
        if (oldCell->Combatant() == owner) {
            // Emptied before the cell is told, so that whatever reads the owner's cell during that
            // call already finds none.
            gridCell = {};
            oldCell->SetCombatant({}, /*isSizeCombatant=*/false);
        } else {
            // Someone else holds the old cell, so its combatant entry stays and only that
            // combatant's highlight is brought back.
            RestoreOthersHighlight(oldCell);
        }
    }
    gridCell = value;
    // An empty value just takes the owner off the grid: the battle spot stays where it was and the
    // formation is not told.
    if (!value) {
        return;
    }
    value->SetCombatant(owner, /*isSizeCombatant=*/false);
    // The size cells are claimed before highlighting, since HighlightCells covers whatever
    // sizeGridCells contains at that moment.
    AddSizeCells();
    HighlightCells(CellHighlightOf(owner));
    if (selecting) {
        owner->Actions()->SelectingGridHighlight(true);
    }
    MoveBattleSpotTo(owner, value);
    TellFormation(owner);
}

// Does nothing for a missing cell, a cell without a combatant or one the owner holds itself.
void CombatantGrid::RestoreOthersHighlight(GridCell cell) {
    const auto other = cell ? cell->Combatant() : Ref<Combatant>{};
    if (other && other != owner) {
        BattleGridHelper::Highlight(cell, CellHighlightOf(other));
    }
}

// Steps the owner along a move, during which it may share a cell with another combatant. Unlike in
// SetCell, a missing cell changes nothing here, and this method itself touches no highlights.
void CombatantGrid::SetMoveCell(GridCell cell) {
    if (!cell) {
        return;
    }
    if (gridCell) {
        const auto oldCell = gridCell;
        // A guest never became the cell's combatant, so only its guest entry is withdrawn and the
        // combatant standing there keeps the cell.
        if (oldCell->IsGuest(owner)) {
            oldCell->RemoveGuest(owner);
            RemoveSizeCells();
        } else if (oldCell->Combatant() == owner) {
            oldCell->SetCombatant({}, /*isSizeCombatant=*/false);
        }
        gridCell = {};
    }
    if (!cell->Combatant()) {
        cell->SetCombatant(owner, /*isSizeCombatant=*/false);
        return;
    }
    // The cell is taken: its combatant remains, and the owner is entered as a guest. gridCell is
    // set before AddSizeCells and TellFormation, because the size cells are worked out from it.
    gridCell = cell;
    cell->AddGuest(owner);
    AddSizeCells();
    MoveBattleSpotTo(owner, cell);
    TellFormation(owner);
}

void CombatantGrid::SetCellMarkedForAI(GridCell value) {
    if (value == cellMarkedForAI) {
        return;
    }
    // The old cell's mark is cleared only while it still names the owner; if another combatant has
    // marked that cell since, its mark must survive.
    if (cellMarkedForAI && cellMarkedForAI->MarkedForAI() == owner) {
        const auto oldMark = cellMarkedForAI;
        cellMarkedForAI = {};
        oldMark->SetMarkedForAI({});
    }
    cellMarkedForAI = value;
    if (value) {
        value->SetMarkedForAI(owner);
    }
}

bool CombatantGrid::CanMove() {
    return !WhyCannotMove();
}

// Returns the first reason that applies, or nullptr when the owner may move, which is what CanMove
// tests. A new condition added here therefore takes effect in both methods.
const char* CombatantGrid::WhyCannotMove() {
    if (!gridCell) {
        return "it stands on no cell";
    }
    // The maximum tells two cases apart: with a maximum of 0 the combatant could never move, while
    // a maximum of 4 with nothing left means the range is spent.
    if (owner->Battle()->GridMoveRange() <= 0) {
        return owner->Battle()->GridMoveRangeMax() <= 0
                   ? "its move range is 0 (the move command's moveRange, or its own gridMoveRange)"
                   : "it has used its move range";
    }
    const auto effects = owner->Status()->Effects();
    if (effects->BlockAllActions()) {
        return "an effect blocks its actions";
    }
    if (effects->StopMovement()) {
        return "an effect stops its movement";
    }
    if (owner->Battle()->GridMoveState() != GridMoveState::Available) {
        return "it has moved already";
    }
    return nullptr;
}

// Size cells and guest cells.

bool CombatantGrid::UsesCellSize() {
    return owner->Setting() && owner->Setting()->useGridCellSize && owner->Setting()->gridCellSize;
}

// Call this only after UsesCellSize has returned true, since neither the setting nor the area is
// checked here.
Ref<GridCellAreaSettings> CombatantGrid::SizeArea() {
    return owner->Setting()->gridCellSize;
}

void CombatantGrid::AddSizeCells() {
    if (!UsesCellSize() || !gridCell) {
        return;
    }
    SizeArea()->GetCells(owner, gridCell, -1, {}, /*allowSquareDiagonal=*/true, sizeGridCells);
    // The main cell is tracked in gridCell alone; left in this list, it would be counted twice by
    // CellCount and OwnCells and be re-entered below as a size cell.
    sizeGridCells.Remove(gridCell);
    for (const auto& cell : sizeGridCells) {
        // A free cell is claimed outright, while one held by another combatant only receives the
        // owner as a guest. RemoveSizeCells makes the same distinction to undo it.
        if (!cell->Combatant() || cell->Combatant() == owner) {
            cell->SetCombatant(owner, /*isSizeCombatant=*/true);
        } else {
            cell->AddGuest(owner);
        }
    }
}

void CombatantGrid::RemoveSizeCells() {
    if (!UsesCellSize()) {
        return;
    }
    for (const auto& cell : sizeGridCells) {
        // Whether the owner is the cell's combatant now decides how it leaves: as combatant from
        // cells it holds, as guest from the others.
        if (cell->Combatant() == owner) {
            cell->SetCombatant({}, /*isSizeCombatant=*/true);
        } else {
            cell->RemoveGuest(owner);
        }
    }
    sizeGridCells.Clear();
}

// Needed when the owner turns, because an area in local space covers other cells after a rotation;
// for other areas nothing is done.
void CombatantGrid::UpdateSizeCells() {
    if (InLocalSpace() && gridCell) {
        const auto cell = gridCell;
        cell->SetCombatant({}, /*isSizeCombatant=*/false);
        // Without this, SetCell would see an unchanged cell and return before working out the size
        // cells again.
        gridCell = {};
        SetCell(cell);
    }
}

bool CombatantGrid::InLocalSpace() {
    return UsesCellSize() && SizeArea()->InLocalSpace();
}

void CombatantGrid::AddGuestCell(GridCell cell) {
    // The list is checked first, so adding a cell twice enters the owner as a guest only once.
    if (cell && !guestGridCells.Contains(cell)) {
        guestGridCells.Add(cell);
        cell->AddGuest(owner);
    }
}

void CombatantGrid::RemoveGuestCell(GridCell cell) {
    // Only a cell that was in the list gives up its guest, so guest entries made by AddSizeCells
    // or SetMoveCell are not withdrawn from here.
    if (guestGridCells.Remove(cell)) {
        cell->RemoveGuest(owner);
    }
}

// Highlights.

List<GridCell> CombatantGrid::OwnCells() const {
    // The main cell comes first, followed by the size cells, in the same order that GetCell counts
    // them. The list is built anew on each call, so a caller can go through it while the owner's
    // cells change.
    List<GridCell> cells;
    if (gridCell) {
        cells.Add(gridCell);
    }
    cells.AddRange(sizeGridCells);
    return cells;
}

void CombatantGrid::HighlightCells(GridHighlightType type) {
    BattleGridHelper::Highlight(OwnCells(), type);
}

void CombatantGrid::StopHighlightCells(GridHighlightType type) {
    BattleGridHelper::StopHighlight(OwnCells(), type);
}

// Works out the cells the owner would cover at another place and direction without claiming them.
// The cell must be set, which both callers check.
List<GridCell> CombatantGrid::PreviewCells(GridCell cell, int direction) {
    List<GridCell> cells;
    if (UsesCellSize()) {
        SizeArea()->GetCells(owner, cell, direction, {}, /*allowSquareDiagonal=*/true, cells);
    }
    // The area may leave out its origin, and without cell sizes the list is still empty, so the
    // cell itself is added if it is missing.
    if (!cells.Contains(cell)) {
        cells.Add(cell);
    }
    return cells;
}

void CombatantGrid::HighlightCells(GridCell cell, int direction, GridHighlightType type) {
    if (cell) {
        BattleGridHelper::Highlight(PreviewCells(cell, direction), type);
    }
}

// Pass the same cell and direction as for HighlightCells, since the cells to clear are worked out
// again and not remembered.
void CombatantGrid::StopHighlightCells(GridCell cell, int direction, GridHighlightType type) {
    if (cell) {
        BattleGridHelper::StopHighlight(PreviewCells(cell, direction), type);
    }
}

// Distances.

bool CombatantGrid::CheckDistance(Ref<Combatant> other, bool blockDiagonalDistance1, int value, int value2,
                                  ValueCheckType type, GridCellOriginCheck check) {
    // With either combatant off the grid there is no distance to compare, so the answer is false
    // whatever the check type.
    if (!other || !gridCell || !other->Grid()->Cell()) {
        return false;
    }
    for (const auto& cell : other->Grid()->OwnCells()) {
        if (CheckDistance(cell, blockDiagonalDistance1, value, value2, type, check)) {
            return true;
        }
    }
    return false;
}

bool CombatantGrid::CheckDistance(GridCell other, bool blockDiagonalDistance1, int value, int value2,
                                  ValueCheckType type, GridCellOriginCheck check) {
    if (!other || !gridCell) {
        return false;
    }
    // One own cell that passes both the distance test and the optional check is enough; the two
    // must hold for the same cell.
    for (const auto& cell : OwnCells()) {
        if (ValueHelper::CheckValue(Distance(cell, other, blockDiagonalDistance1), value, value2, type) &&
            (check.IsEmpty() || check(owner, cell, other))) {
            return true;
        }
    }
    return false;
}

// Measures between the two main cells alone, so large combatants count as if they stood on a
// single cell.
bool CombatantGrid::InRangeNoCellSize(Ref<Combatant> other, bool blockDiagonalDistance1, int minDistance,
                                      int maxDistance, GridCellOriginCheck check) {
    if (!other || !gridCell || !other->Grid()->Cell()) {
        return false;
    }
    const auto otherCell = other->Grid()->Cell();
    const int distance = Distance(gridCell, otherCell, blockDiagonalDistance1);
    return distance >= minDistance && distance <= maxDistance && (check.IsEmpty() || check(owner, gridCell, otherCell));
}

bool CombatantGrid::InRange(Ref<Combatant> other, bool blockDiagonalDistance1, int minDistance, int maxDistance,
                            GridCellOriginCheck check) {
    if (!other || !gridCell || !other->Grid()->Cell()) {
        return false;
    }
    // The minimum is tested for one target cell at a time, so a target with one cell too close is
    // still in range through another cell that fits.
    for (const auto& cell : other->Grid()->OwnCells()) {
        if (InRange(cell, blockDiagonalDistance1, minDistance, maxDistance, check)) {
            return true;
        }
    }
    return false;
}

bool CombatantGrid::InRange(GridCell other, bool blockDiagonalDistance1, int minDistance, int maxDistance,
                            GridCellOriginCheck check) {
    if (!other || !gridCell) {
        return false;
    }
    const auto cells = OwnCells();
    // Every own cell must keep the minimum, but one within the maximum is enough. With own cells 1
    // and 3 steps from the target, a range of 2 to 3 fails because of the first, while 1 to 2
    // passes.
    if (minDistance > 0) {
        for (const auto& cell : cells) {
            if (Distance(cell, other, blockDiagonalDistance1) < minDistance) {
                return false;
            }
        }
    }
    for (const auto& cell : cells) {
        if (Distance(cell, other, blockDiagonalDistance1) <= maxDistance &&
            (check.IsEmpty() || check(owner, cell, other))) {
            return true;
        }
    }
    return false;
}

int CombatantGrid::GetLowestDistance(Ref<Combatant> other, bool blockDiagonalDistance1) {
    // Without a cell on either side the largest integer is returned, so such a combatant sorts
    // behind any that can be reached.
    if (!other || !gridCell || !other->Grid()->Cell()) {
        return kMaxInt;
    }
    int lowest = kMaxInt;
    for (const auto& cell : other->Grid()->OwnCells()) {
        lowest = std::min(lowest, GetLowestDistance(cell, blockDiagonalDistance1));
    }
    return lowest;
}

int CombatantGrid::GetLowestDistance(GridCell other, bool blockDiagonalDistance1) {
    if (!other || !gridCell) {
        return kMaxInt;
    }
    int lowest = kMaxInt;
    for (const auto& cell : OwnCells()) {
        lowest = std::min(lowest, Distance(cell, other, blockDiagonalDistance1));
    }
    return lowest;
}

// Takes the widest gap over all pairs of cells: if the owner's cells lie 2 and 3 steps from one
// target cell and 4 and 5 from another, the result is 5. Missing cells give kMaxInt, not the 0 the
// search starts from.
int CombatantGrid::GetFarthestDistance(Ref<Combatant> other, bool blockDiagonalDistance1) {
    if (!other || !gridCell || !other->Grid()->Cell()) {
        return kMaxInt;
    }
    int farthest = 0;
    for (const auto& cell : other->Grid()->OwnCells()) {
        farthest = std::max(farthest, GetFarthestDistance(cell, blockDiagonalDistance1));
    }
    return farthest;
}

int CombatantGrid::GetFarthestDistance(GridCell other, bool blockDiagonalDistance1) {
    if (!other || !gridCell) {
        return kMaxInt;
    }
    int farthest = 0;
    for (const auto& cell : OwnCells()) {
        farthest = std::max(farthest, Distance(cell, other, blockDiagonalDistance1));
    }
    return farthest;
}

int CombatantGrid::GetAverageDistance(Ref<Combatant> other, bool blockDiagonalDistance1) {
    if (!other || !gridCell || !other->Grid()->Cell()) {
        return 0;
    }
    const auto otherGrid = other->Grid();
    int sum = GetAverageDistance(otherGrid->Cell(), blockDiagonalDistance1);
    if (otherGrid->sizeGridCells.IsEmpty()) {
        return sum;
    }
    for (const auto& cell : otherGrid->sizeGridCells) {
        sum += GetAverageDistance(cell, blockDiagonalDistance1);
    }
    return Divide(sum, otherGrid->sizeGridCells.Count());
}

int CombatantGrid::GetAverageDistance(GridCell other, bool blockDiagonalDistance1) {
    if (!other || !gridCell) {
        return 0;
    }
    int sum = Distance(gridCell, other, blockDiagonalDistance1);
    if (sizeGridCells.IsEmpty()) {
        return sum;
    }
    for (const auto& cell : sizeGridCells) {
        sum += Distance(cell, other, blockDiagonalDistance1);
    }
    return Divide(sum, sizeGridCells.Count());
}

// True as soon as one pair of cells, one from each combatant, lies diagonally on a square grid.
bool CombatantGrid::CheckDiagonal(Ref<Combatant> other) {
    if (!other || !gridCell || !other->Grid()->Cell()) {
        return false;
    }
    for (const auto& cell : other->Grid()->OwnCells()) {
        if (CheckDiagonal(cell)) {
            return true;
        }
    }
    return false;
}

bool CombatantGrid::CheckDiagonal(GridCell other) {
    if (!other || !gridCell) {
        return false;
    }
    for (const auto& cell : OwnCells()) {
        if (CubeCoord::IsSquareDiagonal(cell->CubeCoord(), other->CubeCoord())) {
            return true;
        }
    }
    return false;
}

// Cells and placement tests.

int CombatantGrid::CellCount() const {
    return gridCell ? 1 + sizeGridCells.Count() : 0;
}

GridCell CombatantGrid::GetCell(int index) const {
    // Index 0 is the main cell and size cells start at 1. With 3 size cells CellCount is 4,
    // GetCell(3) reads sizeGridCells[2] and GetCell(4) returns none.
    if (index <= 0) {
        return gridCell;
    }
    return index - 1 < sizeGridCells.Count() ? sizeGridCells[index - 1] : GridCell{};
}

bool CombatantGrid::PlaceOnCheck(GridCell cell) {
    if (cell->IsBlocked()) {
        return false;
    }
    // With moveToOwnCells a large combatant may shift onto cells it already covers; otherwise its
    // own body would be in the way. A blocked cell was refused above even when the owner holds it.
    return cell->IsEmpty() || (BattleGridHelper::MoveCommand()->moveToOwnCells && cell->Combatant() == owner);
}

bool CombatantGrid::CanPlaceOn(GridCell cell, int direction) {
    if (!cell || !PlaceOnCheck(cell)) {
        return false;
    }
    // The same test is applied to the other cells of the area, so a single taken or blocked one
    // rules out the whole placement.
    return !UsesCellSize() || SizeArea()->CheckSizeCells(owner, cell, direction, QARN_BIND(this, PlaceOnCheck));
}

bool CombatantGrid::CanRotateTo(int direction) {
    // An area that doesn't turn with the combatant covers the same cells in each direction, so
    // turning needs no room, not even a cell to stand on.
    if (!InLocalSpace()) {
        return true;
    }
    return gridCell && SizeArea()->CheckSizeCells(owner, gridCell, direction, QARN_BIND(this, PlaceOnCheck));
}

bool CombatantGrid::CanMoveTo(GridCell cell, bool checkSize, int direction) {
    // The current main cell is no destination, though the owner's size cells can be one when
    // moveToOwnCells is set.
    if (!cell || cell == gridCell) {
        return false;
    }
    if (!cell->IsEmpty() && !(BattleGridHelper::MoveCommand()->moveToOwnCells && cell->Combatant() == owner)) {
        return false;
    }
    // Without checkSize only the destination's occupant has been looked at; the IsBlocked test and
    // the size cells come in through CanPlaceOn.
    return !checkSize || CanPlaceOn(cell, direction);
}

bool CombatantGrid::IsOnCell(GridCell cell) {
    return cell && (cell == gridCell || sizeGridCells.Contains(cell));
}

// Tests the cells the owner would cover if it stood on that cell, and all of them must pass. The
// overload below instead asks whether one of the cells it covers now passes.
bool CombatantGrid::CheckCells(GridCell cell, int direction, GridCellCheck check) {
    if (!cell || (!check.IsEmpty() && !check(cell))) {
        return false;
    }
    return !UsesCellSize() || SizeArea()->CheckSizeCells(owner, cell, direction, check);
}

bool CombatantGrid::CheckCells(GridCellOriginCheck check, GridCell cell) {
    if (!gridCell) {
        return false;
    }
    for (const auto& own : OwnCells()) {
        if (check.IsEmpty() || check(owner, own, cell)) {
            return true;
        }
    }
    return false;
}

bool CombatantGrid::IsOnCellType(const List<int>& cellTypeIDs) {
    if (!gridCell) {
        return false;
    }
    for (const auto& cell : OwnCells()) {
        if (BattleGridHelper::IsCellType(cell, cellTypeIDs)) {
            return true;
        }
    }
    return false;
}

// The stored cell.

void StoredCell::Store(Ref<Combatant> combatant) {
    isStored = true;
    const auto cell = combatant->Grid()->Cell();
    coord = cell ? cell->CubeCoord().ToVector3() : Vector3{};
    direction = BattleGridHelper::GetCombatantDirection(combatant, /*allowSquareDiagonal=*/true);
}

void StoredCell::Restore(Ref<Combatant> combatant) {
    const auto grid = Qarn::Battle()->Grid();
    if (!isStored || !grid) {
        return;
    }
    const auto cell = grid->GetCell(CubeCoord::FromVector3(coord));
    // The cell may have been taken or blocked since it was stored; the combatant is then left as
    // it is, and so is the stored state.
    if (!cell || !cell->IsEmpty() || cell->IsBlocked()) {
        return;
    }
    const float angle = BattleGridHelper::DirectionToAngle(direction, /*allowSquareDiagonal=*/true);
    const Vector3 position = cell->GetTransform()->Position();
    // A combatant without an object in the scene is spawned at the cell, an existing one is moved
    // there. SetCell follows last, once the object is in place, and brings occupancy, highlights
    // and formation up to date.
    if (!combatant->Object()->WorldObject()) {
        combatant->Object()->SpawnAccess(position, /*setRotation=*/true, angle, /*setScale=*/false, {});
    } else {
        combatant->Object()->PlaceAtAccess(position, /*setRotation=*/true, angle, /*setScale=*/false, {});
    }
    combatant->Grid()->SetCell(cell);
}

void StoredCell::Clear() {
    isStored = false;
    coord = {};
    direction = 0;
}

Ref<DataObject> StoredCell::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("isStored", isStored);
    data->Set("coord", ArrayHelper::ToArray(coord));
    data->Set("direction", direction);
    return data;
}

void StoredCell::LoadGame(Ref<DataObject> data) {
    // Without data the current values are kept. The keys below must match those in SaveGame, where
    // the coordinate is written as an array of numbers.
    if (!data) {
        return;
    }
    data->Get("isStored", isStored);
    data->Get("direction", direction);
    List<float> values;
    data->Get("coord", values);
    coord = ArrayHelper::GetVector3(values);
}

// Sorters.

int CombatantGridDistanceSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    const bool xOnCell = x && x->Grid()->Cell();
    const bool yOnCell = y && y->Grid()->Cell();
    int result = 0;
    if (!xOnCell || !yOnCell) {
        // Combatants on a cell come before those without one, but the inversion at the end applies
        // here too and puts them last.
        result = xOnCell == yOnCell ? 0 : xOnCell ? -1 : 1;
    } else if (ignoreSizeCells) {
        // If the user stands on no cell, all combatants tie. The branch below ends the same way,
        // because GetLowestDistance then gives kMaxInt for both.
        const auto origin = user->Grid()->Cell();
        result = origin ? CompareValues(Distance(origin, x->Grid()->Cell(), blockDiagonalDistance1),
                                        Distance(origin, y->Grid()->Cell(), blockDiagonalDistance1))
                        : 0;
    } else {
        result = CompareValues(user->Grid()->GetLowestDistance(x, blockDiagonalDistance1),
                               user->Grid()->GetLowestDistance(y, blockDiagonalDistance1));
    }
    return inverse ? -result : result;
}

GridDistanceSorter::GridDistanceSorter(GridCell origin, bool inverse) : GridDistanceSorter(origin, {}, inverse) {}

GridDistanceSorter::GridDistanceSorter(GridCell origin, GridCell other, bool inverse)
    : origin(origin), other(other), inverse(inverse) {
    const auto settings = BattleGridHelper::GridSettings();
    // Where a diagonal step counts as one, side and diagonal neighbours tie at a distance of 1, so
    // Compare needs a further round to separate them.
    checkNonDiagonal1 = settings && settings->IsSquare() && settings->squareDiagonalDistanceOne;
}

int GridDistanceSorter::Compare(GridCell x, GridCell y) const {
    // Cells come before none either way.
    if (!x || !y) {
        // Returned directly, past the inversion, which would otherwise move missing cells to the
        // front.
        return !x == !y ? 0 : x ? -1 : 1;
    }
    int result = 0;
    {
        const auto compareFrom = [&](GridCell from, bool blockDiagonal) {
            return CompareValues(Distance(from, x, blockDiagonal), Distance(from, y, blockDiagonal));
        };
        result = compareFrom(origin, false);
        // The second cell only breaks ties: of two cells 3 steps from the origin, the one nearer
        // to it comes first. The origin itself must be set, as its coordinate is read without a
        // check.
        if (result == 0 && other) {
            result = compareFrom(other, false);
        }
        if (result == 0 && checkNonDiagonal1) {
            // Cells still level are compared once more with the diagonal distance of one blocked,
            // again from the origin first and then from the second cell.
            result = compareFrom(origin, true);
            if (result == 0 && other) {
                result = compareFrom(other, true);
            }
        }
    }
    return inverse ? -result : result;
}

}  // namespace QarnFramework
