/*
 * Runs the placing of combatants on grid cells as a loop driven by callbacks. `Start` sorts the
 * group into combatants that must be placed, may be placed or already stand on a cell, then
 * `StartCombatantSelection` picks one of them. From there control passes through an optional
 * accept dialogue to the cell selection, which `Tick` drives until a cell is accepted, and on
 * through an optional choice of facing to `PlaceSelectedCombatant`, which starts the next round.
 * `End` closes the run and tells the caller whether it was finished. The steps share
 * `selectedCombatant`, the combatant lists and the grid settings' selected cell.
 */
#include "framework/battle/grid/commands/grid_combatant_placement_settings.h"

#include "engine/scene/transform.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/journal/bestiary/bestiary_choice.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(GridCombatantPlacementInfo, BaseData) {
    QARN_STORED(isAcceptDialogue, showDuringSelection, showDuringPlacement, showDuringOrientation, info);
    QARN_MEANS(isAcceptDialogue, "The box asks to accept the combatant; the first such box is the question.");
    QARN_MEANS(showDuringSelection, "The box shows while the combatant is picked.");
    QARN_MEANS(showDuringPlacement, "The box shows while its cell is chosen.");
    QARN_MEANS(showDuringOrientation, "The box shows while its facing is chosen.");
    QARN_MEANS(info, "The box's settings.");
}

QARN_CLASS(GridCombatantPlacementSettings, GridAcceptCommand) {
    QARN_STORED(selectBattleGroup, useWholeGroup, showSelection, combatantSorter, rememberCell, placeOnSelection,
                allowCancelCell, examineCell, examineCellCombatant, selectOrientation, allowCancelOrientation,
                combatantInfoDisplay);
    QARN_STORED_WITH(combatantSelectionID, Id(QarnDataType::CombatantSelection));
    // `Start` sets these anew, except `availableCells`, which `StartCellSelection` refills for
    // each combatant. `End` empties them with the same exception.
    QARN_HOLDS(originalBattleGroup, selectedCombatant, forcePlaceCombatants, availableCombatants, placedCombatants,
               notify, availableCells);
    QARN_MEANS(selectBattleGroup, "Placing chooses who fights: the combatants placed become the battle group.");
    QARN_MEANS(useWholeGroup,
               "With `selectBattleGroup`, every member of the group may be placed, not only the battle group and its "
               "reserve.");
    QARN_MEANS(showSelection,
               "The combatant to place is picked from a list by the combatant selection `combatantSelectionID`.");
    QARN_MEANS(combatantSelectionID, "The combatant selection of `showSelection`.");
    QARN_MEANS(combatantSorter, "How the combatants to place are ordered.");
    QARN_MEANS(rememberCell, "The cell selection starts at the cell selected before.");
    QARN_MEANS(placeOnSelection, "The combatant stands on each selected cell at once, before it is accepted.");
    QARN_MEANS(allowCancelCell, "With `showSelection`, the cell selection can be cancelled back to the list.");
    QARN_MEANS(examineCell, "The selected cell is examined as it is selected.");
    QARN_MEANS(examineCellCombatant, "The combatant on the selected cell is examined as it is selected.");
    QARN_MEANS(selectOrientation, "After a cell, the combatant chooses which way it faces.");
    QARN_MEANS(allowCancelOrientation, "The choice of facing can be cancelled back to the cell.");
    QARN_MEANS(combatantInfoDisplay, "Boxes that tell of the combatant being placed.");
}

namespace {

Ref<BattleGridSettings> PlacementGridSettings() {
    return Qarn::BattleSystem()->gridSettings;
}

Ref<Group> PlacementGroup() {
    return Qarn::Game()->ActiveGroup();
}

float SizeChange(Ref<Combatant> combatant) {
    return combatant->Setting()->battleGroupSizeChange;
}

}  // namespace

// The information boxes.

void GridCombatantPlacementInfo::Show(Ref<Combatant> combatant) {
    if (!combatant) {
        Close();
        return;
    }
    info->Show(combatant, /*asAcceptDialogue=*/false, /*cancellable=*/false, {}, {});
}

// Without a combatant the box closes and `callback` isn't called, so a caller that waits for an
// answer has to pass a combatant.
void GridCombatantPlacementInfo::ShowAccept(Ref<Combatant> combatant, bool canCancel, NotifyBool callback) {
    if (!combatant) {
        Close();
        return;
    }
    info->Show(combatant, /*asAcceptDialogue=*/true, canCancel, callback, {});
}

void GridCombatantPlacementInfo::Close() {
    info->Close();
}

// `stage` points to one of the show flags, so the same loop serves the choice of the cell and the
// choice of the facing. Boxes whose flag is off are closed, which also clears away what an earlier
// stage left open.
void GridCombatantPlacementSettings::ShowCombatantInfo(bool GridCombatantPlacementInfo::*stage) {
    for (auto entry : combatantInfoDisplay) {
        if (entry.Get()->*stage) {
            entry->Show(selectedCombatant);
        } else {
            entry->Close();
        }
    }
}

// The selection list calls this with the combatant it is on. That one isn't `selectedCombatant`
// yet, which is why `ShowCombatantInfo` can't be used for this stage.
void GridCombatantPlacementSettings::SelectionChanged(Ref<Combatant> combatant) {
    for (auto entry : combatantInfoDisplay) {
        if (entry->showDuringSelection) {
            entry->Show(combatant);
        } else {
            entry->Close();
        }
    }
}

void GridCombatantPlacementSettings::CloseCombatantInfo() {
    for (auto entry : combatantInfoDisplay) {
        entry->Close();
    }
}

// The battle group size.

int GridCombatantPlacementSettings::MaxPlaced() {
    // The size depends on who is placed: `battleGroupSizeChanges` is the sum of the size changes
    // of `placedCombatants`, so the limit can move after each placement.
    return Qarn::Battle()->PlayerBattleGroupSizeWith(battleGroupSizeChanges);
}

// The combatant has to fit both the size as it is now and the size with its own change. With 3
// placed, a size of 4 now and 3 with this combatant, 3 < 4 holds but 3 < 3 doesn't, so it is
// refused. One that would raise a full group from 4 to 5 is refused too, because 4 < 4 already
// fails.
bool GridCombatantPlacementSettings::CanPlace(Ref<Combatant> combatant) {
    const int placed = placedCombatants.Count();
    return combatant && placed < MaxPlaced() &&
           placed < Qarn::Battle()->PlayerBattleGroupSizeWith(battleGroupSizeChanges + SizeChange(combatant));
}

bool GridCombatantPlacementSettings::CanPlaceAny() {
    return availableCombatants.Any([this](const Ref<Combatant>& combatant) { return CanPlace(combatant); });
}

Ref<Combatant> GridCombatantPlacementSettings::GetFirstCanPlace() {
    return availableCombatants.Find([this](const Ref<Combatant>& combatant) { return CanPlace(combatant); });
}

// Splits `list` by whether a combatant stands on a cell: those without one go to `target`, the
// others count as placed. Duplicates are dropped, so lists that overlap can be added one after the
// other. Null entries are skipped.
void GridCombatantPlacementSettings::AddNonPlacedCombatants(const List<Ref<Combatant>>& list,
                                                            List<Ref<Combatant>>& target) {
    for (auto combatant : list) {
        if (!combatant) {
            continue;
        }
        if (!combatant->Grid()->Cell()) {
            // Combatants that must be placed stay out of the other list, or they would be offered
            // a second time. This works only when the locked members are added before the rest.
            if (!target.Contains(combatant) && !(forcePlaceCombatants && forcePlaceCombatants->Contains(combatant))) {
                target.Add(combatant);
            }
        } else if (!placedCombatants.Contains(combatant)) {
            // The list and the sum of size changes have to grow together, here and in
            // `PlaceSelectedCombatant`, or `CanPlace` would count against a wrong size.
            placedCombatants.Add(combatant);
            battleGroupSizeChanges += SizeChange(combatant);
        }
    }
}

void GridCombatantPlacementSettings::SetBattleGroup(const List<Ref<Combatant>>& members) {
    Qarn::Access()->Group()->SetBattleGroup(PlacementGroup(), members, /*enterBattle=*/true);
}

// Starting.

void GridCombatantPlacementSettings::Start(NotifyBool onEnd, bool cancellable, bool reset, bool needsOne) {
    Qarn::InputKeys()->ResetInputAxes(true);
    // Clears what an earlier run may have left lit. It has to come before `selectedCombatant` and
    // the cell selection are reset, since `StopHighlights` needs both to find the selection
    // highlight.
    StopHighlights();
    CloseInfo();
    selectedCombatant = {};
    PlacementGridSettings()->ClearCellSelection();
    // Has to happen before a cell is selected, while the camera control still has its target from
    // before the placement.
    RememberCameraControlTarget();
    placedCombatants.Clear();
    battleGroupSizeChanges = 0;
    notify = onEnd;
    canCancel = cancellable;
    cancelReset = reset;
    needsOnePlaced = needsOne;

    auto group = PlacementGroup();
    // Kept before `SetBattleGroup` below replaces the battle group, so that `End` can restore it
    // after a cancel.
    originalBattleGroup = group->GetBattle();
    availableCombatants.Clear();
    forcePlaceCombatants.reset();
    List<Ref<Combatant>> candidates;
    if (selectBattleGroup) {
        if (group->HasLockedBattleMembers()) {
            // The locked battle members come first: `StartCombatantSelection` works through this
            // list before it offers anyone else.
            forcePlaceCombatants.emplace();
            AddNonPlacedCombatants(group->GetLockedBattle(), *forcePlaceCombatants);
        }
        if (useWholeGroup) {
            candidates = group->GetGroup();
        } else {
            // The battle members are added before the reserve, so they come first in
            // `availableCombatants` until the sorter orders it.
            AddNonPlacedCombatants(group->GetBattle(), availableCombatants);
            candidates = group->GetBattleReserve()->Items();
        }
    } else {
        candidates = group->GetBattle();
    }
    AddNonPlacedCombatants(candidates, availableCombatants);
    // From here on the battle group holds just the combatants that stand on the grid, and it grows
    // with each placement.
    if (selectBattleGroup) {
        SetBattleGroup(placedCombatants);
    }
    StartCombatantSelection();
}

// Counts the available combatants whether or not they still fit. A single one is offered only if
// the combatant selection doesn't accept it by itself.
bool GridCombatantPlacementSettings::SelectionOffersChoice() {
    return availableCombatants.Count() > 1 || !Qarn::CombatantSelections()->Get(combatantSelectionID)->autoAcceptOne;
}

// If a cancel doesn't reset the group and one combatant is needed, cancelling has to wait for the
// first placement: with 0 placed this is false, with 1 placed it is true. With `cancelReset` the
// number placed doesn't matter. Without `canCancel` the answer is always no.
bool GridCombatantPlacementSettings::MayCancelPlacement() {
    return canCancel && (cancelReset || !needsOnePlaced || !placedCombatants.IsEmpty());
}

// Begins each round, after `Start`, after a placement and after a step back. Forced combatants go
// first, then the list or the first combatant that fits. When nobody is left or fits, the
// placement ends as finished.
void GridCombatantPlacementSettings::StartCombatantSelection() {
    // Both flags belong to the combatant of one round. `combatantSpawned` left over from the round
    // before would let a cancel destroy a model that this round didn't spawn.
    combatantSpawned = false;
    isForcePlacement = false;
    if (forcePlaceCombatants && !forcePlaceCombatants->IsEmpty()) {
        isForcePlacement = true;
        CombatantSelected((*forcePlaceCombatants)[0]);
        return;
    }
    Ref<Combatant> taken;
    if (!availableCombatants.IsEmpty() && placedCombatants.Count() < MaxPlaced() && CanPlaceAny()) {
        // Sorts the list in place, so the order also decides whom `GetFirstCanPlace` takes when no
        // list is shown.
        combatantSorter->Sort(availableCombatants);
        if (showSelection && SelectionOffersChoice()) {
            auto selection = Qarn::CombatantSelections()->Get(combatantSelectionID);
            // The list gets `CanPlace` as its check, and `CombatantSelected` asks it once more for
            // the combatant that comes back.
            selection->ShowSelect(availableCombatants, QARN_BIND(this, CombatantSelected),
                                  QARN_BIND(this, SelectionChanged), QARN_BIND(this, CanPlace), MayCancelPlacement());
            return;
        }
        taken = GetFirstCanPlace();
    }
    if (taken) {
        CombatantSelected(taken);
    } else {
        End(true);
    }
}

// A null combatant, or one that doesn't fit the size, ends the whole placement as not finished.
// Otherwise the combatant becomes the one that all later steps work on.
void GridCombatantPlacementSettings::CombatantSelected(Ref<Combatant> combatant) {
    if (!combatant || !CanPlace(combatant)) {
        End(false);
        return;
    }
    selectedCombatant = combatant;
    Ref<GridCombatantPlacementInfo> acceptDialogue;
    // The first accept box is held back, to be opened below with its callback. Further accept
    // boxes only inform, and the others are closed, among them those that `SelectionChanged`
    // opened.
    for (auto entry : combatantInfoDisplay) {
        if (entry->isAcceptDialogue && !acceptDialogue) {
            acceptDialogue = entry;
        } else if (entry->isAcceptDialogue) {
            entry->Show(combatant);
        } else {
            entry->Close();
        }
    }
    if (!acceptDialogue) {
        StartCellSelection();
        return;
    }
    const bool cancellable = showSelection ? SelectionOffersChoice() : canCancel;
    acceptDialogue->ShowAccept(combatant, cancellable, QARN_BIND(this, CombatantSelected2));
}

void GridCombatantPlacementSettings::CombatantSelected2(bool accepted) {
    if (accepted) {
        StartCellSelection();
    } else {
        // Nothing has been placed or taken off a list yet, so the round can simply begin again.
        StartCombatantSelection();
    }
}

// Choosing a cell.

bool GridCombatantPlacementSettings::CanDeploy(Ref<BattleGridCellComponent> cell) {
    return cell && cell->CanDeploy(selectedCombatant);
}

// Gathers the cells this combatant can be deployed on and opens them for input. Without such a
// cell the placement ends as not finished. It runs again for each combatant and when the choice of
// facing is cancelled.
void GridCombatantPlacementSettings::StartCellSelection() {
    auto grid = PlacementGridSettings();
    grid->InitSelection(GridSelectionType::Placement, selectedCombatant);
    availableCells.Clear();
    Qarn::Battle()->Grid()->GetCells(availableCells, QARN_BIND(this, CanDeploy));
    if (availableCells.IsEmpty()) {
        grid->ClearCellSelection();
        End(false);
        return;
    }
    ShowInfoBox();
    canSelect = true;
    BattleGridHelper::Highlight(availableCells, GridHighlightType::Placement);
    Ref<BattleGridCellComponent> start;
    if (rememberCell) {
        start = grid->SelectedCell();
        // The selected cell is emptied first because `SelectCell` returns at once for the cell
        // that is already selected, which would leave it without highlight, cursor and model.
        grid->SetSelectedCell({});
    }
    // Passed as a hover, so the camera doesn't move for a cell the player hasn't chosen. If
    // `start` is empty, `Tick` looks for the nearest deployment cell.
    SelectCell(start, true);
    ShowCombatantInfo(&GridCombatantPlacementInfo::showDuringPlacement);
}

// A combatant that must be placed can't be cancelled. With `showSelection` a cancel leads back to
// the list, so it needs a list that offers a choice. Without it a cancel ends the placement, so
// the rules of `MayCancelPlacement` apply.
bool GridCombatantPlacementSettings::CanCancelCell() {
    if (isForcePlacement || !CancelPressed()) {
        return false;
    }
    return showSelection ? allowCancelCell && SelectionOffersChoice() : MayCancelPlacement();
}

void GridCombatantPlacementSettings::Tick() {
    // Input rests from the moment a cell is accepted until the question is declined or the next
    // cell selection starts.
    if (!canSelect) {
        return;
    }
    auto grid = PlacementGridSettings();
    // Cancelling is handled before the cell input and returns, so the same tick can't select or
    // accept a cell as well.
    if (CanCancelCell()) {
        CellSelection()->PlayCancelAudio();
        Qarn::InputKeys()->ResetInputAxes(true);
        // Before `ClearCellSelection`, because the highlight to stop is found through the selected
        // cell.
        StopHighlights();
        CloseInfo();
        grid->ClearCellSelection();
        // Only a model that was spawned in this round is destroyed. One that was in the scene
        // before is left there.
        if (combatantSpawned && selectedCombatant) {
            selectedCombatant->Object()->DestroyModelAccess();
        }
        if (showSelection) {
            StartCombatantSelection();
        } else {
            End(false);
        }
        return;
    }
    if (!grid->SelectedCell()) {
        SelectCell(Qarn::Battle()->Grid()->GetNearestDeploymentCell(selectedCombatant, false), true);
    }
    auto cell = grid->SelectedCell();
    // The cell selection reads the input and answers through the callbacks: `SelectCell` for a new
    // cell, `AcceptCell` for an accepted one, with `CheckAcceptCell` as the test.
    CellSelection()->SelectCell(cell, cell, QARN_BIND(this, SelectCell), QARN_BIND(this, AcceptCell),
                                QARN_BIND(this, CheckAcceptCell), {}, /*neighbourMode=*/false,
                                /*blockDiagonalDistance1=*/false);
}

void GridCombatantPlacementSettings::StopSelectionHighlight(Ref<BattleGridCellComponent> cell) {
    if (!cell || !selectedCombatant) {
        return;
    }
    auto highlights = Qarn::BattleSystem()->gridHighlights;
    // Which of the two was lit isn't stored, and `availableCells` may have changed since, so both
    // are stopped.
    for (auto type : {GridHighlightType::PlacementSelection, GridHighlightType::NoPlacementSelection}) {
        selectedCombatant->Grid()->StopHighlightCells(cell, -1, highlights->GetSelectionHighlight(type, cell));
    }
}

// Moves the selection to `cell` and brings highlight, camera, cursor, model and examination along.
// An empty cell deselects and gives the camera back. Selecting the same cell again does nothing.
void GridCombatantPlacementSettings::SelectCell(Ref<BattleGridCellComponent> cell, bool isHover) {
    auto grid = PlacementGridSettings();
    if (cell == grid->SelectedCell()) {
        return;
    }
    // The old highlight has to go before the new cell is set, as the grid settings hold only one
    // selected cell.
    StopSelectionHighlight(grid->SelectedCell());
    grid->SetSelectedCell(cell);
    if (cell) {
        CameraToCell(cell, isHover);
        const bool available = availableCells.Contains(cell);
        auto cursor = Qarn::Control()->Cursor();
        available ? cursor->ShowGridPlacementSelection() : cursor->ShowGridNoPlacementSelection();
        const auto type = available ? GridHighlightType::PlacementSelection : GridHighlightType::NoPlacementSelection;
        auto highlights = Qarn::BattleSystem()->gridHighlights;
        if (highlights->IsEnabled(type) && selectedCombatant) {
            selectedCombatant->Grid()->HighlightCells(cell, -1, highlights->GetSelectionHighlight(type, cell));
        }
        if (placeOnSelection) {
            // Moves just the model. The combatant's own cell is set in `UseSelectedCell`, once the
            // cell is accepted.
            PlaceOnSelection();
        }
    } else {
        ResetCameraControlTarget();
    }
    if (examineCell || examineCellCombatant) {
        // Runs for an empty cell too, so the examination also hears of a deselection.
        grid->examine->ExternalExamine(grid->SelectedCell(), examineCell, examineCellCombatant);
    }
}

bool GridCombatantPlacementSettings::CheckAcceptCell(Ref<BattleGridCellComponent> cell) {
    // `availableCells` dates from the start of this cell selection, so the cell itself is asked
    // again.
    return cell && availableCells.Contains(cell) && cell->CanDeploy(selectedCombatant);
}

// A cell outside `availableCells` is selected but not accepted, and the selection goes on. For an
// available one the input stops and the question follows, if there is one.
void GridCombatantPlacementSettings::AcceptCell(Ref<BattleGridCellComponent> cell) {
    auto grid = PlacementGridSettings();
    if (!cell || !availableCells.Contains(cell)) {
        SelectCell(cell, true);
        return;
    }
    CloseInfo();
    canSelect = false;
    if (cell != grid->SelectedCell()) {
        // `UseSelectedCell` reads the cell from the grid settings, so the accepted cell has to be
        // the selected one before it runs.
        SelectCell(cell, true);
    }
    if (showAcceptQuestion && acceptQuestion) {
        acceptQuestion->Show(selectedCombatant->GetName(), QARN_BIND(this, AcceptQuestionClosed));
    } else {
        UseSelectedCell();
    }
}

void GridCombatantPlacementSettings::AcceptQuestionClosed(bool accepted) {
    if (accepted) {
        UseSelectedCell();
    } else {
        ShowInfoBox();
        // The cell stays selected and the highlights were never stopped, so letting `Tick` work
        // again is enough to go on.
        canSelect = true;
    }
}

// Placing.

void GridCombatantPlacementSettings::PlaceOnSelection() {
    auto cell = PlacementGridSettings()->SelectedCell();
    if (!selectedCombatant || !cell) {
        return;
    }
    const Vector3 position = cell->GetTransform()->Position();
    const bool setRotation = cell->setSpawnRotation;
    const float yaw = setRotation ? cell->SpawnRotation() : 0.0f;
    auto model = selectedCombatant->Object();
    if (selectedCombatant->WorldObject()) {
        model->PlaceAtAccess(position, setRotation, yaw, /*setScale=*/false, Vector3());
    } else {
        model->SpawnAccess(position, setRotation, yaw, /*setScale=*/false, Vector3());
        combatantSpawned = true;
    }
}

void GridCombatantPlacementSettings::UseSelectedCell() {
    StopHighlights();
    CloseInfo();
    Qarn::InputKeys()->ResetInputAxes(true);
    auto grid = PlacementGridSettings();
    if (auto cell = grid->SelectedCell(); cell && selectedCombatant) {
        // Needed even without `placeOnSelection`, where the model hasn't been put on the cell so
        // far. With it, the model is already there and is merely placed again.
        PlaceOnSelection();
        selectedCombatant->Grid()->SetCell(cell);
    }
    if (selectOrientation) {
        grid->orientationSelection->Start(selectedCombatant, {}, QARN_BIND(this, OrientationSelected),
                                          allowCancelOrientation);
        ShowCombatantInfo(&GridCombatantPlacementInfo::showDuringOrientation);
        // The round goes on in `OrientationSelected`. Until then the combatant has its cell but
        // isn't in `placedCombatants`.
        return;
    }
    grid->SetSelectionType(GridSelectionType::None);
    PlaceSelectedCombatant();
}

void GridCombatantPlacementSettings::OrientationSelected(bool accept) {
    if (accept) {
        PlaceSelectedCombatant();
        return;
    }
    // Undoes what `UseSelectedCell` did, before the cells are gathered again, so the combatant
    // holds no cell while they are tested.
    selectedCombatant->Grid()->SetCell({});
    selectedCombatant->Object()->DestroyModelAccess();
    StartCellSelection();
}

// Counts the combatant as placed, takes it off the list it came from and begins the next round.
// Unless it leaves that list, it would be picked again.
void GridCombatantPlacementSettings::PlaceSelectedCombatant() {
    placedCombatants.Add(selectedCombatant);
    battleGroupSizeChanges += SizeChange(selectedCombatant);
    if (isForcePlacement && forcePlaceCombatants) {
        forcePlaceCombatants->Remove(selectedCombatant);
    } else {
        availableCombatants.Remove(selectedCombatant);
    }
    if (selectBattleGroup) {
        SetBattleGroup(placedCombatants);
    }
    StartCombatantSelection();
}

void GridCombatantPlacementSettings::End(bool finished) {
    auto grid = PlacementGridSettings();
    // Compares the camera's target with the selected cell, so it belongs before the callback,
    // which may start something that changes either.
    ResetCameraControlTarget();
    CloseCombatantInfo();
    if (selectBattleGroup) {
        // The original group comes back only after a cancel that was allowed and asked to reset.
        // In the other cases the combatants placed so far stay as the battle group.
        const bool reset = !finished && canCancel && cancelReset;
        SetBattleGroup(reset ? originalBattleGroup : placedCombatants);
    }
    placedCombatants.Clear();
    originalBattleGroup.Clear();
    selectedCombatant = {};
    forcePlaceCombatants.reset();
    availableCombatants.Clear();
    // The callback is copied and cleared before the call, because it may call `Start` again.
    // Clearing afterwards would wipe the callback and lists of that new run.
    auto ended = notify;
    notify = {};
    if (!ended.IsEmpty()) {
        ended(finished);
    }
}

// Highlights and the info box.

void GridCombatantPlacementSettings::StopHighlights() {
    // Needs the cells, the selected cell and `selectedCombatant` as they were when the highlights
    // were lit, so callers run it before they change those.
    BattleGridHelper::StopHighlight(availableCells, GridHighlightType::Placement);
    StopSelectionHighlight(PlacementGridSettings()->SelectedCell());
    Qarn::Control()->Cursor()->RemoveGridPlacementSelections();
}

void GridCombatantPlacementSettings::ShowInfoBox() {
    // `InfoReplace` reads the combatant without a check of its own, so the box isn't shown without
    // one.
    if (selectedCombatant) {
        ShowInfo([this](const std::string& text) { return InfoReplace(text); });
    }
}

std::string GridCombatantPlacementSettings::InfoReplace(const std::string& text) {
    return Text::Replace(text, {
                                   {"%un", selectedCombatant->GetName()},
                                   {"%ud", selectedCombatant->GetDescription()},
                                   {"%ui", selectedCombatant->GetIconTextCode()},
                               });
}

}  // namespace QarnFramework
