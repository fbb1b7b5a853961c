/*
 * Lets the player pick a grid cell as the aim of an ability or item. `Start` stores the shortcut,
 * shows the use range and selects a first cell; `Tick` then passes input on to `SelectCell` and
 * `AcceptCell`. The selected cell and the user are kept in the grid settings, not here, so the
 * steps read them back from there. Accepting a cell in range leads, at once or after a question,
 * to `UseSelectedCell`, which closes the selection and adds an action to the battle menu. `Close`
 * reports the outcome to the caller, while `Clear` drops everything silently.
 */
#include "framework/battle/grid/commands/grid_target_cell_selection_settings.h"

#include "engine/scene/transform.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(GridTargetCellSelectionSettings, GridAcceptCommand) {
    QARN_STORED(allowCancel, blockActionUse, startFromUser, rotateToCell, gridRotation, examineCell,
                examineCellCombatant);
    // These belong to one running selection, and `Clear` empties all of them.
    QARN_HOLDS(shortcut, targetSettings, notify, useRangeCells, affectRangeCells, availableTargets);
    QARN_MEANS(allowCancel, "The cancel key ends the target cell selection.");
    QARN_MEANS(blockActionUse, "While a cell is chosen, the combatant cannot use other actions, as by shortcuts.");
    QARN_MEANS(startFromUser, "The selection begins on the user's own cell; off, on the cell chosen last.");
    QARN_MEANS(rotateToCell, "The user turns towards the selected cell.");
    QARN_MEANS(gridRotation, "With `rotateToCell`, the user faces the nearest grid direction.");
    QARN_MEANS(examineCell, "The selected cell is examined as it is selected.");
    QARN_MEANS(examineCellCombatant, "The combatant on the selected cell is examined as it is selected.");
}

namespace {

Ref<BattleGridSettings> TargetGridSettings() {
    return Qarn::BattleSystem()->gridSettings;
}

Ref<BattleGridHighlightSettings> TargetHighlights() {
    return Qarn::BattleSystem()->gridHighlights;
}

}  // namespace

// Read afresh from the grid settings on each call and possibly empty, so a method that needs the
// user after the selection has ended must take it beforehand.
Ref<Combatant> GridTargetCellSelectionSettings::User() {
    return TargetGridSettings()->SelectingCombatant();
}

Ref<BattleGridCellComponent> GridTargetCellSelectionSettings::UserCell() {
    auto user = User();
    return user ? user->Grid()->Cell() : Ref<BattleGridCellComponent>();
}

bool GridTargetCellSelectionSettings::CanTarget(Ref<Combatant> target) {
    return shortcut && shortcut->CanTarget(User(), target);
}

// Opening and the frame.

void GridTargetCellSelectionSettings::Start(Ref<Combatant> combatant, Ref<IShortcut> aimed, NotifyBool onClosed,
                                            bool blockCamera) {
    auto grid = TargetGridSettings();
    // Comes first because the info box, the use range and the starting cell below all get the
    // combatant back through `User()`.
    grid->InitSelection(GridSelectionType::Target, combatant);
    shortcut = aimed;
    blockBattleCamera = blockCamera;
    targetSettings = TargetSettings::Get(aimed);
    RememberCameraControlTarget();
    notify = onClosed;
    combatant->Actions()->SelectingGridHighlight(TargetHighlights()->selectingCombatantTargetSelection);
    combatant->Shortcuts()->SetActive(aimed);
    if (blockActionUse) {
        combatant->Actions()->SetBlockActionUse(true);
    }
    ShowInfoBox();
    CollectUseRange();
    // `SelectCell` returns early for the cell that is already selected. The old cell is therefore
    // taken out and the selection emptied, or starting again on the same cell would show no
    // highlights and no preview.
    auto previous = grid->SelectedCell();
    grid->SetSelectedCell({});
    // Without a previous cell the user's own cell is used, even with `startFromUser` off.
    SelectCell(startFromUser || !previous ? UserCell() : previous, true);
    // Set last, so `Tick` and `TargetCellCursor` do nothing until the opening is complete.
    isSelecting = true;
}

// Runs again whenever the user turns. The old highlight has to go before the list is replaced, as
// that list is the record of which cells carry it. Without target settings the range is present
// but empty, so no cell can be accepted.
void GridTargetCellSelectionSettings::CollectUseRange() {
    if (useRangeCells) {
        BattleGridHelper::StopHighlight(*useRangeCells, GridHighlightType::UseRange);
    }
    useRangeCells.emplace();
    if (targetSettings) {
        targetSettings->GetUseRangeCells(User(), *useRangeCells, As<IVariableSource>(shortcut), {});
    }
    BattleGridHelper::Highlight(*useRangeCells, GridHighlightType::UseRange);
}

bool GridTargetCellSelectionSettings::InUseRange(Ref<BattleGridCellComponent> cell) {
    return cell && useRangeCells && useRangeCells->Contains(cell);
}

void GridTargetCellSelectionSettings::Tick() {
    auto grid = TargetGridSettings();
    // `canSelect` is false while the accept question is open, which keeps input from moving the
    // selection under it.
    if (!canSelect || !isSelecting || !grid->SelectingCombatant()) {
        return;
    }
    auto input = CellSelection();
    // Cancel is tested before the cell input and returns at once, since `Close` drops the shortcut
    // and ranges that the rest of the method works with.
    if (allowCancel && CancelPressed()) {
        input->PlayCancelAudio();
        Close(false);
        return;
    }
    // With nothing selected, the user's cell becomes the place from which the input moves on.
    if (!grid->SelectedCell()) {
        SelectCell(UserCell(), true);
    }
    input->SelectCell(UserCell(), grid->SelectedCell(), QARN_BIND(this, SelectCell), QARN_BIND(this, AcceptCell),
                      QARN_BIND(this, CheckAcceptCell), {}, /*neighbourMode=*/false, /*blockDiagonalDistance1=*/false);
}

void GridTargetCellSelectionSettings::TargetCellCursor(Ref<BattleGridCellComponent> cell) {
    if (!isSelecting || !useRangeCells) {
        return;
    }
    auto cursor = Qarn::Control()->Cursor();
    if (!cell) {
        // Off the grid, the pointer may be over a GUI box. That cursor is tried first, and the
        // "none" cursor appears only if the pointer is over no GUI or `ShowTargetOverBox` returns
        // false.
        if (!Qarn::GUI()->IsCursorOver() || !cursor->ShowTargetOverBox(User(), shortcut)) {
            cursor->ShowTargetNone(targetSettings);
        }
    } else if (InUseRange(cell)) {
        cursor->ShowTargetValid(targetSettings);
    } else {
        cursor->ShowTargetInvalid(targetSettings);
    }
}

// Browsing.

void GridTargetCellSelectionSettings::StopAffectRange() {
    if (TargetHighlights()->IsEnabled(GridHighlightType::AffectRange)) {
        BattleGridHelper::StopHighlight(affectRangeCells, GridHighlightType::AffectRange);
        affectRangeCells.Clear();
    }
}

void GridTargetCellSelectionSettings::StopSelectedCellHighlights(Ref<BattleGridCellComponent> cell) {
    if (!cell) {
        return;
    }
    // `GetSelectionHighlight` chooses the type shown by looking at the cell, and the choice is not
    // stored. All the types are stopped, so none stays behind if the cell's occupant has changed
    // since.
    for (auto type : {GridHighlightType::TargetCellSelection, GridHighlightType::NoTargetCellSelection,
                      GridHighlightType::TargetCellSelectionPlayer, GridHighlightType::TargetCellSelectionAlly,
                      GridHighlightType::TargetCellSelectionEnemy}) {
        BattleGridHelper::StopHighlight(cell, type);
    }
}

void GridTargetCellSelectionSettings::SelectCell(Ref<BattleGridCellComponent> cell, bool isHover) {
    auto grid = TargetGridSettings();
    // Input may report the same cell again and again; this keeps the ranges and the preview from
    // being rebuilt each time.
    if (cell == grid->SelectedCell()) {
        return;
    }
    StopAffectRange();
    // Has to run before `SetSelectedCell`, while the grid settings still know the old cell.
    StopSelectedCellHighlights(grid->SelectedCell());
    grid->SetSelectedCell(cell);
    // Emptied in place, not replaced, because the target information boxes hold on to this same
    // list.
    availableTargets->Clear();
    if (cell) {
        CameraToCell(cell, isHover);
        // The turn comes before the range test below, so the cell is judged by the range as it
        // lies after turning.
        if (rotateToCell) {
            grid->RotateToSelectedCell(gridRotation);
            // The use range may turn with the user.
            CollectUseRange();
        }
        auto highlights = TargetHighlights();
        // Only a cell in range looks for targets. For one out of range `availableTargets` stays
        // empty, so the preview shows no targets there.
        if (InUseRange(cell)) {
            ShowAffectRange(cell);
            if (highlights->IsEnabled(GridHighlightType::TargetCellSelection)) {
                BattleGridHelper::Highlight(
                    cell, highlights->GetSelectionHighlight(GridHighlightType::TargetCellSelection, cell));
            }
        } else if (highlights->IsEnabled(GridHighlightType::NoTargetCellSelection)) {
            BattleGridHelper::Highlight(
                cell, highlights->GetSelectionHighlight(GridHighlightType::NoTargetCellSelection, cell));
        }
    } else {
        ResetCameraControlTarget();
    }
    // Done for an empty cell too, so the examine command also learns that nothing is selected.
    if (examineCell || examineCellCombatant) {
        grid->examine->ExternalExamine(grid->SelectedCell(), examineCell, examineCellCombatant);
    }
    // Comes last, as it reads the targets that `ShowAffectRange` has gathered.
    ShowPreview();
}

void GridTargetCellSelectionSettings::ShowAffectRange(Ref<BattleGridCellComponent> cell) {
    if (!targetSettings) {
        return;
    }
    auto source = As<IVariableSource>(shortcut);
    if (auto occupant = cell->Combatant()) {
        targetSettings->GetAffectRangeCells(User(), occupant, source, affectRangeCells, {});
    } else {
        targetSettings->GetAffectRangeCellsAroundCell(User(), cell, source, affectRangeCells, {});
    }
    // The highlight is optional, but the cells are needed either way: the targets below are
    // collected from them.
    if (TargetHighlights()->IsEnabled(GridHighlightType::AffectRange)) {
        BattleGridHelper::Highlight(affectRangeCells, GridHighlightType::AffectRange);
    }
    CheckCombatant targetable = Bind(this, [this](Ref<Combatant> target) { return CanTarget(target); });
    for (auto affected : affectRangeCells) {
        if (affected && !affected->IsEmpty()) {
            affected->GetCombatants(*availableTargets, targetable);
        }
    }
}

void GridTargetCellSelectionSettings::ShowPreview() {
    auto user = User();
    // The tooltip is given the list's items, while the target information takes the shared list
    // object itself.
    Qarn::GUI()->Tooltip()->SetSelectionPreview(Make<PreviewSelection>(
        user, std::optional(availableTargets->Items()), As<IPreviewable>(shortcut), /*isTooltip=*/false));
    Qarn::Battle()->TargetSettings()->ShowTargetInformation(user, availableTargets, shortcut);
}

// Accepting.

bool GridTargetCellSelectionSettings::CheckAcceptCell(Ref<BattleGridCellComponent> cell) {
    // Serves both the input in `Tick` and `AcceptCell`, so the two agree on which cells can be
    // accepted.
    return InUseRange(cell);
}

void GridTargetCellSelectionSettings::AcceptCell(Ref<BattleGridCellComponent> cell) {
    auto grid = TargetGridSettings();
    // Accepting a cell out of range only selects it, and the selection stays open.
    if (!CheckAcceptCell(cell)) {
        SelectCell(cell, true);
        return;
    }
    CloseInfo();
    canSelect = false;
    // The accepted cell need not be the selected one, as when it is clicked directly.
    // `UseSelectedCell` reads the cell from the grid settings, so it must be selected first.
    if (cell != grid->SelectedCell()) {
        SelectCell(cell, true);
    }
    if (showAcceptQuestion && acceptQuestion) {
        acceptQuestion->Show(User()->GetName(), QARN_BIND(this, AcceptQuestionClosed));
    } else {
        UseSelectedCell();
    }
}

// Declining goes back to browsing: the info box closed by `AcceptCell` returns, input works again,
// the selected cell stays, and `notify` is not called.
void GridTargetCellSelectionSettings::AcceptQuestionClosed(bool accepted) {
    if (accepted) {
        UseSelectedCell();
    } else {
        ShowInfoBox();
        canSelect = true;
    }
}

void GridTargetCellSelectionSettings::UseSelectedCell() {
    // User and cell are taken now, because `Close` below clears the cell selection.
    auto user = User();
    auto cell = TargetGridSettings()->SelectedCell();
    // A shortcut that is neither an item nor an ability leaves this empty, and nothing is added to
    // the menu.
    Ref<BaseAction> action;
    if (auto item = As<ItemShortcut>(shortcut)) {
        action = Make<ItemAction>(user, item);
    } else if (auto ability = As<AbilityShortcut>(shortcut)) {
        action = Make<AbilityAction>(user, ability);
    }
    if (action) {
        action->rayTargetSet = true;
        action->rayPoint = cell->GetTransform()->Position();
        action->rayObject = cell->Object();
        // Copied before `Close`, which resets this member to false through `Clear`.
        action->blockBattleCamera = blockBattleCamera;
    }
    // Closing comes before the menu gets the action. The other way round, a selection opened in
    // response to the action would be wiped by this call.
    Close(true);
    if (auto menu = user->Battle()->BattleMenu(); menu && action) {
        menu->AddAction(action);
    }
}

// Closing.

void GridTargetCellSelectionSettings::StopHighlights() {
    StopSelectedCellHighlights(TargetGridSettings()->SelectedCell());
    if (useRangeCells) {
        BattleGridHelper::StopHighlight(*useRangeCells, GridHighlightType::UseRange);
    }
    StopAffectRange();
}

void GridTargetCellSelectionSettings::Close(bool accepted) {
    auto user = User();
    // Highlights go first, while the selected cell and the range lists still tell which cells
    // carry them.
    StopHighlights();
    Qarn::InputKeys()->ResetInputAxes(true);
    if (blockActionUse && user) {
        user->Actions()->SetBlockActionUse(false);
    }
    Qarn::GUI()->Tooltip()->SetSelectionPreview({});
    ResetCameraControlTarget();
    // With this off, `Clear` skips its own unblocking and preview reset, which have just been done
    // here.
    isSelecting = false;
    TargetGridSettings()->ClearCellSelection();
    // `Clear` empties `notify`, so a copy is kept. It is called last of all, which lets the
    // callback start a new selection without this method clearing it afterwards.
    auto closed = notify;
    Clear();
    if (!closed.IsEmpty()) {
        closed(accepted);
    }
}

void GridTargetCellSelectionSettings::Clear() {
    CloseInfo();
    Qarn::Battle()->TargetSettings()->CloseTargetInformation();
    StopHighlights();
    // Still true only if the selection is dropped without `Close`. The user must then be unblocked
    // here, or its actions would stay blocked.
    if (isSelecting) {
        if (blockActionUse && User()) {
            User()->Actions()->SetBlockActionUse(false);
        }
        isSelecting = false;
        Qarn::GUI()->Tooltip()->SetSelectionPreview({});
    }
    useRangeCells.reset();
    affectRangeCells.Clear();
    availableTargets->Clear();
    shortcut = {};
    targetSettings = {};
    notify = {};
    ForgetCameraControlTarget();
    blockBattleCamera = false;
    // `AcceptCell` may have left this false, and the next selection would then ignore all input.
    canSelect = true;
}

// Info.

void GridTargetCellSelectionSettings::ShowInfoBox() {
    ShowInfo([this](const std::string& text) { return InfoReplace(text); });
}

// Fills the codes for the user and for the ability or item. With a shortcut named "Fireball", "Aim
// %an" becomes "Aim Fireball". If the user is missing, or the shortcut has no such content, its
// codes turn into empty text and do not stay visible.
std::string GridTargetCellSelectionSettings::InfoReplace(const std::string& text) {
    auto user = User();
    auto content = As<IContentSimple>(shortcut);
    return Text::Replace(text, {
                                   {"%un", user ? user->GetName() : std::string()},
                                   {"%usn", user ? user->GetShortName() : std::string()},
                                   {"%ud", user ? user->GetDescription() : std::string()},
                                   {"%ui", user ? user->GetIconTextCode() : std::string()},
                                   {"%an", content ? content->GetName() : std::string()},
                                   {"%asn", content ? content->GetShortName() : std::string()},
                                   {"%ad", content ? content->GetDescription() : std::string()},
                                   {"%ai", content ? content->GetIconTextCode() : std::string()},
                               });
}

}  // namespace QarnFramework
