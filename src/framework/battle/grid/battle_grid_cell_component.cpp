/*
 * Keeps the state of one grid cell: its resolved type, its neighbours, its occupants and its
 * models. The type is resolved on first use and cached, and blocking and deployment come either
 * from the cell's own fields or from that type. Occupancy is recorded on both sides, here and in
 * the combatant's `Grid()`, so the setters change the cell's field first and then tell the
 * combatant. A call that comes back with the same value then finds nothing to do. Changes of
 * occupant, guest or mark are reported to the parent grid.
 */
#include "framework/battle/grid/battle_grid_cell_component.h"

#include "engine/runtime/application.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_deployment_cell.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/qarn.h"
#include "framework/values/variables/object_variables.h"

namespace QarnFramework {

QARN_CLASS(BattleGridCellComponent, Component) {
    QARN_STORED(parentGrid, connections, row, column);
    QARN_STORED_WITH(cellTypeID, Id(QarnDataType::BattleGridCellType));
    QARN_STORED(ownDeployment, deployment, setSpawnRotation, spawnRotation, ownBlockedSettings, blocked, passable,
                blockDiagonalMove, serialize_cellEvent, modelInstance);
    QARN_MEANS(parentGrid,
               "The battle grid the cell belongs to, which finds its neighbours and is told when it changes.");
    QARN_MEANS(connections,
               "The neighbouring cells, one for each direction of the grid's shape, that grid moves, ranges and "
               "areas step through; worked out as the grid starts a battle unless its `connectionsInitialized` is "
               "on.");
    QARN_MEANS(row,
               "The cell's row in its grid; with `column` it gives the cell's place for neighbours and distances.");
    QARN_MEANS(column,
               "The cell's column in its grid; with `row` it gives the cell's place for neighbours and distances.");
    QARN_MEANS(cellTypeID,
               "The cell type whose model, blocking, deployment, costs, variables and events the cell uses; a random "
               "type draws one the first time the cell is used.");
    QARN_MEANS(ownDeployment, "The cell uses its own `deployment`; off, its cell type's.");
    QARN_MEANS(deployment,
               "With `ownDeployment`, or when the cell type is missing, who may be placed on the cell as a battle "
               "starts.");
    QARN_MEANS(setSpawnRotation,
               "A combatant that a battle's start event places on the cell turns to the cell's own turn plus "
               "`spawnRotation`; off, it keeps its turn.");
    QARN_MEANS(spawnRotation,
               "With `setSpawnRotation`, the degrees added to the cell's own turn around the up axis for a combatant "
               "placed on it.");
    QARN_MEANS(ownBlockedSettings,
               "The cell's own `blocked`, `passable` and `blockDiagonalMove` hold; off, its cell type's.");
    QARN_MEANS(blocked, "With `ownBlockedSettings`, no one can stand on the cell.");
    QARN_MEANS(passable, "With `ownBlockedSettings` and `blocked`, grid moves may still pass through the cell.");
    QARN_MEANS(blockDiagonalMove,
               "With `ownBlockedSettings` and `blocked`, a diagonal move may not cut past the cell's corner.");
    QARN_MEANS(serialize_cellEvent,
               "The cell's own cell events as a data file, written when the scene is stored; as it loads they are "
               "read back and run besides the cell type's.");
    QARN_MEANS(modelInstance,
               "The object that shows the cell's model, kept with the scene; without one, the cell makes it from its "
               "type when the grid first shows its cells, and the grid hides it with them.");
    // `cellEvent` is listed here and not among the stored fields because it travels through
    // `serialize_cellEvent`, which `OnBeforeStore` writes and `OnLoaded` reads.
    QARN_HOLDS(cellEvent, cellTypeSettings, temporaryCellEvents, combatant, markedForCombatant, markedForAI,
               guestCombatants, highlight);
}

namespace {

Ref<BattleGridHighlightSettings> CellHighlightSettings() {
    return Qarn::BattleSystem()->gridHighlights;
}

bool MarkedCellHighlightEnabled() {
    return CellHighlightSettings()->IsEnabled(GridHighlightType::MarkedCell);
}

}  // namespace

// Must run before the first `CubeCoord()` call, since that result is cached and a later change of
// row or column does not renew it.
void BattleGridCellComponent::Init(Ref<BattleGridComponent> grid, int newRow, int newColumn) {
    parentGrid = grid;
    row = newRow;
    column = newColumn;
}

void BattleGridCellComponent::OnFirstFrame() {
    // Resolves the type if nothing has asked for it yet, so a random draw or a position offset can
    // happen in this call.
    const auto settings = Settings();
    if (settings && settings->useObjectVariables && settings->objectVariables) {
        settings->objectVariables->AddComponent(Object());
    }
}

// The scene keeps the cell events in a data file of their own.

void BattleGridCellComponent::OnBeforeStore() {
    List<Ref<DataObject>> events;
    for (auto event : cellEvent) {
        // Empty entries are dropped, so the list can come back shorter than it was stored.
        if (event) {
            events.Add(event->GetData());
        }
    }
    auto data = Make<DataObject>();
    // The key has to match the one `OnLoaded` reads, or the events are not found again.
    data->Set("cellEvents", events);
    serialize_cellEvent = data->GetDataFile("cellEvents", /*encrypt=*/false);
}

void BattleGridCellComponent::OnLoaded() {
    // Starting from an empty list keeps a second load from adding the same events twice.
    cellEvent = {};
    if (serialize_cellEvent) {
        List<Ref<DataObject>> events;
        if (serialize_cellEvent->ToDataObject()->Get("cellEvents", events)) {
            for (auto data : events) {
                auto event = Make<GridCellEvent>();
                event->SetData(data);
                cellEvent.Add(event);
            }
        }
    }
    // From here on `cellEvent` is the only copy; the next store builds a new data file from it.
    serialize_cellEvent = {};
}

// The cell's type

Ref<BattleGridCellType> BattleGridCellComponent::CellType() {
    // `resolvingType` stops a nested call from starting a second resolve; such a call gets the
    // still empty reference. Before `Qarn` is initialized nothing is cached, and an empty result
    // is not kept either, so a later call tries again.
    if (resolvingType || !Qarn::Initialized() || cellTypeSettings) {
        return cellTypeSettings;
    }
    resolvingType = true;
    cellTypeSettings = ResolveCellType();
    resolvingType = false;
    return cellTypeSettings;
}

Ref<BattleGridCellType> BattleGridCellComponent::ResolveCellType() {
    // Undoes an earlier offset before anything else, so that resolving again after `ClearSettings`
    // does not shift the cell twice. A cell at x 5 that was moved to 7 goes back to 5 first, and
    // the new offset is worked out from there.
    if (isPositionOffset) {
        GetTransform()->SetPosition(originalPosition);
        isPositionOffset = false;
    }
    const auto entry = Qarn::BattleGridCellTypes()->Get(cellTypeID);
    // Outside play the entry itself is returned: no random type is drawn and the cell is not
    // moved.
    if (!Engine::Application::IsPlaying() || !entry) {
        return entry;
    }
    auto resolved = entry->GetCellType();
    const auto single = resolved ? resolved->singleCellType : Ref<BattleGridCellTypeSingle>();
    if (single && single->usePositionOffset) {
        const auto transform = GetTransform();
        // Saved before the move, because the next resolve returns the cell to this position.
        originalPosition = transform->Position();
        isPositionOffset = true;
        transform->SetPosition(single->localPosition->GetOffsetPosition(transform, single->positionOffset));
    }
    return resolved;
}

// Empty when the cell has no type or the type has no single settings, so callers test the result
// before use.
Ref<BattleGridCellTypeSingle> BattleGridCellComponent::Settings() {
    const auto type = CellType();
    return type ? type->singleCellType : Ref<BattleGridCellTypeSingle>();
}

// Drops only the cached type. A position offset stays in place until the next resolve undoes it,
// and a random type may then draw differently.
void BattleGridCellComponent::ClearSettings() {
    cellTypeSettings = {};
}

QarnFramework::CubeCoord BattleGridCellComponent::CubeCoord() {
    if (!cubeCoord) {
        cubeCoord = CubeCoord::FromOffset(row, column);
    }
    return *cubeCoord;
}

// The sum is not wrapped, so a turn of 350 with a `spawnRotation` of 20 gives 370.
// `setSpawnRotation` is not looked at here; the caller has to test it.
float BattleGridCellComponent::SpawnRotation() {
    return GetTransform()->EulerAngles().y + spawnRotation;
}

// Blocked and passable

namespace {

// The defaults describe a cell with neither own settings nor a type: it is open, so the other two
// values have no effect.
struct CellBlockRules {
    bool blocked = false;
    bool passable = false;
    bool blockDiagonalMove = true;
};

// The three values come from one source as a set; own settings are never mixed with those of the
// type.
CellBlockRules BlockRulesOf(BattleGridCellComponent& cell) {
    if (cell.ownBlockedSettings) {
        return {cell.blocked, cell.passable, cell.blockDiagonalMove};
    }
    if (const auto settings = cell.Settings()) {
        return {settings->blocked, settings->passable, settings->blockDiagonalMove};
    }
    return {};
}

}  // namespace

bool BattleGridCellComponent::IsBlocked() {
    return BlockRulesOf(*this).blocked;
}

bool BattleGridCellComponent::IsPassable() {
    const auto rules = BlockRulesOf(*this);
    // `passable` matters only on a blocked cell. An open cell with `passable` off can still be
    // passed, while a blocked one with it off cannot.
    return !rules.blocked || rules.passable;
}

bool BattleGridCellComponent::BlockDiagonalMove() {
    const auto rules = BlockRulesOf(*this);
    // An open cell never hinders a diagonal move, even though `blockDiagonalMove` is on by
    // default.
    return rules.blocked && rules.blockDiagonalMove;
}

// Neighbours

void BattleGridCellComponent::InitConnectionsSquare() {
    BuildConnections(BattleGridHelper::SquareDirectionsDiagonal());
}

void BattleGridCellComponent::InitConnectionsHexagonal() {
    BuildConnections(BattleGridHelper::HexagonalDirections());
}

// Slot `i` belongs to `directions[i]`, and a direction without a usable neighbour keeps an empty
// slot. Code that walks `connections` must therefore test each entry.
void BattleGridCellComponent::BuildConnections(const List<QarnFramework::CubeCoord>& directions) {
    parentGrid->CreateLookup();
    connections = {};
    // Sized before the early return, so that a blocked cell also ends up with one empty slot per
    // direction.
    connections.Resize(directions.Count());
    const bool noBlocked = parentGrid->noBlockedConnections;
    if (noBlocked && IsBlocked()) {
        return;
    }
    const auto coord = CubeCoord();
    for (int i = 0; i < directions.Count(); i++) {
        auto neighbour = parentGrid->GetCell(coord + directions[i]);
        if (neighbour && !(noBlocked && neighbour->IsBlocked())) {
            connections[i] = neighbour;
        }
    }
}

// Clears slots instead of removing them, which keeps the index tied to its direction. It only
// takes links away: once a cell is open again, its connections have to be built anew.
void BattleGridCellComponent::RemoveBlockedConnections() {
    if (connections.IsEmpty()) {
        return;
    }
    const bool blockedSelf = IsBlocked();
    for (int i = 0; i < connections.Count(); i++) {
        if (blockedSelf || (connections[i] && connections[i]->IsBlocked())) {
            connections[i] = {};
        }
    }
}

// Deployment

Ref<GridDeploymentCell> BattleGridCellComponent::Deployment() {
    if (ownDeployment) {
        return deployment;
    }
    // The cell's own deployment also serves as the fallback when no type settings can be found.
    const auto settings = Settings();
    return settings ? settings->deployment : deployment;
}

bool BattleGridCellComponent::IsDeployment() {
    const auto settings = Deployment();
    return settings && settings->type != GridDeploymentType::None;
}

// An occupant rules out deployment, whether it stands here or merely covers the cell with its
// size. Guests and marks are not tested here.
bool BattleGridCellComponent::CanDeploy(Ref<QarnFramework::Combatant> candidate) {
    if (!candidate || IsBlocked() || combatant) {
        return false;
    }
    const auto settings = Deployment();
    return settings && settings->CanDeploy(candidate) && candidate->Grid()->CanPlaceOn(this, -1);
}

// Who stands here

void BattleGridCellComponent::MarkGridChanged() {
    // A cell that has not been given a grid yet can still be changed; there is just no one to
    // tell.
    if (parentGrid) {
        parentGrid->MarkFireChanged();
    }
}

void BattleGridCellComponent::StopMarkedCellHighlight() {
    if (MarkedCellHighlightEnabled()) {
        BattleGridHelper::StopHighlight(Ref<BattleGridCellComponent>(this), GridHighlightType::MarkedCell);
    }
}

// Needs a valid occupant; the callers test for one first.
void BattleGridCellComponent::StopCellHighlight(Ref<QarnFramework::Combatant> occupant) {
    occupant->Grid()->StopHighlightCells(CellHighlightSettings()->GetCombatantCellHighlight(occupant));
}

void BattleGridCellComponent::SetCombatant(Ref<QarnFramework::Combatant> value, bool sizeCombatant) {
    // Both the combatant and its role must match. The same combatant changing from main occupant
    // to covering one still goes through.
    if (value == combatant && sizeCombatant == isSizeCombatant) {
        return;
    }
    // Only a main occupant that still regards this as its cell is told to leave; one that already
    // has another cell keeps it. The field is emptied before the call, so the cell no longer names
    // that combatant if the call leads back here.
    if (combatant && !isSizeCombatant && combatant->Grid()->Cell() == this) {
        auto previous = combatant;
        combatant = {};
        previous->Grid()->SetCell({});
    }
    // A big combatant that covers this cell keeps covering it when another takes it, and stays on it as a guest, as
    // it would had the other stood here first.
    auto coveringBefore = combatant && isSizeCombatant && value && value != combatant ? combatant : nullptr;
    combatant = value;
    isSizeCombatant = sizeCombatant;
    // Any change of occupant, even to none, ends the AI's claim and the path reservation on this
    // cell.
    SetMarkedForAI({});
    if (markedForCombatant) {
        markedForCombatant = {};
        StopMarkedCellHighlight();
    }
    // A guest that becomes the occupant must leave the guest list, or it would be counted in both
    // roles.
    RemoveGuest(value);
    // If big combatant A covers the cell and B moves in, `combatant` becomes B and the guest list
    // gains A. A's main cell is not touched.
    if (coveringBefore) {
        AddGuest(coveringBefore);
    }
    // A covering combatant has its main cell elsewhere, and setting this one would overwrite it.
    if (value && !sizeCombatant) {
        value->Grid()->SetCell(this);
    }
    MarkGridChanged();
}

void BattleGridCellComponent::SetMarkedForAI(Ref<QarnFramework::Combatant> value) {
    if (value == markedForAI) {
        return;
    }
    // The old claim is cleared on the cell before the combatant hears of it, so a returning call
    // with an empty value stops at the test above.
    if (markedForAI && markedForAI->Grid()->CellMarkedForAI() == this) {
        auto previous = markedForAI;
        markedForAI = {};
        previous->Grid()->SetCellMarkedForAI({});
    }
    markedForAI = value;
    if (value) {
        value->Grid()->SetCellMarkedForAI(this);
    }
    MarkGridChanged();
}

// Unlike the AI's claim, this mark is kept only on the cell and the combatant is not told. The
// highlight follows the mark, but the grid is notified even when that highlight is disabled.
void BattleGridCellComponent::SetMarkedForCombatant(Ref<QarnFramework::Combatant> value) {
    if (value == markedForCombatant) {
        return;
    }
    markedForCombatant = value;
    MarkGridChanged();
    if (!MarkedCellHighlightEnabled()) {
        return;
    }
    if (value) {
        BattleGridHelper::Highlight(Ref<BattleGridCellComponent>(this), GridHighlightType::MarkedCell);
    } else {
        BattleGridHelper::StopHighlight(Ref<BattleGridCellComponent>(this), GridHighlightType::MarkedCell);
    }
}

bool BattleGridCellComponent::IsGuest(Ref<QarnFramework::Combatant> guest) {
    return guestCombatants && guestCombatants->Contains(guest);
}

void BattleGridCellComponent::AddGuest(Ref<QarnFramework::Combatant> guest) {
    if (!guestCombatants) {
        guestCombatants.emplace();
    }
    // A combatant is listed as guest at most once, and an empty reference is ignored.
    if (!guest || guestCombatants->Contains(guest)) {
        return;
    }
    // Listed before the combatant is told, so a nested `AddGuest` for the same one ends at the
    // test above.
    guestCombatants->Add(guest);
    guest->Grid()->AddGuestCell(this);
    MarkGridChanged();
}

void BattleGridCellComponent::RemoveGuest(Ref<QarnFramework::Combatant> guest) {
    if (!guest || !IsGuest(guest)) {
        return;
    }
    // Taken off the list first for the same reason: a nested `RemoveGuest` then finds no guest to
    // remove.
    guestCombatants->Remove(guest);
    guest->Grid()->RemoveGuestCell(this);
    MarkGridChanged();
}

bool BattleGridCellComponent::HasGuests() {
    // The list stays in place after the last guest leaves, so its existence alone does not mean
    // there are guests.
    return guestCombatants && !guestCombatants->IsEmpty();
}

bool BattleGridCellComponent::IsEmpty() {
    return !combatant && !markedForCombatant && !HasGuests();
}

// An empty check accepts everyone. Because `list` is extended and not reset, calling this for
// several cells yields a big combatant that covers them only once.
void BattleGridCellComponent::GetCombatants(List<Ref<QarnFramework::Combatant>>& list, CheckCombatant check) {
    auto consider = [&](Ref<QarnFramework::Combatant> candidate) {
        if (candidate && !list.Contains(candidate) && (check.IsEmpty() || check(candidate))) {
            list.Add(candidate);
        }
    };
    consider(combatant);
    if (guestCombatants) {
        for (auto guest : *guestCombatants) {
            consider(guest);
        }
    }
}

bool BattleGridCellComponent::CheckOccupants(CheckCombatant check) {
    // Here an empty check means no match, the opposite of `GetCombatants`.
    if (check.IsEmpty()) {
        return false;
    }
    // The check must cope with an empty reference, which lets callers ask about a vacant cell.
    if (check(combatant)) {
        return true;
    }
    if (guestCombatants) {
        for (auto guest : *guestCombatants) {
            if (check(guest)) {
                return true;
            }
        }
    }
    return false;
}

// Does nothing unless both cells are open. Either one may be vacant, in which case the swap is a
// plain move.
void BattleGridCellComponent::SwapCombatants(Ref<BattleGridCellComponent> other, bool placeAtCell) {
    if (IsBlocked() || !other || other->IsBlocked()) {
        return;
    }
    auto mine = combatant;
    auto theirs = other->combatant;
    if (mine) {
        StopCellHighlight(mine);
    }
    // Emptied directly, so `SetCombatant` sees no previous occupant: it neither takes the cell
    // from `mine` nor turns a covering combatant into a guest. Both combatants arrive as main
    // occupants.
    combatant = {};
    SetCombatant(theirs, /*isSizeCombatant=*/false);
    other->combatant = {};
    other->SetCombatant(mine, /*isSizeCombatant=*/false);
    if (!placeAtCell) {
        return;
    }
    auto place = [](Ref<QarnFramework::Combatant> occupant, Ref<BattleGridCellComponent> cell) {
        // A combatant without a world object changes cells in the records only.
        if (occupant && occupant->WorldObject()) {
            occupant->WorldObject()->GetTransform()->SetPosition(cell->GetTransform()->Position());
        }
    };
    place(theirs, this);
    place(mine, other);
}

// The roles are tested one after the other and not as alternatives, since one combatant can hold a
// mark and be occupant or guest at the same time.
void BattleGridCellComponent::RemoveCombatant(Ref<QarnFramework::Combatant> leaving) {
    if (!leaving) {
        return;
    }
    if (leaving == combatant) {
        // Stopped while the combatant's grid still has this cell, before `SetCell` takes it away.
        StopCellHighlight(leaving);
        combatant = {};
        // A combatant that only covers this cell keeps its main cell.
        if (!isSizeCombatant) {
            leaving->Grid()->SetCell({});
        }
    }
    if (leaving == markedForCombatant) {
        markedForCombatant = {};
        StopMarkedCellHighlight();
    }
    RemoveGuest(leaving);
    MarkGridChanged();
}

// Models

Ref<WorldObject> BattleGridCellComponent::HighlightModelInstance() {
    return highlight.GetOr(currentHighlight);
}

void BattleGridCellComponent::SetHighlightModelInstance(Ref<WorldObject> value) {
    highlight.Set(currentHighlight, value);
}

// Creates the model at most once; an instance kept with the scene is used as it is.
void BattleGridCellComponent::ShowModel() {
    if (modelInstance) {
        return;
    }
    if (const auto settings = Settings()) {
        modelInstance = settings->CreateModelInstance(this);
    }
}

// Only deactivates the objects, so the instances and the highlight entries stay available.
void BattleGridCellComponent::HideModel() {
    if (modelInstance) {
        modelInstance->SetActive(false);
    }
    for (auto [type, model] : highlight) {
        if (model) {
            model->SetActive(false);
        }
    }
}

void BattleGridCellComponent::DestroyModel() {
    if (modelInstance) {
        EngineWrapper::Destroy(modelInstance);
        // Clearing the reference lets `ShowModel` create a new instance later.
        modelInstance = {};
    }
    for (auto [type, model] : highlight) {
        if (model) {
            EngineWrapper::Destroy(model);
        }
    }
    // Emptied after the loop, so the map does not change while it is being walked.
    highlight = {};
}

}  // namespace QarnFramework
