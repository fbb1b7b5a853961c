/*
 * Runs one grid move as a battle action: it announces the move when it is added and when it
 * starts, collects the move animation into the action's events, and finally settles the battle's
 * move state. The constructor builds the grid path, which the action holds until ActionEndSetup
 * ends or clears it. ActionEndSetup also writes the state that CanUse reads, and so a move that
 * may be made only once is refused the next time. Calculate has no result to work out and just
 * reports back.
 */
#include "framework/battle/grid/grid_move_action.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/grid_path.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"

namespace QarnFramework {

QARN_CLASS(GridMoveAction, BaseAction) {
    QARN_HOLDS(gridMoveShortcut);
}

namespace {

/// The combatant's own console line for a grid move, else the console's.
void PrintGridMoveLine(Ref<Combatant> user, bool own, Ref<ConsoleTextActionSimple> ownLine,
                       Ref<ConsoleTextActionSimple> consoleLine) {
    if (!Qarn::ConsoleSettings()->displayActions) {
        return;
    }
    // An own line that is switched on but not set also falls back to the console's line, so the
    // switch alone does not silence the message.
    const auto line = own && ownLine ? ownLine : consoleLine;
    if (line) {
        line->Print(user);
    }
}

}  // namespace

GridMoveAction::GridMoveAction(Ref<Combatant> user, Ref<Combatant> target,
                               const List<Ref<BattleGridCellComponent>>& path, float moveCost, float actionCost,
                               Ref<GridMoveShortcut> gridMoveShortcut)
    : GridMoveAction(user, target, Make<SharedList<Ref<BattleGridCellComponent>>>(path), moveCost, actionCost,
                     gridMoveShortcut) {}

GridMoveAction::GridMoveAction(Ref<Combatant> user, Ref<Combatant> target,
                               Ref<SharedList<Ref<BattleGridCellComponent>>> path, float moveCost, float actionCost,
                               Ref<GridMoveShortcut> gridMoveShortcut)
    : BaseAction(user), gridMoveShortcut(gridMoveShortcut) {
    // A move that ends at no other combatant targets the mover itself.
    this->target = {target ? target : user};
    // A caller may leave out the shortcut; the user's own grid move shortcut then stands in, for
    // Shortcut() and the info text.
    if (!this->gridMoveShortcut && user) {
        this->gridMoveShortcut = user->Shortcuts()->GridMoveShortcut();
    }
    gridPath = Make<QarnFramework::GridPath>(user, path, moveCost);
    this->actionCost = actionCost;
    originalActionCost = actionCost;
}

void GridMoveAction::OnConstructed() {
    BaseAction::OnConstructed();
    CheckActionAffiliation();
}

bool GridMoveAction::IsType(ActionType type) {
    return type == ActionType::GridMove;
}

Ref<IShortcut> GridMoveAction::Shortcut() {
    return gridMoveShortcut;
}

bool GridMoveAction::CanUse() {
    // This comes before the user is looked at, so with ignoreCanUse even a dead or missing user
    // passes.
    if (ignoreCanUse) {
        return true;
    }
    if (!user || user->Status()->IsDead()) {
        return false;
    }
    const auto effects = user->Status()->Effects();
    return !effects->BlockAllActions() && !effects->StopMovement() &&
           user->Battle()->GridMoveState() != GridMoveState::Performed;
}

void GridMoveAction::ActionAdded() {
    if (user) {
        const auto setting = user->Setting();
        PrintGridMoveLine(user, setting && setting->ownConsoleAddGridMove,
                          setting ? setting->consoleAddGridMove : Ref<ConsoleTextActionSimple>{},
                          Qarn::ConsoleSettings()->actionAddGridMove);
    }
}

void GridMoveAction::ActionStartSetup() {
    if (!user) {
        return;
    }
    const auto texts = Qarn::BattleTexts();
    if (texts->showInfo && texts->gridMoveInfo) {
        texts->gridMoveInfo->Show(user, "", As<IContentSimple>(gridMoveShortcut));
    }
    const auto setting = user->Setting();
    PrintGridMoveLine(user, setting && setting->ownConsoleGridMove,
                      setting ? setting->consoleGridMove : Ref<ConsoleTextActionSimple>{},
                      Qarn::ConsoleSettings()->actionGridMove);
    user->GetBattleAnimation(BattleAnimationType::GridMove, events);
}

void GridMoveAction::Calculate(List<Ref<Combatant>>& /*targets*/, float /*damageFactor*/, bool /*animate*/,
                               Ref<Engine::WorldObject> /*flyingTextTargetObject*/,
                               const ActionCalculationFinished& notify) {
    // A move hits no one, so an empty result is reported at once. The call must still be made,
    // since a caller that passed a callback is told of the end only through it.
    if (!notify.IsEmpty()) {
        notify({});
    }
}

void GridMoveAction::ActionEndSetup() {
    if (!user) {
        return;
    }
    // The state is set before the path is touched and also for a user that died on the way, so the
    // move counts as used in both cases.
    user->Battle()->SetGridMoveState(StateAfterMove());
    if (gridPath) {
        // The member is emptied before the path is ended, while the local reference keeps the path
        // alive. A second call then finds no path and cannot end it twice.
        const auto path = gridPath;
        gridPath = {};
        if (user->Status()->IsDead()) {
            path->Clear();
        } else {
            path->End();
        }
    }
}

GridMoveState GridMoveAction::StateAfterMove() {
    const auto rules = BattleGridHelper::MoveCommand();
    // useOnlyOnce is the main switch and the three others refine it: with useOnlyOnce on and
    // useOnlyOncePlayer off, a player's move leaves the state Available.
    if (!rules->useOnlyOnce) {
        return GridMoveState::Available;
    }
    switch (actionAffiliation) {
        case CombatantAffiliationType::Player:
            return rules->useOnlyOncePlayer ? GridMoveState::Performed : GridMoveState::Available;
        case CombatantAffiliationType::Ally:
            return rules->useOnlyOnceAlly ? GridMoveState::Performed : GridMoveState::Available;
        case CombatantAffiliationType::Enemy:
            return rules->useOnlyOnceEnemy ? GridMoveState::Performed : GridMoveState::Available;
    }
    // An affiliation outside the three cases leaves the battle's state as it was.
    return user->Battle()->GridMoveState();
}

}  // namespace QarnFramework
