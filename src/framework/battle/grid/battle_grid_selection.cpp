/*
 * Runs the cell selection modes of a grid battle, with one mode in force at a time. The mode, the
 * selecting combatant and the selected cell are shared state. Starting a selection first clears
 * the command of the old mode, and each tick then goes to the command object of the current one.
 * While no mode is set, ticking may start the always active examine, which is closed again once
 * its conditions fail. Closing a selection clears the command before the mode is reset, because
 * the mode tells which command to clear.
 */
#include "engine/scene/transform.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_combatant_placement_settings.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"
#include "framework/battle/grid/commands/grid_target_cell_selection_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/slots/combatant_shortcuts.h"

namespace QarnFramework {

namespace {

// Gives an empty reference when there is no active group, so callers have to test the result.
Ref<Combatant> ActiveBattleLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->BattleLeader() : Ref<Combatant>();
}

// The combatant must not be empty, as it is used untested. A missing battle menu counts as not
// being in target mode.
bool InTargetMode(Ref<Combatant> combatant) {
    auto menu = combatant->Battle()->BattleMenu();
    return menu && menu->Mode() == BattleMenuMode::Target;
}

/// A phase battle in which it is not the player's turn to act, or whose phase event runs.
bool OtherPhase(bool onlyPlayerPhase) {
    auto phase = As<PhaseBattle>(Qarn::Battle()->System());
    if (!phase) {
        return false;
    }
    // Tested before `onlyPlayerPhase`, so a running phase event counts even when that argument is
    // false.
    if (phase->PhaseEventRunning()) {
        return true;
    }
    auto group = Qarn::Game()->ActiveGroup();
    // With the player's faction 1 and the current faction 2, this is true if `onlyPlayerPhase` is
    // set and false if not. Without an active group it is false.
    return onlyPlayerPhase && group && phase->CurrentFactionID() != group->FactionID();
}

}  // namespace

Ref<Combatant> BattleGridSettings::SelectingCombatant() {
    return selectingCombatant ? selectingCombatant : ActiveBattleLeader();
}

void BattleGridSettings::InitSelection(GridSelectionType type, Ref<Combatant> combatant) {
    // Has to happen before the new combatant is stored, since the old one can't be reached
    // afterwards.
    if (selectingCombatant) {
        selectingCombatant->Shortcuts()->SetActive({});
    }
    // Still uses the old mode. After the assignment below it would clear the command about to
    // start and leave the previous one as it was.
    ClearCommand(selectionType);
    examine->ExternalExamine({}, false, false);
    selectionType = type;
    selectingCombatant = combatant;
}

void BattleGridSettings::ClearCommand(GridSelectionType type) {
    switch (type) {
        case GridSelectionType::Orientation:
            orientationSelection->Clear();
            break;
        case GridSelectionType::Move:
            moveCommand->Clear();
            break;
        case GridSelectionType::Examine:
            examine->Clear();
            break;
        case GridSelectionType::Target:
            targetCellSelection->Clear();
            break;
        case GridSelectionType::None:
        case GridSelectionType::Placement:
            break;
    }
}

// Resets the state but clears no command, so callers that end a mode do that first. `selectedCell`
// keeps its value.
void BattleGridSettings::ClearCellSelection() {
    selectionType = GridSelectionType::None;
    selectingCombatant = {};
    examine->ExternalExamine({}, false, false);
}

void BattleGridSettings::CloseSelections(Ref<Combatant> combatant) {
    // An empty combatant closes the selection whoever owns it, while a given one closes only its
    // own.
    if (combatant && combatant != selectingCombatant) {
        return;
    }
    if (selectionType == GridSelectionType::None || selectionType == GridSelectionType::Placement ||
        (selectionType == GridSelectionType::Examine && examine->IsAlwaysActiveOn())) {
        return;
    }
    ClearCommand(selectionType);
    ClearCellSelection();
}

void BattleGridSettings::CloseAlwaysActiveExamineTarget() {
    // Closes at once what TickExamine would otherwise close on a later tick, when it finds the
    // menu in target mode.
    if (selectionType == GridSelectionType::Examine && examine->IsAlwaysActiveOn() &&
        !examine->alwaysActiveDuringTargetSelection) {
        examine->Close();
    }
}

void BattleGridSettings::RotateToSelectedCell(bool gridRotation) {
    if (!selectingCombatant || !selectedCell) {
        return;
    }
    selectingCombatant->Object()->LookAt(selectedCell->GetTransform()->Position());
    auto object = selectingCombatant->WorldObject();
    if (Qarn::Battle()->Grid() && gridRotation && object) {
        auto angles = object->GetTransform()->EulerAngles();
        // LookAt may leave the combatant facing between two grid directions. Only the y angle is
        // replaced by the nearest one, and the other two are written back unchanged.
        angles.y = BattleGridHelper::GetDirectionRotation(object, GridDirectionRotationType::Nearest, true);
        object->GetTransform()->SetEulerAngles(angles);
    }
}

void BattleGridSettings::TargetCellSelectionCursor(Ref<BattleGridCellComponent> cell) {
    if (selectionType == GridSelectionType::Target) {
        targetCellSelection->TargetCellCursor(cell);
    }
}

void BattleGridSettings::Tick() {
    switch (selectionType) {
        case GridSelectionType::None:
            TickNone();
            // Returns instead of breaking because TickNone ticks the toggles itself, and they
            // would otherwise be ticked twice.
            return;
        case GridSelectionType::Placement:
            combatantPlacement->Tick();
            break;
        case GridSelectionType::Orientation:
            orientationSelection->Tick();
            break;
        case GridSelectionType::Move:
            moveCommand->Tick();
            break;
        case GridSelectionType::Examine:
            TickExamine();
            break;
        case GridSelectionType::Target:
            targetCellSelection->Tick();
            break;
    }
    // An external examine can run beside another mode, so it is ticked in addition to that mode's
    // command.
    if (examine->IsExternalCall()) {
        examine->TickExternalCall();
    }
    examine->TickToggles();
}

void BattleGridSettings::TickNone() {
    if (examine->alwaysActive && Qarn::Battle()->IsBattleRunning()) {
        auto battleSelecting = Qarn::Battle()->SelectingCombatant();
        auto combatant = battleSelecting ? battleSelecting : ActiveBattleLeader();
        // This check also rejects an empty combatant, which makes it possible to use the
        // combatant's grid below without another test.
        if (AlwaysActiveExamineAllowed(combatant)) {
            auto cell = selectedCell ? selectedCell : combatant->Grid()->Cell();
            examine->StartAlwaysActive(combatant, cell);
        }
    }
    examine->TickToggles();
}

bool BattleGridSettings::AlwaysActiveExamineAllowed(Ref<Combatant> combatant) {
    if (!examine->alwaysActiveDuringActions && Qarn::Battle()->Actions()->HasActive()) {
        return false;
    }
    if (OtherPhase(examine->alwaysActiveOnlyPlayerPhase) || !combatant) {
        return false;
    }
    // Unless examining is allowed during target selection, a menu must be open and not in target
    // mode. The menu is tested separately because InTargetMode is also false when there is none.
    return examine->alwaysActiveDuringTargetSelection ||
           (combatant->Battle()->BattleMenu() && !InTargetMode(combatant));
}

void BattleGridSettings::TickExamine() {
    // Only an always active examine is bound to these conditions; one opened otherwise goes
    // straight to its tick. They should match those in AlwaysActiveExamineAllowed, or the examine
    // could be opened and closed in turn. One difference is that a missing menu prevents the start
    // but doesn't end a running examine.
    if (examine->IsAlwaysActiveOn()) {
        bool targetSelection = !examine->alwaysActiveDuringTargetSelection && selectingCombatant &&
                               selectingCombatant->Battle()->BattleMenu() && InTargetMode(selectingCombatant);
        bool actions = !examine->alwaysActiveDuringActions && Qarn::Battle()->Actions()->HasActive();
        if (!Qarn::Battle()->IsBattleRunning() || targetSelection || actions ||
            OtherPhase(examine->alwaysActiveOnlyPlayerPhase)) {
            examine->Close();
            return;
        }
    }
    examine->Tick();
}

void BattleGridSettings::EndBattle() {
    if (examine->IsAlwaysActiveOn() || examine->IsExternalCall()) {
        examine->Close();
    }
    moveCommand->Clear();
    orientationSelection->Clear();
    targetCellSelection->Clear();
    examine->Clear();
    // A placement before the battle proper keeps its mode, so that it goes on being ticked.
    if (selectionType != GridSelectionType::Placement) {
        ClearCellSelection();
    }
}

}  // namespace QarnFramework
