/*
 * Turns the choice of a target, a point or a grid cell into the action its owner carries out.
 * Actions chosen here go through `AddAction`, which may ask the player first, and then
 * `DoAddAction`, which hands them to the combatant. The methods share `mode`, `items`,
 * `currentSelection`, `rayAction` and the breadcrumbs, and these must stay in step so that a
 * refused or stopped selection leads back to the level before it. Where a box is open, the result
 * is left in `currentSelection` and acted on once the box has closed.
 */
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/target_highlight.h"
#include "framework/battle/display/target_information_choice.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"
#include "framework/battle/grid/commands/grid_target_cell_selection_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/menu/battle_menu.h"
#include "framework/battle/menu/bm_items.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_raycast.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"

namespace QarnFramework {

namespace {

Ref<BattleGridSettings> TargetingGridSettings() {
    return Qarn::Battle()->SystemSettings()->gridSettings;
}

// Either reason is enough: the battle lets menus go back, or another combatant commands this one.
// `BattleMenu::GetMenu` puts the same test before its back entry, so the two should change
// together.
bool TargetingBackAllowed(Ref<Combatant> commandedBy) {
    return Qarn::Battle()->IsMenuBackAllowed() || !commandedBy.IsNull();
}

}  // namespace

// Handing the chosen action over.

void ActiveBattleMenu::AddAction(Ref<BaseAction> action) {
    targetHighlight->Clear();
    auto targets = Qarn::TargetSettings();
    // The order of the tests matters, as `targetConfirmation` may be null and is read through in
    // the last one. Only ability and item actions are asked about; other kinds go straight to
    // `DoAddAction`.
    const bool asks = targets->showTargetConfirmation && targets->targetConfirmation &&
                      (Is<AbilityAction>(action) || Is<ItemAction>(action)) &&
                      targets->targetConfirmation->battleSystemCheck->Check();
    if (asks) {
        targets->targetConfirmation->Show(
            action,
            Bind(
                this, [this](Ref<BaseAction> chosen, bool accepted) { TargetConfirmed(chosen, accepted); }, action));
        // Nothing has been handed over yet. The action waits in the callback, and
        // `TargetConfirmed` either passes it on or goes back a level.
        return;
    }
    DoAddAction(action);
}

void ActiveBattleMenu::TargetConfirmed(Ref<BaseAction> action, bool accepted) {
    if (accepted) {
        DoAddAction(action);
    } else {
        Back();
    }
}

// Ends the selection's own state first, so that neither the active shortcut nor the origin box
// outlives it, whichever way the action is then handed over.
void ActiveBattleMenu::DoAddAction(Ref<BaseAction> action) {
    owner->Shortcuts()->SetActive({});
    targetOriginBox = {};
    // Without a commander the combatant acts for itself, within its current turn. With one, the
    // action is set as its next action instead, and its battle menu is ended here.
    if (!commandedBy) {
        owner->Actions()->AddAccess(action, /*newTurn=*/false);
        return;
    }
    owner->Actions()->AddNextAction(action, NextBattleActionChange::Set);
    owner->Battle()->EndBattleMenu(true);
}

// Target selection started from outside the menu.

bool ActiveBattleMenu::StartTargetSelection(Ref<IShortcut> shortcut, bool blockBattleCamera) {
    return StartTargetSelection(shortcut, blockBattleCamera, settings->useGroupTarget, settings->useIndividualTarget);
}

// Tries the shortcut as if it were a menu entry. The current level is stored and its entries and
// ray cast are put aside first, so the new selection starts from a clear state. If the entry isn't
// accepted, all of that is undone step by step and false is returned.
bool ActiveBattleMenu::StartTargetSelection(Ref<IShortcut> shortcut, bool blockBattleCamera, bool useGroupTarget,
                                            bool useIndividualTarget) {
    const bool stored = ExternalStoreCurrent(BattleMenuMode::Target);
    auto rememberedRay = rayAction;
    auto rememberedItems = items;
    items.reset();
    if (rayAction) {
        rayAction->TargetRaycast()->Stop(owner);
        rayAction = {};
    }
    // Stays null for a shortcut that is neither an ability nor an item, which then takes the same
    // way out as a refused one. The entry gets empty content because it is never listed.
    Ref<UseBMItem> temporary;
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        temporary = Make<AbilityBMItem>(ability, Ref<ChoiceContent>(), blockBattleCamera);
    } else if (auto item = As<ItemShortcut>(shortcut)) {
        temporary = Make<ItemBMItem>(item, Ref<ChoiceContent>(), blockBattleCamera);
    }
    if (temporary && temporary->Accepted(owner, useGroupTarget, useIndividualTarget)) {
        return true;
    }
    // The level was not left after all. If its breadcrumb stayed, the next `Back` would lead to
    // the level that is already showing.
    if (stored) {
        RemoveLastStored();
    }
    items = rememberedItems;
    // Selecting the entry again brings back what its selection had set up before the attempt.
    if (auto selected = SelectedItem()) {
        selected->Selected(owner);
    }
    auto grid = TargetingGridSettings();
    // A grid selection runs in the grid settings and not in a box, so it has to be restarted
    // there. In other modes a ray cast that was stopped above is started anew through
    // `SetRayAction`.
    switch (mode) {
        case BattleMenuMode::GridExamine:
            grid->examine->Restart(owner);
            break;
        case BattleMenuMode::GridOrientation:
            grid->orientationSelection->Restart(owner);
            break;
        case BattleMenuMode::GridMove:
            grid->moveCommand->Restart(owner);
            break;
        default:
            if (rememberedRay) {
                SetRayAction(rememberedRay);
            }
            break;
    }
    return false;
}

// Stores the current level before a selection from outside replaces it, and tells whether a
// breadcrumb was really added. A closed menu, or one already in `nextMode`, stores nothing.
bool ActiveBattleMenu::ExternalStoreCurrent(BattleMenuMode nextMode) {
    if (!isOpen || nextMode == mode) {
        return false;
    }
    // At the first level only the list and the three grid modes are worth returning to. Deeper
    // down everything but a target level is. So `Ability` with no breadcrumbs is not stored,
    // `Ability` with one is, and `Target` is stored in neither case.
    const bool stores = breadcrumbs.IsEmpty()
                            ? mode == BattleMenuMode::List || mode == BattleMenuMode::GridMove ||
                                  mode == BattleMenuMode::GridOrientation || mode == BattleMenuMode::GridExamine
                            : mode != BattleMenuMode::Target;
    if (!stores) {
        return false;
    }
    // `StoreCurrent` returns nothing, so the count shows whether it added a level. The caller
    // needs this to remove its own breadcrumb and not an older one.
    const int before = breadcrumbs.Count();
    StoreCurrent();
    return breadcrumbs.Count() > before;
}

void ActiveBattleMenu::StopTargetSelection() {
    auto grid = TargetingGridSettings();
    switch (mode) {
        case BattleMenuMode::Target: {
            // The mode changes before the cursor is reset, so that `CombatantCursorOver` no longer
            // takes the menu for one that is choosing targets.
            SetMode(BattleMenuMode::None);
            Qarn::Control()->Cursor()->ShowAttackRange(owner);
            Qarn::Battle()->ResetCursorOverCombatant();
            targetHighlight->Clear();
            // The code says what follows the close: -1 goes back a level, -2 closes the menu. With
            // one breadcrumb it stays -1. With none, the battle menu ends at once if going back is
            // allowed, and otherwise the code becomes -2.
            int code = -1;
            if (breadcrumbs.IsEmpty()) {
                if (TargetingBackAllowed(commandedBy)) {
                    owner->Battle()->EndBattleMenu(true);
                    return;
                }
                code = -2;
            }
            currentSelection = code;
            if (box) {
                box->InitOut();
            } else if (code == -2) {
                // Without a box nothing reports the close, so it is done here.
                SetIsOpen(false);
            } else {
                Back();
            }
            CloseDescription();
            break;
        }
        case BattleMenuMode::GridMove:
            grid->moveCommand->Close(false);
            break;
        case BattleMenuMode::GridOrientation:
            grid->orientationSelection->Close(false);
            break;
        case BattleMenuMode::GridExamine:
            grid->examine->Close();
            break;
        default:
            break;
    }
}

// Aiming at a point.

void ActiveBattleMenu::SetRayAction(Ref<BaseAction> action) {
    // A null action only clears the aim and leaves mode and open state alone. With an action the
    // menu counts as open without a box, which is why `IsSpecialTick` then has the owner tick it.
    rayAction = action;
    if (!action) {
        return;
    }
    SetMode(BattleMenuMode::Target);
    SetIsOpen(true);
    if (Qarn::Battle()->Grid()) {
        TargetingGridSettings()->CloseAlwaysActiveExamineTarget();
    }
    owner->Shortcuts()->SetActive(action->Shortcut());
    action->TargetRaycast()->Start(owner);
}

void ActiveBattleMenu::SetRayPoint(Vector3 point) {
    auto action = rayAction;
    if (!action) {
        return;
    }
    // The ray cast stops before the point is written, so the action is handed over with a fixed
    // target. `rayTargetSet` marks `rayPoint` as valid and goes with it.
    action->TargetRaycast()->Stop(owner);
    action->rayTargetSet = true;
    action->rayPoint = point;
    AddAction(action);
    rayAction = {};
}

// Selections on the grid.

void ActiveBattleMenu::StartGridMoveSelection(Ref<GridMoveShortcut> shortcut, bool backToMenu, bool cancellable) {
    SetMode(BattleMenuMode::GridMove);
    canCancel = cancellable;
    targetHighlight->Clear();
    items.reset();
    SetIsOpen(true);
    TargetingGridSettings()->moveCommand->Start(
        owner, shortcut, cancellable, backToMenu ? NotifyBool(QARN_BIND(this, EndGridMoveSelection)) : NotifyBool());
}

void ActiveBattleMenu::StartGridOrientationSelection(Ref<GridOrientationShortcut> shortcut, bool backToMenu) {
    SetMode(BattleMenuMode::GridOrientation);
    targetHighlight->Clear();
    items.reset();
    SetIsOpen(true);
    TargetingGridSettings()->orientationSelection->Start(
        owner, shortcut, backToMenu ? NotifyBool(QARN_BIND(this, EndGridOrientationSelection)) : NotifyBool(),
        /*canCancel=*/true);
}

void ActiveBattleMenu::StartGridExamine(Ref<BattleGridCellComponent> selectedCell, bool backToMenu) {
    SetMode(BattleMenuMode::GridExamine);
    targetHighlight->Clear();
    items.reset();
    SetIsOpen(true);
    TargetingGridSettings()->examine->Start(owner, selectedCell, backToMenu ? Notify(QARN_BIND(this, Back)) : Notify());
}

// Runs in `Target` mode, so `ExternalStoreCurrent` doesn't store it as a level to return to. The
// callback is passed in every case, as a refusal must lead back.
void ActiveBattleMenu::StartGridTargetCellSelection(Ref<IShortcut> shortcut, bool blockBattleCamera) {
    SetMode(BattleMenuMode::Target);
    targetHighlight->Clear();
    SetIsOpen(true);
    TargetingGridSettings()->targetCellSelection->Start(
        owner, shortcut, NotifyBool(QARN_BIND(this, EndGridTargetCellSelection)), blockBattleCamera);
}

void ActiveBattleMenu::EndGridMoveSelection(bool accepted) {
    if (!accepted) {
        Back();
    }
}

void ActiveBattleMenu::EndGridMoveSelectionClose(bool accepted) {
    if (!accepted) {
        SetIsOpen(false);
    }
}

// Goes back whether the orientation was accepted or not, unlike the move selection, which goes
// back only when refused.
void ActiveBattleMenu::EndGridOrientationSelection(bool) {
    Back();
}

void ActiveBattleMenu::EndGridOrientationSelectionClose(bool) {
    SetIsOpen(false);
}

void ActiveBattleMenu::EndGridExamineClose() {
    SetIsOpen(false);
}

void ActiveBattleMenu::EndGridTargetCellSelection(bool accepted) {
    if (!accepted) {
        targetHighlight->Clear();
        Back();
    }
}

// Combatants in the scene.

bool ActiveBattleMenu::CombatantClicked(Ref<Combatant> combatant) {
    // Outside a target or command list a click means nothing to the menu, so the battle system
    // decides, and without a system the click stays unused.
    if (!HasItems() || (mode != BattleMenuMode::Target && mode != BattleMenuMode::Command)) {
        auto system = Qarn::Battle()->System();
        return system && system->CombatantClicked(combatant);
    }
    int found = -1;
    for (int i = 0; i < ItemCount(); i++) {
        if ((*items)[i]->Contains(owner, combatant)) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        return false;
    }
    // The first click only moves the selection; a click on the selected entry accepts it. With
    // entry 0 selected, a click on entry 2 selects 2 and still returns true, as the click is used
    // up.
    if (Qarn::TargetSettings()->targetAcceptOnlySelected && found != currentSelection) {
        if (content) {
            content->SetSelection(found);
        }
        return true;
    }
    targetHighlight->Clear();
    currentSelection = found;
    if (box) {
        box->InitOut();
    }
    CloseDescription();
    return true;
}

bool ActiveBattleMenu::CombatantCursorOver(Ref<Combatant> combatant, bool changed) {
    auto targets = Qarn::TargetSettings();
    auto cursor = Qarn::Control()->Cursor();
    auto shortcut = targetHighlight->Shortcut();
    if (mode == BattleMenuMode::Target && shortcut) {
        auto shortcutTargets = TargetSettings::Get(shortcut);
        if (!combatant) {
            if (!cursor->ShowTargetOverBox(owner, shortcut)) {
                cursor->ShowTargetNone(shortcutTargets);
            }
        } else if (targetHighlight->AvailableTargets().Contains(combatant)) {
            cursor->ShowTargetValid(shortcutTargets);
        } else {
            cursor->ShowTargetInvalid(shortcutTargets);
        }
    } else if (mode != BattleMenuMode::Target && changed) {
        if (combatant) {
            cursor->ShowAttackRangeCursorOver(owner, combatant);
        } else {
            cursor->RemoveAttackRangeCursorOver(owner);
        }
    }
    if (!targets->targetCursorOverSelection) {
        return false;
    }
    // A newly entered combatant passes, and so does the first check while
    // `initialTargetCursorOver` is set. Resting on the same combatant passes only with
    // `targetCursorOverMouseMoveOnly` and a moved mouse, so a still mouse doesn't override a
    // selection made by keys.
    if (changed || initialTargetCursorOver) {
        if (!combatant) {
            return false;
        }
    } else if (!targets->targetCursorOverMouseMoveOnly || !Qarn::Control()->MouseMoved() || !combatant) {
        return false;
    }
    if (!HasItems() || (mode != BattleMenuMode::Target && mode != BattleMenuMode::Command)) {
        return false;
    }
    // Cleared only here, once there is a list to search, so the earlier returns don't use up the
    // first check.
    initialTargetCursorOver = false;
    for (int i = 0; i < ItemCount(); i++) {
        if (!(*items)[i]->Contains(owner, combatant)) {
            continue;
        }
        if (targets->rotateToTargetCursorOver) {
            targetHighlight->RotateToTarget(true);
        }
        if (i != currentSelection && content) {
            content->SetSelection(i);
            return true;
        }
    }
    return false;
}

// Drops.

bool ActiveBattleMenu::DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (!drag || !drag->IsShortcut(wrapper)) {
        return false;
    }
    // A commanded combatant can't use the shortcut directly. Its action has to pass through
    // `AddAction`, so that it is confirmed where asked for and set as the next action.
    if (!commandedBy) {
        return wrapper->UseOn(combatant, true);
    }
    auto action = wrapper->GetAction();
    if (!action) {
        return false;
    }
    action->SetTarget(combatant);
    AddAction(action);
    return true;
}

}  // namespace QarnFramework
