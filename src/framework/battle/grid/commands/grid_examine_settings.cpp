/*
 * Runs the examining of grid cells: as a chosen command, always active in the background, or on
 * behalf of another command's cell. Both start methods lead through `Enter` to `SelectCell`, which
 * is the centre of the flow: it drops what belonged to the old cell, then shows boxes, ranges and
 * highlights for the new one. `Tick` feeds it with input and polls the range and call keys. The
 * selected cell lives in the grid settings, shared with other commands, so the helpers read it
 * from there. `Close` ends the examining and notifies the caller, while `Clear` resets the state
 * without a notice.
 */
#include "framework/battle/grid/commands/grid_examine_settings.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_cell_info_choice.h"
#include "framework/battle/grid/commands/grid_examine_bestiary_choice.h"
#include "framework/battle/grid/grid_path_finder.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(GridExamineSettings, GridCommand) {
    QARN_STORED(allowCancel, blockActionUse, alwaysActive, alwaysActiveDuringTargetSelection, alwaysActiveDuringActions,
                alwaysActiveOnlyPlayerPhase, targetExamineCell, targetExamineCellCombatant, cellInfo, showMoveRange,
                moveRangeMaxEnemy, moveRangeMaxAlly, moveRangeAuto, moveRangeAudio, channelMoveRange, moveRangeVolume,
                showAttackRange, useCounterRange, attackRangeAuto, attackRangeAudio, channelAttackRange,
                attackRangeVolume, combatantInfoDisplay);
    QARN_STORED_WITH(moveRangeKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(attackRangeKeyID, Id(QarnDataType::InputKey));
    QARN_HOLDS(notify, path, useRangeCells);
    QARN_MEANS(allowCancel, "The cancel key ends the examine command.");
    QARN_MEANS(blockActionUse, "While examining, the combatant cannot use actions, as by shortcuts.");
    QARN_MEANS(alwaysActive, "Cells can be examined throughout a running battle, without choosing the command.");
    QARN_MEANS(alwaysActiveDuringTargetSelection, "With `alwaysActive`, examining goes on while targets are chosen.");
    QARN_MEANS(alwaysActiveDuringActions, "With `alwaysActive`, examining goes on while actions run.");
    QARN_MEANS(alwaysActiveOnlyPlayerPhase, "With `alwaysActive`, in phase battles, only during the player's phase.");
    QARN_MEANS(targetExamineCell, "While targets are chosen, the selected cell is examined.");
    QARN_MEANS(targetExamineCellCombatant, "While targets are chosen, the combatant on the selected cell is examined.");
    QARN_MEANS(cellInfo, "Boxes that tell of the selected cell.");
    QARN_MEANS(showMoveRange,
               "Lets the examined combatant's move range show, at once with `moveRangeAuto` or by `moveRangeKeyID`.");
    QARN_MEANS(moveRangeMaxEnemy, "An enemy's move range is shown at its fullest, in place of what is left this turn.");
    QARN_MEANS(moveRangeMaxAlly, "An ally's move range is shown at its fullest, in place of what is left this turn.");
    QARN_MEANS(moveRangeAuto, "The move range shows as soon as a combatant is examined.");
    QARN_MEANS(moveRangeKeyID, "The input key that shows or hides the move range, without `moveRangeAuto`.");
    QARN_MEANS(moveRangeAudio, "The sound when the move range is shown by key.");
    QARN_MEANS(channelMoveRange, "The sound channel of `moveRangeAudio`.");
    QARN_MEANS(moveRangeVolume, "The volume of `moveRangeAudio`.");
    QARN_MEANS(
        showAttackRange,
        "The examined combatant's attack range can be shown, at once with `attackRangeAuto` or by `attackRangeKeyID`.");
    QARN_MEANS(useCounterRange, "The attack range shown is that of the counter attack in place of the base attack.");
    QARN_MEANS(attackRangeAuto, "The attack range shows as soon as a combatant is examined.");
    QARN_MEANS(attackRangeKeyID, "The input key that shows or hides the attack range, without `attackRangeAuto`.");
    QARN_MEANS(attackRangeAudio, "The sound when the attack range is shown by key.");
    QARN_MEANS(channelAttackRange, "The sound channel of `attackRangeAudio`.");
    QARN_MEANS(attackRangeVolume, "The volume of `attackRangeAudio`.");
    QARN_MEANS(combatantInfoDisplay, "Boxes that tell of the combatant on the selected cell.");
}

namespace {

Ref<BattleGridSettings> ExamineGridSettings() {
    return Qarn::BattleSystem()->gridSettings;
}

Ref<BattleGridHighlightSettings> ExamineHighlights() {
    return Qarn::BattleSystem()->gridHighlights;
}

bool ExamineKeyPressed(int keyID) {
    return Qarn::InputKeys()->Get(keyID)->GetButton();
}

// Stays silent when the source has no clip or there is no audio handler.
void PlayExamineSound(Ref<AssetSource<AudioClip>> source, int channel, float volume) {
    if (auto clip = AssetOf(source); clip && Qarn::Audio()) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(clip, volume);
    }
}

Ref<AssetSource<AudioClip>> UpgradedSound(Ref<DataObject> data, std::string_view key) {
    auto source = Make<AssetSource<AudioClip>>();
    source->Upgrade(data, key);
    return source;
}

}  // namespace

// Older data had one cell info box and one combatant box.
void GridExamineSettings::SetData(Ref<DataObject> data) {
    GridCommand::SetData(data);
    if (!data) {
        return;
    }
    bool old = false;
    // The key's presence, not its value, marks the old layout. With `showCellInfo` false, no cell
    // box is made, but the combatant box still is.
    if (data->Get("showCellInfo", old)) {
        if (old) {
            auto entry = Make<GridCellInfoChoice>();
            entry->SetData(data->GetFile("cellInfo"));
            cellInfo = {entry};
        }
        auto combatantEntry = Make<GridExamineBestiaryChoice>();
        combatantEntry->SetData(data->GetFile("combatantInfoDisplay"));
        combatantInfoDisplay = {combatantEntry};
    }
    bool autoShow = false;
    // Runs after the conversion above, so that the entry just made from old data gets the flag
    // too.
    if (data->Get("combatantAutoShow", autoShow) && autoShow) {
        for (auto entry : combatantInfoDisplay) {
            entry->autoShow = true;
        }
    }
    // The sound is played by the key alone, so a range that shows automatically needs no
    // conversion of its clip.
    if (showMoveRange && !moveRangeAuto && data->Contains(DataKind::AudioClip, "moveRangeAudio")) {
        moveRangeAudio = UpgradedSound(data, "moveRangeAudio");
    }
    if (showAttackRange && !attackRangeAuto && data->Contains(DataKind::AudioClip, "attackRangeAudio")) {
        attackRangeAudio = UpgradedSound(data, "attackRangeAudio");
    }
}

// Starting.

void GridExamineSettings::CreatePathFinder() {
    // The finder is made once and then reused; `Clear` empties it but keeps it. Both the enclosing
    // flag and the constructor argument therefore reflect the highlight settings at the first
    // call, and later changes to those settings do not reach them.
    if (!path) {
        enclosingMoveRange = EnclosesMoveRange(GridHighlightType::ExamineMoveRange);
        path = Make<GridPathFinder>(enclosingMoveRange ||
                                    ExamineHighlights()->IsEnabled(GridHighlightType::ExamineMoveRangeBlocked) ||
                                    ExamineHighlights()->IsEnabled(GridHighlightType::ExamineMoveRangePassable));
    }
}

// Starts examining as a command. Unlike the always active start, it closes the battle menu, marks
// the examine shortcut as active and can block the combatant's actions; `Close` undoes the last
// two.
void GridExamineSettings::Start(Ref<Combatant> combatant, Ref<BattleGridCellComponent> selectedCell, Notify onClosed) {
    CreatePathFinder();
    ExamineGridSettings()->InitSelection(GridSelectionType::Examine, combatant);
    RememberCameraControlTarget();
    isAlwaysActive = false;
    auto menu = combatant->Battle()->BattleMenu();
    // The menu has to be asked before `CloseSilent` below, since afterwards it would no longer
    // count as open. A caller's own callback takes precedence over the return to the menu.
    if (onClosed.IsEmpty() && menu && menu->IsOpen()) {
        onClosed += QARN_BIND(menu, EndGridExamineClose);
    }
    notify = onClosed;
    if (menu) {
        menu->CloseSilent();
    }
    combatant->Shortcuts()->SetActive(combatant->Shortcuts()->GridExamineShortcut());
    // This block is paired with the release in `Close`, or in `Clear` when the examining is
    // dropped without closing.
    if (blockActionUse) {
        combatant->Actions()->SetBlockActionUse(true);
    }
    Enter(selectedCell);
}

// The background form leaves the menu, the shortcuts and the action block alone and has nobody to
// notify.
void GridExamineSettings::StartAlwaysActive(Ref<Combatant> combatant, Ref<BattleGridCellComponent> selectedCell) {
    CreatePathFinder();
    ExamineGridSettings()->InitSelection(GridSelectionType::Examine, combatant);
    RememberCameraControlTarget();
    // Set before `Enter`, because selecting the first cell already reads it to choose the user of
    // the boxes and to leave the cursor alone.
    isAlwaysActive = true;
    notify = {};
    Enter(selectedCell);
}

void GridExamineSettings::Enter(Ref<BattleGridCellComponent> selectedCell) {
    // The flag starts out true, and while it is true `ShowInfoBox` does nothing, so it is worked
    // out from the boxes first.
    UpdateCombatantInfoCalled();
    ShowInfoBox();
    // `CombatantUser` relies on this through `IsAlwaysActiveOn`, so it must be set before the
    // first cell is selected.
    isSelecting = true;
    // `SelectCell` returns at once for the cell that is already selected. Emptying the selection
    // makes it build everything anew, even if the cell is the same as before. If `selectedCell` is
    // null, nothing is selected here and the next `Tick` falls back to the combatant's own cell.
    ExamineGridSettings()->SetSelectedCell({});
    SelectCell(selectedCell, true);
}

void GridExamineSettings::Restart(Ref<Combatant> combatant) {
    auto grid = ExamineGridSettings();
    // A restart for somebody other than the selecting combatant is ignored. Otherwise the same
    // cell is deselected and selected again, which refreshes its boxes and ranges.
    if (combatant && combatant == grid->SelectingCombatant()) {
        auto cell = grid->SelectedCell();
        grid->SetSelectedCell({});
        SelectCell(cell, true);
    }
}

// Whom the boxes are for.

Ref<Combatant> GridExamineSettings::CombatantUser() {
    auto grid = ExamineGridSettings();
    // In the background form the stored combatant is not used; whoever is choosing now counts, if
    // the player controls them. The result can be null, and then `hideForUser` hides nobody and
    // `useUser` falls back to the battle leader.
    if (IsAlwaysActiveOn() || !grid->StoredSelectingCombatant()) {
        auto choosing = Qarn::Battle()->SelectingCombatant();
        return choosing && choosing->IsPlayerControlled() ? choosing : Ref<Combatant>();
    }
    return grid->StoredSelectingCombatant();
}

Ref<Combatant> GridExamineSettings::SelectedCellCombatant() {
    auto cell = ExamineGridSettings()->SelectedCell();
    return cell ? cell->Combatant() : Ref<Combatant>();
}

// The frame.

bool GridExamineSettings::CancelEndsExamine() {
    // The background form and calls for another command leave the cancel key to others, so it is
    // read last and just for the command itself.
    return allowCancel && !isExternalCall && !isAlwaysActive && CancelPressed();
}

// Runs one frame of examining. Cancel comes first, then cell selection, then the keys that act on
// the selected cell, so a key pressed in this frame applies to the cell chosen in this frame.
void GridExamineSettings::Tick() {
    auto grid = ExamineGridSettings();
    auto selecting = grid->SelectingCombatant();
    // Without a running selection, the call keys still work, for example for a combatant under the
    // cursor.
    if (!isSelecting || !selecting) {
        CheckCombatantInfoCall();
        return;
    }
    if (CancelEndsExamine()) {
        // The input is reset before closing, so that the same press does not also cancel something
        // in the menu that `Close` may return to.
        Qarn::InputKeys()->ResetInputAxes(true);
        CellSelection()->PlayCancelAudio();
        Close();
        return;
    }
    // Cell selection needs a starting point; the selecting combatant's own cell serves when none
    // is selected.
    if (!grid->SelectedCell()) {
        SelectCell(selecting->Grid()->Cell(), true);
    }
    CellSelection()->SelectCell(selecting->Grid()->Cell(), grid->SelectedCell(), QARN_BIND(this, SelectCell),
                                QARN_BIND(this, AcceptCell), QARN_BIND(this, CheckAcceptCell), {},
                                /*neighbourMode=*/false, /*blockDiagonalDistance1=*/false);
    CheckCombatantInfoCall();
    // Asked after the steps above, since selecting, accepting or a call key may have changed or
    // ended the selection.
    if (SelectedCellCombatant()) {
        MoveRangeKey();
        AttackRangeKey();
    }
}

void GridExamineSettings::TickExternalCall() {
    // While another command uses the boxes, call keys work if that command asked for combatant
    // boxes.
    if (isExternalCall && externalCallShowCombatant) {
        CheckCombatantInfoCall();
    }
}

void GridExamineSettings::TickToggles() {
    for (auto entry : cellInfo) {
        entry->TickToggle();
    }
}

// Called from `Tick` and from an open combatant box, so it checks everything itself, including
// that somebody stands on the cell. The result tells the box that the key was used up.
bool GridExamineSettings::MoveRangeKey() {
    if (!showMoveRange || moveRangeAuto || !SelectedCellCombatant() || !ExamineKeyPressed(moveRangeKeyID)) {
        return false;
    }
    Qarn::InputKeys()->ResetInputAxes(true);
    PlayExamineSound(moveRangeAudio, channelMoveRange, moveRangeVolume);
    ToggleMoveRange();
    return true;
}

bool GridExamineSettings::AttackRangeKey() {
    if (!showAttackRange || attackRangeAuto || !SelectedCellCombatant() || !ExamineKeyPressed(attackRangeKeyID)) {
        return false;
    }
    Qarn::InputKeys()->ResetInputAxes(true);
    PlayExamineSound(attackRangeAudio, channelAttackRange, attackRangeVolume);
    ToggleAttackRange();
    return true;
}

// Choosing cells.

void GridExamineSettings::StopSelectionHighlights(Ref<BattleGridCellComponent> cell) {
    // There is no old cell when the first one is selected.
    if (!cell) {
        return;
    }
    // Which of the five was started is not remembered, since the choice depends on the cell and
    // its occupant at that time. So each of them is stopped.
    for (auto type : {GridHighlightType::ExamineSelection, GridHighlightType::ExamineSelectionBlocked,
                      GridHighlightType::ExamineSelectionPlayer, GridHighlightType::ExamineSelectionAlly,
                      GridHighlightType::ExamineSelectionEnemy}) {
        BattleGridHelper::StopHighlight(cell, type);
    }
}

// Moves the selection to `cell`, or clears it when `cell` is null. Removal comes first because it
// needs the old cell and the old ranges; only then is the new cell stored, which the boxes and
// toggles below read back from the grid.
void GridExamineSettings::SelectCell(Ref<BattleGridCellComponent> cell, bool isHover) {
    auto grid = ExamineGridSettings();
    if (cell == grid->SelectedCell()) {
        return;
    }
    // Emptying the ranges also matters for the automatic toggles below: a toggle on a range that
    // is still filled would hide it instead of showing the new one.
    RemoveMoveRange();
    if (ExamineHighlights()->IsEnabled(GridHighlightType::ExamineUseRange)) {
        RemoveAttackRange();
    }
    StopSelectionHighlights(grid->SelectedCell());
    grid->SetSelectedCell(cell);
    if (cell) {
        CameraToCell(cell, isHover);
        if (auto occupant = cell->Combatant()) {
            ShowCombatantInfoBox(true, occupant, {});
            if (showMoveRange && moveRangeAuto) {
                ToggleMoveRange();
            }
            if (showAttackRange && attackRangeAuto) {
                ToggleAttackRange();
            }
        } else {
            // An empty cell closes the automatic boxes; those opened by accepting or by key stay.
            CloseCombatantInfoBox(true);
        }
        auto highlights = ExamineHighlights();
        // With `examineCombatantIsBlocked` on, an occupied cell that is not blocked itself gets
        // the blocked highlight and cursor; with it off, the same cell gets the normal ones.
        const bool blocked = cell->IsBlocked() || (highlights->examineCombatantIsBlocked && !cell->IsEmpty());
        const auto type = blocked ? GridHighlightType::ExamineSelectionBlocked : GridHighlightType::ExamineSelection;
        // In the other two forms the cursor belongs to whatever command is running.
        if (!isAlwaysActive && !isExternalCall) {
            auto cursor = Qarn::Control()->Cursor();
            blocked ? cursor->ShowGridExamineSelectionBlocked() : cursor->ShowGridExamineSelection();
        }
        if (highlights->IsEnabled(type)) {
            BattleGridHelper::Highlight(cell, highlights->GetSelectionHighlight(type, cell));
        }
        ShowCellInfo(cell);
    } else {
        ResetCameraControlTarget();
        CloseCombatantInfoBox(true);
        CloseCellInfo();
    }
    // Comes last, as the text is filled in from the newly selected cell.
    ShowInfoBox();
}

bool GridExamineSettings::CheckAcceptCell(Ref<BattleGridCellComponent> cell) {
    return cell && cell->Combatant();
}

// Accepting a cell without a combatant merely selects it. Accepting the selecting combatant's own
// cell ends the command, though not the background form. Accepting another combatant opens the
// boxes that have neither `autoShow` nor a call key.
void GridExamineSettings::AcceptCell(Ref<BattleGridCellComponent> cell) {
    auto grid = ExamineGridSettings();
    if (!CheckAcceptCell(cell)) {
        SelectCell(cell, true);
        return;
    }
    if (cell != grid->SelectedCell()) {
        SelectCell(cell, true);
    }
    if (!isAlwaysActive && cell->Combatant() == grid->SelectingCombatant()) {
        Close();
        return;
    }
    ShowCombatantInfoBox(false, cell->Combatant(), QARN_BIND(this, CombatantInfoClosed));
}

// The boxes.

void GridExamineSettings::ShowInfoBox() {
    // The general info stays away while a called box is open; `CombatantInfoClosed` brings it
    // back.
    if (isCombatantInfoCalled) {
        return;
    }
    auto grid = ExamineGridSettings();
    auto cell = grid->SelectedCell();
    auto user = grid->SelectingCombatant();
    ShowInfo([&](const std::string& text) { return GridCellInfoChoice::CellInfoReplace(text, cell, user); });
}

void GridExamineSettings::ShowCellInfo(Ref<BattleGridCellComponent> cell) {
    auto user = ExamineGridSettings()->SelectingCombatant();
    for (auto entry : cellInfo) {
        entry->Show(user, cell);
    }
}

void GridExamineSettings::CloseCellInfo() {
    for (auto entry : cellInfo) {
        entry->Close();
    }
}

void GridExamineSettings::ShowCombatantBox(Ref<GridExamineBestiaryChoice> entry, Ref<Combatant> examined,
                                           bool cancellable, NotifyBool callback) {
    auto user = CombatantUser();
    Ref<Combatant> shown = examined;
    if (entry->useUser) {
        auto group = Qarn::Game()->ActiveGroup();
        // Can end up null when there is neither a user nor an active group. `Show` then takes no
        // control blocks and plays no sound.
        shown = user ? user : (group ? group->BattleLeader() : Ref<Combatant>());
    }
    entry->Show(shown, /*asAcceptDialogue=*/false, cancellable, callback, QARN_BIND(this, CombatantInfoTick));
}

// Handles the boxes of one kind: `autoShow` true on selecting a cell, false on accepting it. Boxes
// with a call key are passed over here. Accepted boxes can be cancelled, automatic ones cannot.
void GridExamineSettings::ShowCombatantInfoBox(bool autoShow, Ref<Combatant> combatant, NotifyBool callback) {
    auto user = CombatantUser();
    for (auto entry : combatantInfoDisplay) {
        if (entry->autoShow != autoShow || entry->useCallKey) {
            continue;
        }
        if (entry->CheckShow(user, combatant)) {
            ShowCombatantBox(entry, combatant, !autoShow, callback);
        } else {
            // A box may still be open from the cell before. With `showForEnemies` off, moving from
            // an ally to an enemy has to close it, or it would go on telling of the ally.
            entry->Close();
        }
    }
    UpdateCombatantInfoCalled();
    // A called box takes the place of the general info and the cell boxes.
    if (!autoShow && isCombatantInfoCalled) {
        CloseInfo();
        CloseCellInfo();
    }
}

void GridExamineSettings::CloseCombatantInfoBox(bool autoShow) {
    for (auto entry : combatantInfoDisplay) {
        if (entry->autoShow == autoShow) {
            entry->Close();
        }
    }
    UpdateCombatantInfoCalled();
}

void GridExamineSettings::CloseCombatantInfoBox() {
    for (auto entry : combatantInfoDisplay) {
        entry->Close();
    }
    UpdateCombatantInfoCalled();
}

// Automatic boxes do not count, as they are meant to stand beside the general info.
void GridExamineSettings::UpdateCombatantInfoCalled() {
    isCombatantInfoCalled = combatantInfoDisplay.Any(
        [](const Ref<GridExamineBestiaryChoice>& entry) { return !entry->autoShow && entry->IsOpen(); });
}

// Several called boxes can be open at once, so the general info returns when the last of them has
// closed.
void GridExamineSettings::CombatantInfoClosed(bool /*accepted*/) {
    UpdateCombatantInfoCalled();
    if (!isCombatantInfoCalled) {
        ShowInfoBox();
    }
}

// Polls the call keys of the combatant boxes. It is used by `Tick` as well as for another
// command's cell.
void GridExamineSettings::CheckCombatantInfoCall() {
    auto grid = ExamineGridSettings();
    auto user = CombatantUser();
    bool changed = false;
    for (auto entry : combatantInfoDisplay) {
        if (!entry->CheckCall()) {
            continue;
        }
        // Set before the early `continue`, so that the flag is updated even if the press merely
        // closes a box.
        changed = true;
        Ref<Combatant> called;
        if (entry->callCursorOver) {
            called = Qarn::Battle()->CursorOverCombatant();
            // The selection follows the cursor's combatant, so the ranges and cell boxes match the
            // called box. In an external call the selection belongs to the other command and is
            // not moved.
            if (called && !isExternalCall && called->Grid()->Cell()) {
                SelectCell(called->Grid()->Cell(), true);
            }
        } else {
            called = SelectedCellCombatant();
            if (!called) {
                entry->Close();
                continue;
            }
        }
        // A second press that counts as closing, a combatant the box may not show for, or nobody
        // under the cursor: each leads to the close below. For example, with `closeOn2nd` off,
        // pressing again for the same combatant shows the box again.
        if (called && !entry->CheckCloseCall(called) && entry->CheckShow(user, called)) {
            ShowCombatantBox(entry, called, /*cancellable=*/true, QARN_BIND(this, CombatantInfoClosed));
        } else {
            entry->Close();
        }
    }
    if (changed) {
        UpdateCombatantInfoCalled();
    }
}

// Called by an open combatant box on its tick. True means that the key press has been dealt with
// here.
bool GridExamineSettings::CombatantInfoTick() {
    if (isExternalCall) {
        return false;
    }
    // While a called box is open, the cancel press closes just the called boxes; ending the
    // examining itself takes another press.
    if (CancelEndsExamine()) {
        CloseCombatantInfoBox(false);
        return true;
    }
    if (MoveRangeKey()) {
        return true;
    }
    // The attack range leaves the frame's keys to the box.
    AttackRangeKey();
    return false;
}

// The ranges.

void GridExamineSettings::ToggleMoveRange() {
    auto grid = ExamineGridSettings();
    auto cell = grid->SelectedCell();
    auto examined = SelectedCellCombatant();
    auto highlights = ExamineHighlights();
    // The range may be toggled when at least one of its three highlights is enabled, since
    // otherwise nothing would be seen.
    if (!path || !examined ||
        !(highlights->IsEnabled(GridHighlightType::ExamineMoveRange) ||
          highlights->IsEnabled(GridHighlightType::ExamineMoveRangeBlocked) ||
          highlights->IsEnabled(GridHighlightType::ExamineMoveRangePassable))) {
        return;
    }
    // A filled finder means that the range is on display. Blocked cells are asked too, because a
    // combatant that is hemmed in can have those and no targets.
    if (!path->availableTargets.IsEmpty() || !path->blockedCells.IsEmpty()) {
        RemoveMoveRange();
        return;
    }
    auto selecting = grid->StoredSelectingCombatant();
    // Without a selecting combatant there are no sides to compare, so the full range is used.
    // Otherwise, with `moveRangeMaxEnemy` on and `moveRangeMaxAlly` off, an enemy shows its full
    // range and an ally what it has left.
    auto type = MoveRangeType::Max;
    if (selecting) {
        const bool maximum = selecting->IsEnemy(examined) ? moveRangeMaxEnemy : moveRangeMaxAlly;
        type = maximum ? MoveRangeType::Max : MoveRangeType::Current;
    }
    path->CreateMoveRange(examined, type, std::nullopt, std::nullopt);
    // The cell the combatant stands on is no move. Targets of own cell, X and Y become X and Y;
    // with the own cell alone, the list is empty and nothing is highlighted.
    path->availableTargets.Remove(cell);
    if (!path->availableTargets.IsEmpty()) {
        HighlightMoveRange(true);
    }
}

void GridExamineSettings::HighlightMoveRange(bool start) {
    HighlightRange(path, start, enclosingMoveRange, GridHighlightType::ExamineMoveRange,
                   GridHighlightType::ExamineMoveRangeBlocked, GridHighlightType::ExamineMoveRangePassable);
}

void GridExamineSettings::RemoveMoveRange() {
    if (path) {
        // The highlights are stopped from the finder's own lists, so this has to happen before
        // they are cleared.
        HighlightMoveRange(false);
        path->Clear();
    }
}

void GridExamineSettings::ToggleAttackRange() {
    auto cell = ExamineGridSettings()->SelectedCell();
    auto examined = SelectedCellCombatant();
    if (!examined || !ExamineHighlights()->IsEnabled(GridHighlightType::ExamineUseRange)) {
        return;
    }
    // A filled list means that the range is on display, so this press hides it.
    if (!useRangeCells.IsEmpty()) {
        RemoveAttackRange();
        return;
    }
    auto ability =
        useCounterRange ? examined->Abilities()->GetCounterAttack() : examined->Abilities()->GetCurrentBaseAttack();
    auto level = ability ? ability->GetActiveLevel() : Ref<ActiveAbility>();
    // Without an attack or an active level the list stays empty. Nothing is highlighted then, and
    // the next toggle tries again.
    if (level) {
        level->targetSettings->GetUseRangeCells(examined, useRangeCells, ability, {});
    }
    useRangeCells.Remove(cell);
    BattleGridHelper::Highlight(useRangeCells, GridHighlightType::ExamineUseRange);
}

void GridExamineSettings::RemoveAttackRange() {
    // The list is the record of which cells were highlighted, so it is emptied after the
    // highlights are stopped.
    BattleGridHelper::StopHighlight(useRangeCells, GridHighlightType::ExamineUseRange);
    useRangeCells.Clear();
}

// Needs the selected cell, so it must run before the grid's selection is cleared.
void GridExamineSettings::StopHighlights() {
    RemoveMoveRange();
    RemoveAttackRange();
    StopSelectionHighlights(ExamineGridSettings()->SelectedCell());
}

// Ending.

void GridExamineSettings::Close() {
    auto grid = ExamineGridSettings();
    // Fetched before the selection is cleared further down, as the block and the shortcut still
    // have to be released on this combatant.
    auto selecting = grid->SelectingCombatant();
    // With this already false, `Clear` at the end does not release the action block a second time.
    isSelecting = false;
    if (!isAlwaysActive && blockActionUse && selecting) {
        selecting->Actions()->SetBlockActionUse(false);
    }
    ResetCameraControlTarget();
    StopHighlights();
    Qarn::InputKeys()->ResetInputAxes(true);
    CloseInfo();
    CloseCellInfo();
    CloseCombatantInfoBox();
    // A different shortcut may have become active since the start; that one is left in place.
    if (selecting && Is<GridExamineShortcut>(selecting->Shortcuts()->Active())) {
        selecting->Shortcuts()->SetActive({});
    }
    // A local copy is called, so it does not matter if the field changes while the selection is
    // being cleared.
    auto closed = notify;
    grid->ClearCellSelection();
    if (!closed.IsEmpty()) {
        closed();
    }
    Clear();
}

// Resets the state without calling `notify`. It can stand alone as well as finish `Close`, so it
// repeats the closing of boxes and highlights, which does nothing when they are already gone.
void GridExamineSettings::Clear() {
    CloseInfo();
    CloseCellInfo();
    CloseCombatantInfoBox();
    StopHighlights();
    Qarn::Control()->Cursor()->RemoveGridExamineSelections();
    // Still selecting means that `Close` has not run, so the action block has to be released here.
    if (isSelecting) {
        auto selecting = ExamineGridSettings()->SelectingCombatant();
        if (!isAlwaysActive && blockActionUse && selecting) {
            selecting->Actions()->SetBlockActionUse(false);
        }
        isSelecting = false;
    }
    isAlwaysActive = false;
    isExternalCall = false;
    ForgetCameraControlTarget();
    notify = {};
    if (path) {
        path->Clear();
    }
    useRangeCells.Clear();
}

// Boxes for another command's cell.

void GridExamineSettings::ExternalExamine(Ref<BattleGridCellComponent> cell, bool showCellInfo,
                                          bool showCombatantInfo) {
    CreatePathFinder();
    // Background examining gives way to the other command. This must come before the flags below
    // are set, because `Close` ends in `Clear`, which resets the external flag.
    if (IsAlwaysActiveOn()) {
        Close();
    }
    if (cell) {
        isExternalCall = true;
        externalCallShowCombatant = showCombatantInfo;
        if (cell->Combatant() && showCombatantInfo) {
            ShowCombatantInfoBox(true, cell->Combatant(), {});
        } else {
            // Either nobody stands on the cell or combatant boxes are not wanted, so an automatic
            // box from the previous cell has to go.
            CloseCombatantInfoBox(true);
        }
        if (showCellInfo) {
            ShowCellInfo(ExamineGridSettings()->SelectedCell());
            return;
        }
    } else {
        // A null cell ends the external call: the automatic boxes close here and the cell boxes
        // below.
        isExternalCall = false;
        CloseCombatantInfoBox(true);
    }
    CloseCellInfo();
}

}  // namespace QarnFramework
