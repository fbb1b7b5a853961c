/*
 * Lets a player choose the cell for a grid move and turns the choice into a battle action. Start
 * finds the move range and shows a first cell, then Tick hands the input to SelectCell for
 * browsing and AcceptCell for deciding. An accepted cell goes through the optional question to
 * UseSelectedCell, which builds the action, closes the selection and queues the action in the
 * battle menu. The selecting combatant and the selected cell live in the shared
 * BattleGridSettings, so highlights must be stopped before that cell is replaced. Close reports
 * the outcome to the caller, while Clear drops the state without reporting.
 */
#include "framework/battle/grid/commands/grid_move_command_settings.h"

#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/grid/grid_move_action.h"
#include "framework/battle/grid/grid_path_finder.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(GridMoveCommandSettings, GridAcceptCommand) {
    QARN_STORED(useOnlyOnce, useOnlyOncePlayer, useOnlyOnceAlly, useOnlyOnceEnemy, markTargetCell, allowCancel,
                blockActionUse, startFromUser, rotateToCell, gridRotation, examineCell, examineCellCombatant,
                useShortestPath, moveToOwnCells, moveOverAllies, moveOverEnemies, squareDiagonalMove,
                squareDiagonalMoveBlockingCombatants, moveRange, heightLimit, battleAnimation, infoOnlyAvailableCells);
    QARN_HOLDS(shortcut, pathFinder, notify, path);
    QARN_MEANS(useOnlyOnce, "A combatant may make one grid move a turn, for the sides below.");
    QARN_MEANS(useOnlyOncePlayer, "With `useOnlyOnce`, the player's combatants move once a turn.");
    QARN_MEANS(useOnlyOnceAlly, "With `useOnlyOnce`, allies move once a turn.");
    QARN_MEANS(useOnlyOnceEnemy, "With `useOnlyOnce`, enemies move once a turn.");
    QARN_MEANS(markTargetCell, "The cell a move ends on is marked for the mover, so that no one else goes there.");
    QARN_MEANS(allowCancel, "The cancel key ends the move selection without moving.");
    QARN_MEANS(blockActionUse, "While the move is chosen, the combatant cannot use actions, as by shortcuts.");
    QARN_MEANS(startFromUser, "The selection begins on the user's own cell; off, on the cell chosen last.");
    QARN_MEANS(rotateToCell, "The user turns towards the selected cell.");
    QARN_MEANS(gridRotation, "With `rotateToCell`, the user faces the nearest grid direction.");
    QARN_MEANS(examineCell, "The selected cell is examined as it is selected.");
    QARN_MEANS(examineCellCombatant, "The combatant on the selected cell is examined as it is selected.");
    QARN_MEANS(useShortestPath, "Of two paths with the same cost, the one with fewer cells is taken.");
    QARN_MEANS(moveToOwnCells, "A combatant may end its move on a cell it already takes.");
    QARN_MEANS(moveOverAllies, "Moves may pass through cells with allies.");
    QARN_MEANS(moveOverEnemies, "Moves may pass through cells with enemies.");
    QARN_MEANS(squareDiagonalMove, "On a square grid, moves may go diagonally.");
    QARN_MEANS(squareDiagonalMoveBlockingCombatants, "Combatants on the two side cells block a diagonal step.");
    QARN_MEANS(moveRange, "How many cells a combatant moves, for combatants without their own.");
    QARN_MEANS(heightLimit, "The height a move can climb or drop between cells, for combatants without their own.");
    QARN_MEANS(battleAnimation, "The battle animation of a grid move.");
    QARN_MEANS(infoOnlyAvailableCells, "The info box shows only for cells that can be moved to.");
}

namespace {

Ref<BattleGridSettings> MoveGridSettings() {
    return Qarn::BattleSystem()->gridSettings;
}

Ref<BattleGridHighlightSettings> MoveHighlights() {
    return Qarn::BattleSystem()->gridHighlights;
}

}  // namespace

void GridMoveCommandSettings::SetData(Ref<DataObject> data) {
    GridAcceptCommand::SetData(data);
    // The upgrade runs after the base has loaded the data, and data without a bool named "animate"
    // skip it.
    if (data && data->Contains(DataKind::Bool, "animate")) {
        battleAnimation->UpgradeSetting(data, "animate", "battleEvent");
    }
}

// Opening and the frame.

void GridMoveCommandSettings::Start(Ref<Combatant> combatant, Ref<GridMoveShortcut> moveShortcut, bool cancellable,
                                    NotifyBool onClosed) {
    canCancel = cancellable;
    // The path finder is made at the first opening and kept for later ones, since closing empties
    // it but does not drop it. Which highlights are enabled is therefore read once, and a later
    // change to them reaches neither enclosingMoveRange nor the path finder.
    if (!pathFinder) {
        enclosingMoveRange = EnclosesMoveRange(GridHighlightType::MoveRange);
        pathFinder = Make<GridPathFinder>(enclosingMoveRange ||
                                          MoveHighlights()->IsEnabled(GridHighlightType::MoveRangeBlocked) ||
                                          MoveHighlights()->IsEnabled(GridHighlightType::MoveRangePassable));
    }
    auto grid = MoveGridSettings();
    // Comes first because StartCell and SelectCell below get the combatant through
    // SelectingCombatant.
    grid->InitSelection(GridSelectionType::Move, combatant);
    RememberCameraControlTarget();
    auto menu = combatant->Battle()->BattleMenu();
    // The menu is told of the end only when the caller gave no callback of its own and the menu
    // was open. The test stands before CloseSilent, which would change its answer.
    if (onClosed.IsEmpty() && menu && menu->IsOpen()) {
        onClosed += QARN_BIND(menu, EndGridMoveSelectionClose);
    }
    notify = onClosed;
    if (menu) {
        menu->CloseSilent();
    }
    // A null shortcut keeps the one the combatant already has. It is read back so that the field
    // holds the one in force, which UseSelectedCell later gives to the action.
    if (moveShortcut) {
        combatant->Shortcuts()->SetGridMoveShortcut(moveShortcut);
    }
    shortcut = combatant->Shortcuts()->GridMoveShortcut();
    combatant->Shortcuts()->SetActive(shortcut);
    if (blockActionUse) {
        combatant->Actions()->SetBlockActionUse(true);
    }
    // The range must exist before the first cell is shown, because SelectCell asks Reachable,
    // which looks in the path finder's targets.
    pathFinder->CreateMoveRange(combatant, MoveRangeType::Current, std::nullopt, std::nullopt);
    HighlightMoveRange(true);
    // The selected cell is emptied first, since SelectCell returns at once for the cell that is
    // already selected. With startFromUser off and cell A left from before, the grid goes from A
    // to none and then to A again, now with highlights, camera and info. With nothing left from
    // before, the user's own cell is taken.
    auto previous = grid->SelectedCell();
    grid->SetSelectedCell({});
    SelectCell(!startFromUser && previous ? previous : StartCell(), true);
    isSelecting = true;
    Subscribe(true);
}

Ref<BattleGridCellComponent> GridMoveCommandSettings::StartCell() {
    auto combatant = MoveGridSettings()->SelectingCombatant();
    return combatant ? combatant->Grid()->Cell() : Ref<BattleGridCellComponent>();
}

void GridMoveCommandSettings::Tick() {
    auto grid = MoveGridSettings();
    // While the accept question is open canSelect is false, so input neither moves the selection
    // nor cancels it.
    if (!canSelect || !isSelecting || !grid->SelectingCombatant()) {
        return;
    }
    auto input = CellSelection();
    if (allowCancel && canCancel && CancelPressed()) {
        input->PlayCancelAudio();
        Close(false);
        return;
    }
    if (!grid->SelectedCell()) {
        SelectCell(StartCell(), true);
    }
    // The empty argument is where the orientation selection passes its RotateToDirection; a move
    // is given by a cell alone, so there is nothing to call for a bare direction.
    input->SelectCell(StartCell(), grid->SelectedCell(), QARN_BIND(this, SelectCell), QARN_BIND(this, AcceptCell),
                      QARN_BIND(this, CheckAcceptCell), {}, /*neighbourMode=*/false, /*blockDiagonalDistance1=*/false);
}

void GridMoveCommandSettings::Restart(Ref<Combatant> combatant) {
    auto grid = MoveGridSettings();
    // Another combatant's restart is ignored. The cell is emptied before it is selected again, or
    // SelectCell would see no change and leave the highlights and info as they were.
    if (combatant && combatant == grid->SelectingCombatant()) {
        auto cell = grid->SelectedCell();
        grid->SetSelectedCell({});
        SelectCell(cell, true);
    }
}

// Browsing.

bool GridMoveCommandSettings::Reachable(Ref<BattleGridCellComponent> cell) {
    // Being among the targets is not enough: the costs must pass as well. A null cell, or a path
    // finder not yet made, gives false before either is asked, so callers need no check of their
    // own.
    return cell && pathFinder && pathFinder->availableTargets.Contains(cell) && pathFinder->CheckCosts(cell);
}

// Takes unreachable cells too, with their own highlight and cursor, so that a player can look
// beyond the range. A null cell empties the selection: the camera target is reset and both costs
// stay 0.
void GridMoveCommandSettings::SelectCell(Ref<BattleGridCellComponent> cell, bool isHover) {
    auto grid = MoveGridSettings();
    if (cell == grid->SelectedCell()) {
        return;
    }
    if (MoveHighlights()->IsEnabled(GridHighlightType::MovePath)) {
        BattleGridHelper::StopHighlight(path, GridHighlightType::MovePath);
        path.Clear();
    }
    // Reads the old cell from the grid settings, so it must run before SetSelectedCell, else the
    // old highlight would stay.
    StopSelectedCellHighlight();
    grid->SetSelectedCell(cell);
    float moveCost = 0;
    float actionCost = 0;
    const bool reachable = Reachable(cell);
    if (cell) {
        CameraToCell(cell, isHover);
        if (rotateToCell) {
            grid->RotateToSelectedCell(gridRotation);
        }
        auto user = grid->SelectingCombatant();
        if (reachable) {
            moveCost = pathFinder->GetMoveCost(cell);
            actionCost = pathFinder->GetActionCost(cell);
            if (MoveHighlights()->IsEnabled(GridHighlightType::MovePath)) {
                pathFinder->GetPath(cell, path);
                // The user's own cell is put in front so that the highlighted path begins where
                // the combatant stands.
                path.Insert(0, user->Grid()->Cell());
                BattleGridHelper::Highlight(path, GridHighlightType::MovePath);
            }
            if (MoveHighlights()->IsEnabled(GridHighlightType::MoveSelection)) {
                user->Grid()->HighlightCells(
                    cell, pathFinder->GetPathDirection(cell),
                    MoveHighlights()->GetSelectionHighlight(GridHighlightType::MoveSelection, cell));
            }
            Qarn::Control()->Cursor()->ShowGridMoveSelection();
        } else {
            if (MoveHighlights()->IsEnabled(GridHighlightType::NoMoveSelection)) {
                BattleGridHelper::Highlight(
                    cell, MoveHighlights()->GetSelectionHighlight(GridHighlightType::NoMoveSelection, cell));
            }
            Qarn::Control()->Cursor()->ShowGridNoMoveSelection();
        }
    } else {
        ResetCameraControlTarget();
    }
    // With infoOnlyAvailableCells off, a cell out of reach shows the box with both costs at 0, so
    // the range left appears unchanged.
    if (!infoOnlyAvailableCells || reachable) {
        ShowInfoBox(moveCost, actionCost);
    } else {
        CloseInfoBox();
    }
    if (examineCell || examineCellCombatant) {
        grid->examine->ExternalExamine(grid->SelectedCell(), examineCell, examineCellCombatant);
    }
}

// Accepting.

// Asked only as a cell is to be accepted, by a key, a click or the move's own accepting.
bool GridMoveCommandSettings::CheckAcceptCell(Ref<BattleGridCellComponent> cell) {
    // Writes a trace line as a side effect. SelectCell asks Reachable directly, so mere browsing
    // leaves no lines.
    const bool reachable = Reachable(cell);
    if (!reachable && PlayTrace::Events()) {
        TraceRefused(cell);
    }
    return reachable;
}

void GridMoveCommandSettings::AcceptCell(Ref<BattleGridCellComponent> cell) {
    auto grid = MoveGridSettings();
    if (!CheckAcceptCell(cell)) {
        SelectCell(cell, true);
        return;
    }
    // Stops Tick from handling input while the question is open. AcceptQuestionClosed turns it on
    // again after a no, and Clear does so once the move is taken.
    canSelect = false;
    CloseInfoBox();
    // UseSelectedCell takes the cell from the grid settings, not from this argument, so a cell
    // accepted without being browsed first has to be selected here.
    if (cell != grid->SelectedCell()) {
        SelectCell(cell, true);
    }
    if (showAcceptQuestion && acceptQuestion) {
        acceptQuestion->Show(grid->SelectingCombatant()->GetName(), QARN_BIND(this, AcceptQuestionClosed));
    } else {
        UseSelectedCell();
    }
}

void GridMoveCommandSettings::TraceRefused(Ref<BattleGridCellComponent> cell) {
    auto user = MoveGridSettings()->SelectingCombatant();
    // WhyUnreachable uses all three without testing them, so this check guards it.
    if (!cell || !user || !pathFinder) {
        return;
    }
    PlayTrace::Write("grid move of \"" + user->GetName() + "\": does not go to the cell at row " + ToString(cell->row) +
                     ", column " + ToString(cell->column) + " (\"" + cell->Object()->Name() + "\"), since " +
                     WhyUnreachable(cell));
}

// The causes are tested one after the other and the first that fits is named, so the order
// matters: each later text relies on the earlier causes being ruled out. It expects a cell for
// which Reachable is false.
std::string GridMoveCommandSettings::WhyUnreachable(Ref<BattleGridCellComponent> cell) {
    auto user = MoveGridSettings()->SelectingCombatant();
    const float range = user->Battle()->GridMoveRange();
    if (cell == user->Grid()->Cell()) {
        return "the combatant stands on it";
    }
    if (cell->IsBlocked()) {
        return cell->ownBlockedSettings ? "it is blocked (its own blocked is on, with ownBlockedSettings)"
                                        : "it is blocked (its cell type lets nobody stand on it)";
    }
    if (auto other = cell->Combatant(); other && other != user) {
        return "\"" + other->GetName() + "\" stands on it";
    }
    if (!pathFinder->availableTargets.Contains(cell)) {
        // True when the range holds no cell besides the user's own, which tells a combatant that
        // cannot move at all from one whose goal is merely too far.
        const bool none =
            pathFinder->availableTargets.All([&](const auto& target) { return target == user->Grid()->Cell(); });
        return "no way within its move range of " + ToString(range) + " leads there" +
               (none ? " (its move range reaches no cell at all)" : "");
    }
    if (pathFinder->GetMoveCost(cell) > range) {
        return "the way there costs " + ToString(pathFinder->GetMoveCost(cell)) + " of its move range, and it has " +
               ToString(range) + " left";
    }
    // What remains of Reachable's tests is the action bar. With a bar of 10, of which 8 are used,
    // and a cost of 3, the text names 3 as the cost and 2 as left.
    auto battle = user->Battle();
    return "the way there costs " + ToString(pathFinder->GetActionCost(cell)) + " of its action bar, and it has " +
           ToString(battle->ActionBar() - battle->UsedActionBar()) + " left";
}

void GridMoveCommandSettings::AcceptQuestionClosed(bool accepted) {
    if (accepted) {
        UseSelectedCell();
        return;
    }
    auto cell = MoveGridSettings()->SelectedCell();
    // The subscription stays on during the question, so the grid may have changed meanwhile; the
    // costs are therefore asked again, and a cell no longer reachable shows 0 for both.
    const bool reachable = Reachable(cell);
    ShowInfoBox(reachable ? pathFinder->GetMoveCost(cell) : 0, reachable ? pathFinder->GetActionCost(cell) : 0);
    canSelect = true;
}

void GridMoveCommandSettings::UseSelectedCell() {
    Subscribe(false);
    // Built before Close, which empties the path finder, the selected cell and the shortcut that
    // the action is made from.
    auto action = pathFinder->GetMoveAction(MoveGridSettings()->SelectedCell(), shortcut, {});
    // The callback given to Start runs inside Close, so it is called before the action reaches the
    // menu. It gets true even when no action was made.
    Close(true);
    if (action) {
        if (auto menu = action->User()->Battle()->BattleMenu()) {
            menu->AddAction(action);
        }
    }
}

// Closing.

void GridMoveCommandSettings::Close(bool accepted) {
    auto grid = MoveGridSettings();
    auto user = grid->SelectingCombatant();
    StopHighlights();
    Qarn::InputKeys()->ResetInputAxes(true);
    // Done here because isSelecting is turned off below, which makes Clear skip its own release.
    if (blockActionUse && user) {
        user->Actions()->SetBlockActionUse(false);
    }
    Subscribe(false);
    ResetCameraControlTarget();
    isSelecting = false;
    // A shortcut of another kind that has become active meanwhile is left alone.
    if (user && Is<GridMoveShortcut>(user->Shortcuts()->Active())) {
        user->Shortcuts()->SetActive({});
    }
    grid->ClearCellSelection();
    // Copied because Clear empties the field, and called last so that a callback which starts a
    // new selection at once does not have its state wiped by Clear.
    auto closed = notify;
    Clear();
    if (!closed.IsEmpty()) {
        closed(accepted);
    }
}

void GridMoveCommandSettings::Clear() {
    CloseInfoBox();
    StopHighlights();
    Qarn::Control()->Cursor()->RemoveGridMoveSelections();
    // Skipped when Close came first, as it has done all of this. A direct call of Clear ends an
    // open selection here, without calling notify.
    if (isSelecting) {
        auto user = MoveGridSettings()->SelectingCombatant();
        if (blockActionUse && user) {
            user->Actions()->SetBlockActionUse(false);
        }
        Subscribe(false);
        isSelecting = false;
    }
    shortcut = {};
    notify = {};
    ForgetCameraControlTarget();
    canSelect = true;
}

// The grid changed under the command: the range is found anew and the browsed cell shown again.

void GridMoveCommandSettings::GridChanged() {
    auto grid = MoveGridSettings();
    auto cell = grid->SelectedCell();
    // Needs the old cell still selected and the old range still in the path finder, so it runs
    // before both are replaced. It also empties the path finder, which is why the range must be
    // found anew before SelectCell asks for it.
    StopHighlights();
    grid->SetSelectedCell({});
    path.Clear();
    pathFinder->CreateMoveRange(grid->SelectingCombatant(), MoveRangeType::Current, std::nullopt, std::nullopt);
    HighlightMoveRange(true);
    SelectCell(cell, true);
}

void GridMoveCommandSettings::Subscribe(bool subscribe) {
    auto battleGrid = Qarn::Battle()->Grid();
    // The flag keeps the handler bound once: a second Subscribe(true) finds it set and adds
    // nothing, and Close may unsubscribe after UseSelectedCell has done so. Without a battle grid
    // the flag ends up false, so a later call tries again.
    if (subscribe == subscribed || !battleGrid) {
        subscribed = subscribe && battleGrid;
        return;
    }
    if (subscribe) {
        battleGrid->GridChanged() += QARN_BIND(this, GridChanged);
    } else {
        battleGrid->GridChanged() -= QARN_BIND(this, GridChanged);
    }
    subscribed = subscribe;
}

// Highlights.

void GridMoveCommandSettings::HighlightMoveRange(bool start) {
    HighlightRange(pathFinder, start, enclosingMoveRange, GridHighlightType::MoveRange,
                   GridHighlightType::MoveRangeBlocked, GridHighlightType::MoveRangePassable);
}

void GridMoveCommandSettings::StopSelectedCellHighlight() {
    auto grid = MoveGridSettings();
    auto cell = grid->SelectedCell();
    auto user = grid->SelectingCombatant();
    if (!cell || !user) {
        return;
    }
    // Both highlights are stopped without asking which was shown, since the cell may have been
    // reachable when selected and not be so now. Without a path finder the direction is given as
    // -1.
    user->Grid()->StopHighlightCells(cell, pathFinder ? pathFinder->GetPathDirection(cell) : -1,
                                     MoveHighlights()->GetSelectionHighlight(GridHighlightType::MoveSelection, cell));
    BattleGridHelper::StopHighlight(cell,
                                    MoveHighlights()->GetSelectionHighlight(GridHighlightType::NoMoveSelection, cell));
}

void GridMoveCommandSettings::StopHighlights() {
    StopSelectedCellHighlight();
    BattleGridHelper::StopHighlight(path, GridHighlightType::MovePath);
    path.Clear();
    // The range highlight is taken off before the path finder is emptied, as it is drawn from it.
    // Whoever goes on browsing afterwards must call CreateMoveRange again, as GridChanged does.
    if (pathFinder) {
        HighlightMoveRange(false);
        pathFinder->Clear();
    }
}

// Info and preview.

void GridMoveCommandSettings::ShowInfoBox(float moveCost, float actionCost) {
    auto user = MoveGridSettings()->SelectingCombatant();
    auto preview = Qarn::GUI()->Settings()->preview;
    // The two costs go into the preview with opposite signs: a move cost of 2 is passed as -2, an
    // action cost of 3 as 3. A cost whose option is off is passed as 0.
    if (user && (preview->gridMoveMoveCost || preview->gridMoveActionCost)) {
        auto values = Make<PreviewValues>(preview->gridMoveActionCost ? actionCost : 0.0f,
                                          preview->gridMoveMoveCost ? -moveCost : 0.0f);
        Qarn::GUI()->Tooltip()->SetSelectionPreview(Make<PreviewSelection>(user, values));
    }
    if (!user) {
        return;
    }
    // With 5 left and a cost of 2 the new range shown is 3; for a cell out of reach the cost is 0
    // and it stays 5.
    const float remaining = user->Battle()->GridMoveRange();
    ShowInfo([&](const std::string& text) { return InfoReplace(text, moveCost, remaining - moveCost, actionCost); });
}

void GridMoveCommandSettings::CloseInfoBox() {
    CloseInfo();
}

std::string GridMoveCommandSettings::InfoReplace(const std::string& text, float moveCost, float newRange,
                                                 float actionCost) {
    auto grid = MoveGridSettings();
    auto user = grid->SelectingCombatant();
    auto cell = grid->SelectedCell();
    auto type = cell ? cell->CellType() : Ref<BattleGridCellType>();
    const float maximum = user ? user->Battle()->GridMoveRangeMax() : 0.0f;
    const float remaining = user ? user->Battle()->GridMoveRange() : 0.0f;
    // With 5 cells of range left and a cost of 2, "% of %r1, %new2 left" becomes "2 of 5.0, 3.00
    // left". Were the bare sign replaced earlier, "%r1" would turn into "2r1". A missing user or
    // cell gives empty names and, for the user, ranges of 0.
    return Text::Replace(text, {
                                   {"%un", user ? user->GetName() : std::string()},
                                   {"%usn", user ? user->GetShortName() : std::string()},
                                   {"%ud", user ? user->GetDescription() : std::string()},
                                   {"%ui", user ? user->GetIconTextCode() : std::string()},
                                   {"%cn", type ? type->GetName(user) : std::string()},
                                   {"%csn", type ? type->GetShortName(user) : std::string()},
                                   {"%cd", type ? type->GetDescription(user) : std::string()},
                                   {"%ci", type ? type->GetIconTextCode() : std::string()},
                                   {"%new2", FormatNumber(newRange, "0.00")},
                                   {"%new1", FormatNumber(newRange, "0.0")},
                                   {"%new", FormatNumber(newRange, "0")},
                                   {"%m2", FormatNumber(maximum, "0.00")},
                                   {"%m1", FormatNumber(maximum, "0.0")},
                                   {"%m", FormatNumber(maximum, "0")},
                                   {"%r2", FormatNumber(remaining, "0.00")},
                                   {"%r1", FormatNumber(remaining, "0.0")},
                                   {"%r", FormatNumber(remaining, "0")},
                                   {"%a2", FormatNumber(actionCost, "0.00")},
                                   {"%a1", FormatNumber(actionCost, "0.0")},
                                   {"%a", FormatNumber(actionCost, "0")},
                                   {"%2", FormatNumber(moveCost, "0.00")},
                                   {"%1", FormatNumber(moveCost, "0.0")},
                                   {"%", FormatNumber(moveCost, "0")},
                               });
}

}  // namespace QarnFramework
