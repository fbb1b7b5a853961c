/*
 * Keeps the cells of a battle grid row by row in cellRow and answers which cell lies at a
 * coordinate, which usable cell is nearest, and which cells take or bring along combatants.
 * Coordinate queries go through cellLookup, which CreateLookup builds from the rows together with
 * the corners that ReachFrom measures against. Init prepares a battle: it builds the lookup, joins
 * the deployment combatants and works out the neighbours if need be. Changes are only marked and
 * then announced by OnFrame, while hidden highlights are pushed to the cells and to one line
 * drawer per highlight type.
 */
#include "framework/battle/grid/battle_grid_component.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/grid_deployment_cell.h"
#include "framework/battle/grid/line_grid_highlight.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(BattleGridCellRow, BaseData) {
    QARN_STORED(cell);
    QARN_MEANS(cell, "The row's cells, from the first column to the last.");
}

QARN_CLASS(BattleGridComponent, Component) {
    QARN_STORED(rows, columns, positionAnchor, generateKeepOldCells, useSlope);
    QARN_STORED_WITH(cellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_STORED_WITH(emptyCellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(useBlockedType, blockedTypeSlope);
    QARN_STORED_WITH(blockedCellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(rayLayerMask, raySourceOffset, rayDistance, rayHitOffset, useBlockedLayerMask, blockedLayerMask,
                useEmptyLayerMask, emptyLayerMask, sphereCastSize, showEditorGrid, showEditorModels,
                showEditorUnselected, autoShowGrid, cellRow, connectionsInitialized, noBlockedConnections);
    QARN_HOLDS(gridChangedHandler, cellLookup, deploymentCells, lineHighlight);
    QARN_MEANS(rows, "Generation only, which nothing in play runs: how many rows of cells are made.");
    QARN_MEANS(columns, "Generation only, which nothing in play runs: how many cells each row gets.");
    QARN_MEANS(positionAnchor,
               "Generation only, which nothing in play runs: which point of the grid's area stands at the grid "
               "object's place.");
    QARN_MEANS(
        useSlope,
        "Generation only, which nothing in play runs: each cell is tilted to lie flat on the ground its ray hit.");
    QARN_MEANS(cellTypeID,
               "Generation only, which nothing in play runs: the cell type given where a cell's ray meets the ground.");
    QARN_MEANS(emptyCellTypeID,
               "Generation only, which nothing in play runs: the cell type given where a cell's ray meets nothing, or "
               "with `useEmptyLayerMask` first meets an empty layer.");
    QARN_MEANS(useBlockedType,
               "Generation only, which nothing in play runs: a cell on ground steeper than `blockedTypeSlope`, or with "
               "`useBlockedLayerMask` under a blocking layer, gets `blockedCellTypeID`.");
    QARN_MEANS(blockedTypeSlope,
               "Generation only, which nothing in play runs: with `useBlockedType`, the steepest ground in degrees "
               "that is not blocked.");
    QARN_MEANS(blockedCellTypeID,
               "Generation only, which nothing in play runs: with `useBlockedType`, the cell type of a blocked cell.");
    QARN_MEANS(rayLayerMask,
               "Generation only, which nothing in play runs: the layers that a cell's ray down to the ground can hit.");
    QARN_MEANS(raySourceOffset,
               "Generation only, which nothing in play runs: where each cell's ray starts, from the cell's place in "
               "the grid.");
    QARN_MEANS(rayDistance, "Generation only, which nothing in play runs: how far a cell's ray reaches.");
    QARN_MEANS(rayHitOffset,
               "Generation only, which nothing in play runs: where the cell is placed from the point its ray hit.");
    QARN_MEANS(useBlockedLayerMask,
               "Generation only, which nothing in play runs: with `useBlockedType`, something of `blockedLayerMask` "
               "above the ground blocks the cell.");
    QARN_MEANS(
        blockedLayerMask,
        "Generation only, which nothing in play runs: with `useBlockedLayerMask`, the layers that block a cell.");
    QARN_MEANS(useEmptyLayerMask,
               "Generation only, which nothing in play runs: something of `emptyLayerMask` above the ground makes the "
               "cell empty.");
    QARN_MEANS(
        emptyLayerMask,
        "Generation only, which nothing in play runs: with `useEmptyLayerMask`, the layers that make a cell empty.");
    QARN_MEANS(sphereCastSize,
               "Generation only, which nothing in play runs: the blocked and empty layers are looked for with a sphere "
               "this share of a cell wide.");
    QARN_MEANS(generateKeepOldCells, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(showEditorGrid, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(showEditorModels, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(showEditorUnselected, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(autoShowGrid, "The cells' models are shown from the grid's first frame.");
    QARN_MEANS(cellRow, "The grid's cells, row by row: what a battle on this grid uses.");
    QARN_MEANS(connectionsInitialized,
               "Whether the cells' neighbours are already worked out; when off, they are as "
               "the grid starts a battle.");
    QARN_MEANS(noBlockedConnections,
               "A blocked cell has no neighbours and is no cell's neighbour, so paths never "
               "lead through it.");
}

void BattleGridComponent::OnFirstFrame() {
    CreateLookup();
    if (autoShowGrid) {
        ShowGridModels();
    }
}

void BattleGridComponent::OnFrame() {
    // Marks set between two frames collapse into one call: three calls of MarkFireChanged raise
    // gridChangedHandler once.
    if (markFireChanged) {
        FireGridChanged();
    }
}

void BattleGridComponent::FireGridChanged() {
    // The mark is cleared before the handler runs, so a listener that marks the grid again gets
    // another round on a later frame; clearing it afterwards would swallow that mark.
    markFireChanged = false;
    gridChangedHandler();
}

void BattleGridComponent::Init() {
    CreateLookup();
    if (const auto arena = Qarn::Battle()->BattleArena()) {
        JoinDeploymentCombatants(arena->battleType);
    }
    // The flag is a stored field, so a grid that comes with it on keeps the neighbours it has, and
    // a second battle on the same grid does not work them out again.
    if (!connectionsInitialized) {
        InitConnections();
    }
}

void BattleGridComponent::BattleEnd() {
    for (auto cell : AllCells()) {
        cell->ClearTemporaryCellEvents();
    }
}

// Finding cells

void BattleGridComponent::CreateLookup() {
    // An existing lookup is kept as it is, so later changes to cellRow show up in it only after
    // ClearLookup and a new call here.
    if (cellLookup) {
        return;
    }
    cellLookup.emplace();
    for (auto cell : AllCells()) {
        const CubeCoord coord = cell->CubeCoord();
        // The first cell seeds both corners. Old or default values could stretch the box to where
        // no cell lies: cells at x 4 and 7 must give 4 to 7, not 0 to 7.
        if (cellLookup->IsEmpty()) {
            lowestCoord = highestCoord = coord;
        }
        // Each axis is widened by itself, so a corner need not be a cell: (2, -1, -1) and (0, 3,
        // -3) give lowest (0, -1, -3) and highest (2, 3, -1).
        lowestCoord = {std::min(lowestCoord.x, coord.x), std::min(lowestCoord.y, coord.y),
                       std::min(lowestCoord.z, coord.z)};
        highestCoord = {std::max(highestCoord.x, coord.x), std::max(highestCoord.y, coord.y),
                        std::max(highestCoord.z, coord.z)};
        cellLookup->Set(coord, cell);
    }
}

void BattleGridComponent::ClearLookup() {
    cellLookup.reset();
}

// The result is a fresh list of references, so a caller may destroy cells while walking it.
// Disabled cells are included, holes are not.
List<Ref<BattleGridCellComponent>> BattleGridComponent::AllCells() {
    List<Ref<BattleGridCellComponent>> list;
    GetCells(list, {});
    return list;
}

// The lookup is not built on demand here, so a call before CreateLookup finds nothing even where a
// cell exists.
Ref<BattleGridCellComponent> BattleGridComponent::GetCell(CubeCoord coord) {
    return cellLookup ? cellLookup->GetOr(coord) : Ref<BattleGridCellComponent>();
}

CubeCoord BattleGridComponent::ReachFrom(CubeCoord place) const {
    // An empty lookup has no seeded corners and counts as none. A real reach is at least 0, so -1
    // cannot be mistaken for one.
    if (!cellLookup || cellLookup->IsEmpty()) {
        return {-1, -1, -1};
    }
    // The farther end of the axis decides: with cells from 0 to 9, place 2 gives max(7, 2) = 7,
    // and place 12, outside the grid, gives max(-3, 12) = 12.
    const auto reach = [](int at, int lowest, int highest) { return std::max(highest - at, at - lowest); };
    return {reach(place.x, lowestCoord.x, highestCoord.x), reach(place.y, lowestCoord.y, highestCoord.y),
            reach(place.z, lowestCoord.z, highestCoord.z)};
}

Ref<BattleGridCellComponent> BattleGridComponent::GetCell(int row, int column) {
    // The order matters: the index is checked before the row is read, and the row must exist
    // before its length is asked. Rows may differ in length, so column is held against this row's
    // own count. A hole passes the test and comes back as an empty reference.
    if (row < 0 || column < 0 || row >= cellRow.Count() || !cellRow[row] || column >= cellRow[row]->cell.Count()) {
        return {};
    }
    return cellRow[row]->cell[column];
}

// Matches are appended, and what the list held before stays. An empty check takes every present
// cell; a given one is never called with a missing cell.
void BattleGridComponent::GetCells(List<Ref<BattleGridCellComponent>>& list, GridCellCheck check) {
    for (auto cells : cellRow) {
        if (!cells) {
            continue;
        }
        for (auto cell : cells->cell) {
            if (cell && (check.IsEmpty() || check(cell))) {
                list.Add(cell);
            }
        }
    }
}

// A direct call works the neighbours out again whatever connectionsInitialized says; Init and
// RemoveBlockedConnections look at the flag first.
void BattleGridComponent::InitConnections() {
    CreateLookup();
    const bool square = Qarn::BattleSystem()->gridSettings->IsSquare();
    for (auto cell : AllCells()) {
        if (square) {
            cell->InitConnectionsSquare();
        } else {
            cell->InitConnectionsHexagonal();
        }
    }
    connectionsInitialized = true;
}

void BattleGridComponent::RemoveBlockedConnections() {
    CreateLookup();
    if (!connectionsInitialized) {
        InitConnections();
    }
    for (auto cell : AllCells()) {
        cell->RemoveBlockedConnections();
    }
}

// The nearest cells

bool BattleGridComponent::IsUsable(Ref<BattleGridCellComponent> cell) const {
    // A cell can be present and still out of play, when the component is disabled or its object or
    // a parent is inactive. The nearest-cell searches and JoinDeploymentCombatants pass over such
    // cells, whereas GetCell and AllCells hand them out.
    return cell && cell->IsEnabled() && cell->Object() && cell->Object()->IsActiveInHierarchy();
}

Ref<BattleGridCellComponent> BattleGridComponent::NearestInWindow(Vector3 position, float maxDistance,
                                                                  GridCellCheck check, int fromRow, int toRow,
                                                                  int fromColumn, int toColumn) {
    Ref<BattleGridCellComponent> best;
    float bestDistance = Math::kInfinity;
    // Both ends of the window are inclusive and cut to what exists, so callers may pass a start
    // below 0 or the largest int as the end; r stops at the row count and cannot overflow.
    for (int r = std::max(fromRow, 0); r <= toRow && r < cellRow.Count(); r++) {
        if (!cellRow[r]) {
            continue;
        }
        const auto& cells = cellRow[r]->cell;
        for (int c = std::max(fromColumn, 0); c <= toColumn && c < cells.Count(); c++) {
            auto cell = cells[c];
            if (!IsUsable(cell) || (!check.IsEmpty() && !check(cell))) {
                continue;
            }
            const float distance = Vector3::Distance(position, cell->GetTransform()->Position());
            // A cell exactly at maxDistance still counts. The strict comparison with bestDistance
            // lets the first of two equally near cells win, which is the one in the lower row,
            // then the lower column.
            if (distance <= maxDistance && distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Tries a window around a rough guess before walking the whole grid. cellRow must not be empty,
// because its first row is read straight away; GetNearestCell and GetNearestFreeCell test that
// before they call.
Ref<BattleGridCellComponent> BattleGridComponent::NearestCell(Vector3 position, float maxDistance,
                                                              GridCellCheck check) {
    const int rowCount = cellRow.Count();
    const int columnCount = cellRow[0] ? cellRow[0]->cell.Count() : 0;
    int row = -1;
    int column = -1;
    // Half the grid less one: 10 rows give 10 / 2 - 1 = 4, and 3 rows give 0.
    int rowStep = rowCount / 2 - 1;
    int columnStep = columnCount / 2 - 1;
    BattleGridHelper::GetRoughArea(this, position, 0, 0, rowCount, columnCount, row, column, rowStep, columnStep);
    Ref<BattleGridCellComponent> best;
    if (row >= 1 && column >= 1) {
        // The window reaches a full step back and one less ahead: row 5 with a step of 2 covers
        // rows 3 to 6. A cell found here is the answer, without a comparison with cells outside
        // the window.
        best = NearestInWindow(position, maxDistance, check, row - rowStep, row + rowStep - 1, column - columnStep,
                               column + columnStep - 1);
    }
    // The window may have been skipped or may hold only cells that were turned down, so an empty
    // result is given only after the whole grid was tried.
    if (!best) {
        best = NearestInWindow(position, maxDistance, check, 0, std::numeric_limits<int>::max(), 0,
                               std::numeric_limits<int>::max());
    }
    return best;
}

Ref<BattleGridCellComponent> BattleGridComponent::GetNearestCell(Vector3 position, float maxDistance,
                                                                 GridCellCheck check) {
    return cellRow.IsEmpty() ? Ref<BattleGridCellComponent>() : NearestCell(position, maxDistance, check);
}

// Falls back from the combatant's own object to its battle spot and then to the grid object, so a
// search has a starting point even for a combatant with no object in the scene.
Vector3 BattleGridComponent::CombatantPosition(Ref<Combatant> combatant) {
    if (auto object = combatant->WorldObject()) {
        return object->GetTransform()->Position();
    }
    if (auto spot = combatant->Object()->BattleSpot()) {
        return spot->GetTransform()->Position();
    }
    return GetTransform()->Position();
}

Ref<BattleGridCellComponent> BattleGridComponent::GetNearestFreeCell(Ref<Combatant> combatant) {
    if (!combatant || cellRow.IsEmpty()) {
        return {};
    }
    // Blocked and occupied are separate tests, and a free cell is neither. NearestInWindow has
    // already passed over missing and unusable cells, so the cell can be used directly.
    GridCellCheck free =
        Bind(this, [](Ref<BattleGridCellComponent> cell) { return !cell->IsBlocked() && cell->IsEmpty(); });
    return NearestCell(CombatantPosition(combatant), Math::kInfinity, free);
}

Ref<BattleGridCellComponent> BattleGridComponent::NearestDeploymentCell(Ref<Combatant> combatant, Vector3 position,
                                                                        int memberIndex, bool checkMemberIndex) {
    Ref<BattleGridCellComponent> best;
    float bestDistance = Math::kInfinity;
    // The optional is read without a test, so FindDeploymentCells must have run before, as it has
    // in GetNearestDeploymentCell.
    for (auto cell : *deploymentCells) {
        if (!IsUsable(cell) || !cell->CanDeploy(combatant) ||
            (checkMemberIndex && cell->Deployment()->preferredMemberIndex != memberIndex)) {
            continue;
        }
        const float distance = Vector3::Distance(position, cell->GetTransform()->Position());
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

Ref<BattleGridCellComponent> BattleGridComponent::GetNearestDeploymentCell(Ref<Combatant> combatant,
                                                                           bool checkMemberIndex) {
    if (!combatant || cellRow.IsEmpty()) {
        return {};
    }
    FindDeploymentCells();
    const auto position = CombatantPosition(combatant);
    int memberIndex = -1;
    if (checkMemberIndex) {
        const auto group = combatant->Group();
        // Without a group the index is -1, and the strict pass then matches only cells whose
        // preferredMemberIndex is -1.
        memberIndex = group ? group->GetBattleMemberIndex(combatant) : -1;
        // Preference beats distance: for member 2, a cell preferring 2 at distance 9 wins over one
        // preferring 0 at distance 3. The nearer one is taken only if no usable cell for member 2
        // lets the combatant deploy.
        if (auto cell = NearestDeploymentCell(combatant, position, memberIndex, /*checkMemberIndex=*/true)) {
            return cell;
        }
    }
    return NearestDeploymentCell(combatant, position, memberIndex, /*checkMemberIndex=*/false);
}

// Deployment

void BattleGridComponent::FindDeploymentCells() {
    // The optional tells a built list from an unbuilt one, so a grid without deployment cells is
    // not searched again either.
    if (deploymentCells) {
        return;
    }
    deploymentCells.emplace();
    GetCells(*deploymentCells, Bind(this, [](Ref<BattleGridCellComponent> cell) { return cell->IsDeployment(); }));
}

void BattleGridComponent::JoinDeploymentCombatants(BattleSystemType battleType) {
    FindDeploymentCells();
    for (auto cell : *deploymentCells) {
        if (!IsUsable(cell) || cell->Deployment()->type != GridDeploymentType::Combatant) {
            continue;
        }
        if (auto combatant = cell->Deployment()->GetDeploymentCombatant(battleType, cell)) {
            // The cell is given its combatant before Join runs, so whatever the join sets off
            // comes after the placing. A deployment that yields no combatant leaves its cell
            // alone.
            cell->SetCombatant(combatant, /*isSizeCombatant=*/false);
            Qarn::Battle()->Join(combatant);
        }
    }
}

// Models

void BattleGridComponent::ShowGridModels() {
    for (auto cell : AllCells()) {
        cell->ShowModel();
    }
}

void BattleGridComponent::HideGridModels() {
    for (auto cell : AllCells()) {
        cell->HideModel();
    }
}

void BattleGridComponent::RemoveGridModels() {
    for (auto cell : AllCells()) {
        cell->DestroyModel();
    }
}

void BattleGridComponent::RemoveGrid() {
    for (auto cell : AllCells()) {
        EngineWrapper::Destroy(cell->Object());
    }
    // The rows and the lookup are dropped together, so that neither way of finding a cell hands
    // out a destroyed one.
    cellRow = {};
    ClearLookup();
}

// Highlights

void BattleGridComponent::SetHighlightsHiddenByUI(bool value) {
    if (value == highlightsHiddenByUI) {
        return;
    }
    highlightsHiddenByUI = value;
    UpdateHighlightHideState();
}

// Cells receive the two reasons for hiding separately, whereas a line gets one answer from
// LineHiddenNow, which is not given highlightsHiddenByUI. Nothing here watches the highlight
// settings, so this has to be called again when they change.
void BattleGridComponent::UpdateHighlightHideState() {
    const auto settings = Qarn::BattleSystem()->gridHighlights;
    const bool hiddenBySystem = settings->HideGridHighlights();
    for (auto cell : AllCells()) {
        cell->HideHighlights(highlightsHiddenByUI, hiddenBySystem);
    }
    for (auto [type, line] : lineHighlight) {
        line->SetHidden(LineHiddenNow(type));
    }
}

bool BattleGridComponent::LineHiddenNow(GridHighlightType type) {
    const auto settings = Qarn::BattleSystem()->gridHighlights;
    return settings->HideGridHighlights() || settings->IsHidden(type);
}

// One drawer is kept per type and shared by all cells highlighted with it. The settings count only
// when the drawer is made; a later call with other settings gets the existing drawer.
Ref<RuntimeLineGridHighlight> BattleGridComponent::LineHighlightOf(GridHighlightType type,
                                                                   Ref<LineGridHighlight> settings) {
    auto line = lineHighlight.GetOr(type);
    if (!line) {
        line = Make<RuntimeLineGridHighlight>(settings, type);
        // A kind that starts drawing while highlights are hidden draws hidden too.
        line->SetHidden(LineHiddenNow(type));
        lineHighlight.Set(type, line);
    }
    return line;
}

Ref<RuntimeLineGridHighlight> BattleGridComponent::GetLineHighlight(GridHighlightType type) const {
    return lineHighlight.GetOr(type);
}

void BattleGridComponent::LineHighlight(GridHighlightType type, Ref<LineGridHighlight> settings,
                                        Ref<BattleGridCellComponent> cell) {
    LineHighlightOf(type, settings)->Highlight(cell);
}

void BattleGridComponent::LineHighlight(GridHighlightType type, Ref<LineGridHighlight> settings,
                                        const List<Ref<BattleGridCellComponent>>& cells) {
    LineHighlightOf(type, settings)->Highlight(cells);
}

void BattleGridComponent::StopLineHighlight(GridHighlightType type, Ref<LineGridHighlight>,
                                            Ref<BattleGridCellComponent> cell) {
    // Stopping never creates a drawer, since a type that has not drawn has nothing to stop. The
    // type alone finds the drawer, so the settings argument plays no part.
    if (auto line = lineHighlight.GetOr(type)) {
        line->StopHighlight(cell);
    }
}

void BattleGridComponent::StopLineHighlight(GridHighlightType type, Ref<LineGridHighlight>,
                                            const List<Ref<BattleGridCellComponent>>& cells) {
    if (auto line = lineHighlight.GetOr(type)) {
        line->StopHighlight(cells);
    }
}

}  // namespace QarnFramework
