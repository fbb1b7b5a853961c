/*
 * Lets a player choose which way a combatant faces. What is chosen is either a cell, kept as the
 * selected cell of the shared BattleGridSettings, or a bare direction in selectedDirection;
 * choosing one empties the other. Tick begins with the present facing and then hands the input to
 * SelectCell, RotateToDirection and AcceptCell. Start remembers the rotation, and Close puts it
 * back unless the choice was accepted. Accepting queues no battle action: the combatant has been
 * turned by the time Close reports to the caller.
 */
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(GridOrientationSelectionSettings, GridAcceptCommand) {
    QARN_STORED(onlyNeighbourCells, blockActionUse, rotateOnSelection, blockDiagonalRotation, examineCell,
                examineCellCombatant);
    QARN_HOLDS(notify);
    QARN_MEANS(onlyNeighbourCells, "The facing is chosen among the neighbouring cells only.");
    QARN_MEANS(blockActionUse, "While the facing is chosen, the combatant cannot use actions, as by shortcuts.");
    QARN_MEANS(rotateOnSelection, "The combatant turns as each direction is selected, before it is accepted.");
    QARN_MEANS(blockDiagonalRotation, "On a square grid, the combatant cannot face diagonally.");
    QARN_MEANS(examineCell, "The selected cell is examined as it is selected.");
    QARN_MEANS(examineCellCombatant, "The combatant on the selected cell is examined as it is selected.");
}

namespace {

Ref<BattleGridSettings> OrientationGridSettings() {
    return Qarn::BattleSystem()->gridSettings;
}

// Null for a missing combatant or one without a world object; Start and Close then skip saving and
// restoring the rotation.
Ref<Transform> OrientationTransform(Ref<Combatant> combatant) {
    auto object = combatant ? combatant->WorldObject() : Ref<WorldObject>();
    return object ? object->GetTransform() : Ref<Transform>();
}

}  // namespace

Ref<BattleGridCellComponent> GridOrientationSelectionSettings::UserCell() {
    auto combatant = OrientationGridSettings()->SelectingCombatant();
    return combatant ? combatant->Grid()->Cell() : Ref<BattleGridCellComponent>();
}

// Opening and the frame.

void GridOrientationSelectionSettings::Start(Ref<Combatant> combatant, Ref<GridOrientationShortcut> orientationShortcut,
                                             NotifyBool onClosed, bool cancellable) {
    auto grid = OrientationGridSettings();
    grid->InitSelection(GridSelectionType::Orientation, combatant);
    canCancel = cancellable;
    RememberCameraControlTarget();
    auto menu = combatant->Battle()->BattleMenu();
    // The menu is told of the end only when the caller gave no callback and the menu was open,
    // which is asked before CloseSilent closes it.
    if (onClosed.IsEmpty() && menu && menu->IsOpen()) {
        onClosed += QARN_BIND(menu, EndGridOrientationSelectionClose);
    }
    notify = onClosed;
    if (menu) {
        menu->CloseSilent();
    }
    if (orientationShortcut) {
        combatant->Shortcuts()->SetGridOrientationShortcut(orientationShortcut);
    }
    combatant->Shortcuts()->SetActive(combatant->Shortcuts()->GridOrientationShortcut());
    // No cell is chosen yet: the first Tick finds selectedDirection at -1, as Clear leaves it, and
    // calls SelectFacing.
    grid->SetSelectedCell({});
    if (blockActionUse) {
        combatant->Actions()->SetBlockActionUse(true);
    }
    // Saved because the combatant may be turned while the player is still choosing, and a cancel
    // has to undo that.
    if (auto transform = OrientationTransform(combatant)) {
        startRotation = transform->EulerAngles();
    }
    ShowInfoBox();
    isSelecting = true;
}

void GridOrientationSelectionSettings::Tick() {
    auto grid = OrientationGridSettings();
    if (!canSelect || !isSelecting || !grid->SelectingCombatant()) {
        return;
    }
    auto input = CellSelection();
    if (canCancel && CancelPressed()) {
        input->PlayCancelAudio();
        Close(false);
        return;
    }
    // With neither a cell nor a direction chosen, the present facing is taken. A bare direction
    // counts as a choice, else the facing would be picked again at the next call and override it.
    if (!grid->SelectedCell() && selectedDirection < 0) {
        SelectFacing();
    }
    input->SelectCell(UserCell(), grid->SelectedCell(), QARN_BIND(this, SelectCell), QARN_BIND(this, AcceptCell),
                      QARN_BIND(this, CheckAcceptCell), QARN_BIND(this, RotateToDirection), onlyNeighbourCells,
                      blockDiagonalRotation);
}

/// The neighbour that the combatant faces, or that facing itself at the grid's edge.
void GridOrientationSelectionSettings::SelectFacing() {
    auto combatant = OrientationGridSettings()->SelectingCombatant();
    const int direction = BattleGridHelper::GetCombatantDirection(combatant, true);
    auto userCell = UserCell();
    auto facing = userCell ? BattleGridHelper::GetNeighbourCell(userCell, direction) : Ref<BattleGridCellComponent>();
    // At the grid's edge there is no cell to select, so the direction itself is kept, though only
    // with rotateOnSelection. The helper is called instead of this class's RotateToDirection,
    // which would play the select sound although the player chose nothing.
    if (facing && facing != userCell) {
        SelectCell(facing, true);
    } else if (rotateOnSelection) {
        selectedDirection = direction;
        BattleGridHelper::RotateToDirection(combatant, direction, !blockDiagonalRotation);
    }
}

void GridOrientationSelectionSettings::Restart(Ref<Combatant> combatant) {
    auto grid = OrientationGridSettings();
    if (combatant && combatant == grid->SelectingCombatant()) {
        auto cell = grid->SelectedCell();
        // Emptied so that SelectCell does not stop at an unchanged cell. A bare direction has no
        // cell, so SelectCell returns at once and the direction stays.
        grid->SetSelectedCell({});
        SelectCell(cell, true);
    }
}

// Choosing.

bool GridOrientationSelectionSettings::CheckAcceptCell(Ref<BattleGridCellComponent> cell) {
    auto combatant = OrientationGridSettings()->SelectingCombatant();
    if (!combatant) {
        return false;
    }
    // With a bare direction there is no selected cell, so the direction is tested and the cell,
    // which may be null, is not looked at.
    if (selectedDirection >= 0) {
        return combatant->Grid()->CanRotateTo(selectedDirection);
    }
    auto userCell = UserCell();
    if (!cell || !userCell) {
        return false;
    }
    const bool diagonal = OrientationGridSettings()->squareDiagonalDistanceOne;
    // Distance has to be tested apart, because CanRotateTo gets a direction alone: a cell three
    // steps away yields a direction just as a neighbour does.
    if (onlyNeighbourCells && !BattleGridHelper::IsNeighbourCell(userCell, cell, diagonal, {})) {
        return false;
    }
    return combatant->Grid()->CanRotateTo(BattleGridHelper::GetCellDirection(userCell, cell, true));
}

void GridOrientationSelectionSettings::SelectCell(Ref<BattleGridCellComponent> cell, bool isHover) {
    auto grid = OrientationGridSettings();
    // Cells that cannot be faced are not selected at all, unlike in the move selection. A null
    // cell gets no further either: it equals an empty selection, and with a cell selected
    // CheckAcceptCell refuses it.
    if (cell == grid->SelectedCell() || !CheckAcceptCell(cell)) {
        return;
    }
    // Reads the old cell from the grid settings, so it runs before SetSelectedCell.
    StopHighlights();
    selectedDirection = -1;
    grid->SetSelectedCell(cell);
    if (cell) {
        Qarn::Control()->Cursor()->ShowCursor(CursorType::GridOrientationSelection);
        // When only neighbours can be chosen, the camera stays with the user's cell instead of
        // following each choice.
        CameraToCell(onlyNeighbourCells ? UserCell() : cell, isHover);
        auto highlights = Qarn::BattleSystem()->gridHighlights;
        if (highlights->IsEnabled(GridHighlightType::OrientationSelection)) {
            BattleGridHelper::Highlight(
                cell, highlights->GetSelectionHighlight(GridHighlightType::OrientationSelection, cell));
        }
        if (rotateOnSelection) {
            RotateToSelection();
        }
    }
    if (examineCell || examineCellCombatant) {
        grid->examine->ExternalExamine(grid->SelectedCell(), examineCell, examineCellCombatant);
    }
}

void GridOrientationSelectionSettings::RotateToDirection(int direction) {
    // The same direction given again plays no second sound and turns nothing.
    if (direction == selectedDirection) {
        return;
    }
    CellSelection()->PlaySelectAudio();
    StopHighlights();
    OrientationGridSettings()->SetSelectedCell({});
    ResetCameraControlTarget();
    selectedDirection = direction;
    // Turns at once, whatever rotateOnSelection says, since with no cell selected
    // RotateToSelection has nothing to turn to at the accepting.
    BattleGridHelper::RotateToDirection(OrientationGridSettings()->SelectingCombatant(), direction,
                                        !blockDiagonalRotation);
}

void GridOrientationSelectionSettings::RotateToSelection() {
    auto grid = OrientationGridSettings();
    if (auto cell = grid->SelectedCell()) {
        BattleGridHelper::RotateToPosition(grid->SelectingCombatant(), cell->GetTransform()->Position(),
                                           !blockDiagonalRotation);
    }
}

void GridOrientationSelectionSettings::StopHighlights() {
    auto cell = OrientationGridSettings()->SelectedCell();
    if (!cell) {
        return;
    }
    // The highlight was picked through GetSelectionHighlight; stopping each of these types spares
    // asking which one it was.
    for (auto type : {GridHighlightType::OrientationSelection, GridHighlightType::OrientationSelectionPlayer,
                      GridHighlightType::OrientationSelectionAlly, GridHighlightType::OrientationSelectionEnemy}) {
        BattleGridHelper::StopHighlight(cell, type);
    }
}

// Accepting.

void GridOrientationSelectionSettings::AcceptCell(Ref<BattleGridCellComponent> cell) {
    auto grid = OrientationGridSettings();
    if (!CheckAcceptCell(cell)) {
        SelectCell(cell, true);
        return;
    }
    CloseInfoBox();
    // Holds off Tick's input until the question is answered with no or Clear runs.
    canSelect = false;
    // The cell may be null when a bare direction is accepted, and there is then nothing to select.
    if (cell && cell != grid->SelectedCell()) {
        SelectCell(cell, true);
    }
    if (showAcceptQuestion && acceptQuestion) {
        acceptQuestion->Show(grid->SelectingCombatant()->GetName(), QARN_BIND(this, AcceptQuestionClosed));
    } else {
        UseSelectedCell();
    }
}

void GridOrientationSelectionSettings::AcceptQuestionClosed(bool accepted) {
    if (accepted) {
        UseSelectedCell();
    } else {
        ShowInfoBox();
        canSelect = true;
    }
}

void GridOrientationSelectionSettings::UseSelectedCell() {
    // Makes the turn when rotateOnSelection is off. It must come before Close, which clears the
    // selected cell it reads; a bare direction has been applied already.
    RotateToSelection();
    Close(true);
}

// Closing.

void GridOrientationSelectionSettings::Close(bool accepted) {
    auto grid = OrientationGridSettings();
    auto combatant = grid->SelectingCombatant();
    // Runs for a cancel alone; an accepted facing stays as it was turned.
    if (auto transform = OrientationTransform(combatant); !accepted && transform) {
        transform->SetEulerAngles(startRotation);
    }
    StopHighlights();
    Qarn::InputKeys()->ResetInputAxes(true);
    if (blockActionUse && combatant) {
        combatant->Actions()->SetBlockActionUse(false);
    }
    ResetCameraControlTarget();
    isSelecting = false;
    if (combatant && Is<GridOrientationShortcut>(combatant->Shortcuts()->Active())) {
        combatant->Shortcuts()->SetActive({});
    }
    grid->ClearCellSelection();
    // Copied before Clear empties it and called after, so that a callback can open a new selection
    // without Clear wiping it.
    auto closed = notify;
    Clear();
    if (!closed.IsEmpty()) {
        closed(accepted);
    }
}

void GridOrientationSelectionSettings::Clear() {
    CloseInfoBox();
    StopHighlights();
    Qarn::Control()->Cursor()->RemoveCursor(CursorType::GridOrientationSelection);
    // Reached when Clear is called without Close; the rotation is then not put back and no
    // callback is called.
    if (isSelecting) {
        auto combatant = OrientationGridSettings()->SelectingCombatant();
        if (blockActionUse && combatant) {
            combatant->Actions()->SetBlockActionUse(false);
        }
        isSelecting = false;
    }
    canSelect = true;
    selectedDirection = -1;
    notify = {};
    ForgetCameraControlTarget();
}

// Info.

void GridOrientationSelectionSettings::ShowInfoBox() {
    ShowInfo([this](const std::string& text) { return InfoReplace(text); });
}

void GridOrientationSelectionSettings::CloseInfoBox() {
    CloseInfo();
}

std::string GridOrientationSelectionSettings::InfoReplace(const std::string& text) {
    auto combatant = OrientationGridSettings()->SelectingCombatant();
    // None of these codes begins with another, so their order does not matter, unlike in the
    // move's texts. Without a combatant the codes become empty text.
    return Text::Replace(text, {
                                   {"%un", combatant ? combatant->GetName() : std::string()},
                                   {"%ud", combatant ? combatant->GetDescription() : std::string()},
                                   {"%ui", combatant ? combatant->GetIconTextCode() : std::string()},
                               });
}

}  // namespace QarnFramework
