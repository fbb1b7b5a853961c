/*
 * Turns moving, turning and examining on the battle grid into commands that can be offered to a
 * combatant and used. Each Use first repeats its own CanUse and gives up with false when that
 * fails; past this test it reports true, even where nothing could be started. A player-controlled
 * user who targets just itself gets a selection mode of the battle menu for moving or turning.
 * Otherwise a move is queued as an action and a turn is made at once, while examining works
 * through the menu alone. Targets are judged by shared helpers, which accept combatants that stand
 * on a cell.
 */
#include "framework/items/shortcuts/grid_command_shortcut.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"
#include "framework/battle/grid/grid_move_action.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/menu/battle_menu_enums.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(GridMoveShortcut, ActionCommandShortcut) {
    QARN_HOLDS(gridMove);
}

QARN_CLASS(GridOrientationShortcut, CommandShortcut) {}

QARN_CLASS(GridExamineShortcut, CommandShortcut) {}

namespace {

/// False while the user's battle menu is already in that mode.
bool GridCommandMenuFree(Ref<Combatant> user, BattleMenuMode mode) {
    // A user without a battle menu has no mode to clash with, so the command stays free. Each
    // CanUse asks UserReady before calling this, as the user is followed here without a null test.
    auto menu = user->Battle()->BattleMenu();
    return !menu || menu->Mode() != mode;
}

// The tests run from the outside in, so a null target or one without a grid part ends the chain
// before Cell() is reached. Code that has passed CanTarget may therefore read the target's cell
// without testing again.
bool GridCommandOnCell(Ref<Combatant> target) {
    return target && target->Battle()->InBattle() && target->Grid() && target->Grid()->Cell();
}

// Choosing by hand takes a single target that is the user itself. With another combatant as the
// target, with two targets, or under AI control, the caller goes on without a selection.
bool GridCommandPlayerChooses(Ref<Combatant> user, const List<Ref<Combatant>>& targets) {
    return user->IsPlayerControlled() && !user->IsAIControlled() && targets.Count() == 1 && targets[0] == user;
}

/// The user once for every available combatant that the command accepts.
List<Ref<Combatant>> GridCommandTargets(CommandShortcut& command, Ref<Combatant> user,
                                        const std::optional<List<Ref<Combatant>>>& available) {
    List<Ref<Combatant>> targets;
    // Without a list of candidates the result is empty; no search for combatants is made in its
    // place.
    if (!available) {
        return targets;
    }
    for (auto candidate : *available) {
        if (command.CanTarget(user, candidate)) {
            targets.Add(user);
        }
    }
    return targets;
}

// The order of the targets decides: if the first of three is refused and the other two are
// accepted, the second is returned. An empty reference means that none was accepted, so callers
// test the result.
Ref<Combatant> GridCommandFirstTarget(CommandShortcut& command, Ref<Combatant> user,
                                      const List<Ref<Combatant>>& targets) {
    for (auto target : targets) {
        if (command.CanTarget(user, target)) {
            return target;
        }
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Moving

Ref<IShortcut> GridMoveShortcut::GetCopy(int /*quantity*/) {
    // The copy holds the same settings object, not a duplicate, so a change inside the settings
    // shows in both shortcuts.
    return Make<GridMoveShortcut>(gridMove);
}

bool GridMoveShortcut::IsEqual(Ref<IShortcut> other) {
    auto move = As<GridMoveShortcut>(other);
    if (!move) {
        return false;
    }
    // Two shortcuts without settings are equal; one with and one without are not. Past this test
    // both references can be followed.
    if (!gridMove || !move->gridMove) {
        return !gridMove && !move->gridMove;
    }
    // The move type alone is compared, so moves that differ in other settings still count as
    // equal.
    return gridMove->moveType == move->gridMove->moveType;
}

bool GridMoveShortcut::CanUse(Ref<Combatant> user, bool checkTime, bool /*checkUseCosts*/) {
    // UserReady has to stay first, because the grid part is followed only after it has passed.
    if (!UserReady(user) || !user->Grid()->CanMove() || !GridCommandMenuFree(user, BattleMenuMode::GridMove)) {
        return false;
    }
    // With checkTime false the action cost is left out of the answer. Use passes true, so a
    // command allowed by such a looser check can still be refused when it is used.
    return !checkTime || user->Battle()->CanUse(Qarn::Battle()->GetGridMoveActionCost(user));
}

bool GridMoveShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool /*useAction*/) {
    if (!CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true)) {
        return false;
    }
    if (GridCommandPlayerChooses(user, targets)) {
        auto menu = user->Battle()->BattleMenu();
        if (menu) {
            menu->ExternalStoreCurrent(BattleMenuMode::GridMove);
            // IsOpen is read before the selection starts, so backToMenu tells whether the menu was
            // open when the command was used.
            menu->StartGridMoveSelection(this, /*backToMenu=*/menu->IsOpen(), /*cancellable=*/true);
        }
    } else if (gridMove) {
        Ref<GridMoveAction> action;
        // GetMoveAction reports success and also fills in the action. Both are tested, so a user
        // for whom no move is found queues nothing.
        if (gridMove->GetMoveAction(user, targets, {}, {}, action, this) && action) {
            user->Actions()->AddAccess(action, /*newTurn=*/false);
        }
    }
    return true;
}

List<Ref<Combatant>> GridMoveShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                          const std::optional<List<Ref<Combatant>>>& available) {
    return GridCommandTargets(*this, user, available);
}

bool GridMoveShortcut::CanTarget(Ref<Combatant> /*user*/, Ref<Combatant> target) {
    return GridCommandOnCell(target);
}

Ref<QarnFramework::CastTimeSettings> GridMoveShortcut::CastTimeSettings() {
    // The cast time comes from the battle settings and not from gridMove, so it is the same for
    // every grid move.
    return Qarn::Battle()->Settings()->gridMoveCastTime;
}

float GridMoveShortcut::GetActionCost(Ref<Combatant> user, BattleSystemType type) {
    // CanUse takes its cost from Qarn::Battle(), while this asks the system handed to the lambda
    // for the given type.
    return SystemActionCost(type, [&](Ref<BaseBattle> system) { return system->GetGridMoveActionCost(user); });
}

Ref<DataObject> GridMoveShortcut::SaveGame() {
    auto data = Make<DataObject>();
    if (gridMove) {
        data->Set("gridMove", gridMove->GetData());
    }
    WriteTypeName(data);
    return data;
}

void GridMoveShortcut::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // Copies share their settings object, so loading makes a new one instead of writing into the
    // old. When the key is absent the new settings keep their defaults, and gridMove is not null
    // afterwards.
    gridMove = Make<GridMoveSettings>();
    if (auto saved = data->GetFile("gridMove")) {
        gridMove->SetData(saved);
    }
}

List<Ref<LanguageContent>>& GridMoveShortcut::Texts() {
    return Qarn::BattleTexts()->gridMoveCommandText;
}

// ---------------------------------------------------------------------------------------------------------------------
// Turning

Ref<IShortcut> GridOrientationShortcut::GetCopy(int /*quantity*/) {
    return Make<GridOrientationShortcut>(useCenter);
}

bool GridOrientationShortcut::IsEqual(Ref<IShortcut> other) {
    auto orientation = As<GridOrientationShortcut>(other);
    return orientation && orientation->useCenter == useCenter;
}

bool GridOrientationShortcut::CanUse(Ref<Combatant> user, bool /*checkTime*/, bool /*checkUseCosts*/) {
    if (!UserReady(user)) {
        return false;
    }
    // Turning counts as movement: an effect that only stops movement blocks it just as one that
    // blocks all actions does. Neither flag of CanUse is looked at, so no action cost is tested.
    auto effects = user->Status()->Effects();
    return !effects->BlockAllActions() && !effects->StopMovement() &&
           GridCommandMenuFree(user, BattleMenuMode::GridOrientation);
}

bool GridOrientationShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool /*useAction*/) {
    if (!CanUse(user, /*checkTime=*/false, /*checkUseCosts=*/false)) {
        return false;
    }
    if (GridCommandPlayerChooses(user, targets)) {
        if (auto menu = user->Battle()->BattleMenu()) {
            menu->ExternalStoreCurrent(BattleMenuMode::GridOrientation);
            menu->StartGridOrientationSelection(this, /*backToMenu=*/menu->IsOpen());
        }
        return true;
    }
    // Stays empty when useCenter is off and no target is accepted; the user then keeps its facing.
    std::optional<Vector3> position;
    if (useCenter) {
        // The centre is taken from the whole list as given, without passing each target through
        // CanTarget.
        position = TransformHelper::GetCenterPosition(targets);
    } else if (auto target = GridCommandFirstTarget(*this, user, targets)) {
        position = target->WorldObject()->GetTransform()->Position();
    }
    if (position) {
        auto selection = Qarn::Battle()->SystemSettings()->gridSettings->orientationSelection;
        // The setting says what is blocked and the parameter what is allowed, hence the negation.
        BattleGridHelper::RotateToPosition(user, *position, /*allowSquareDiagonal=*/!selection->blockDiagonalRotation);
    }
    return true;
}

List<Ref<Combatant>> GridOrientationShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                                 const std::optional<List<Ref<Combatant>>>& available) {
    return GridCommandTargets(*this, user, available);
}

bool GridOrientationShortcut::CanTarget(Ref<Combatant> /*user*/, Ref<Combatant> target) {
    // Use reads the position through the target's world object without a further test, so a
    // combatant without one must be refused here.
    return GridCommandOnCell(target) && target->WorldObject();
}

Ref<DataObject> GridOrientationShortcut::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("useCenter", useCenter);
    WriteTypeName(data);
    return data;
}

void GridOrientationShortcut::LoadGame(Ref<DataObject> data) {
    if (data) {
        data->Get("useCenter", useCenter);
    }
}

List<Ref<LanguageContent>>& GridOrientationShortcut::Texts() {
    return Qarn::BattleTexts()->gridOrientationCommandText;
}

// ---------------------------------------------------------------------------------------------------------------------
// Examining the grid

bool GridExamineShortcut::CanUse(Ref<Combatant> user, bool /*checkTime*/, bool /*checkUseCosts*/) {
    // Examining needs a player to look around, so users under AI control are refused here, before
    // Use comes to the menu.
    return UserReady(user) && user->IsPlayerControlled() && !user->IsAIControlled() &&
           GridCommandMenuFree(user, BattleMenuMode::GridExamine);
}

bool GridExamineShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool /*useAction*/) {
    if (!CanUse(user, /*checkTime=*/false, /*checkUseCosts=*/false)) {
        return false;
    }
    // This may come back empty, and the user may have no menu; in both cases nothing opens.
    auto target = GridCommandFirstTarget(*this, user, targets);
    auto menu = user->Battle()->BattleMenu();
    if (target && menu) {
        menu->ExternalStoreCurrent(BattleMenuMode::GridExamine);
        menu->StartGridExamine(target->Grid()->Cell(), /*backToMenu=*/menu->IsOpen());
    }
    return true;
}

List<Ref<Combatant>> GridExamineShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                             const std::optional<List<Ref<Combatant>>>& available) {
    return GridCommandTargets(*this, user, available);
}

bool GridExamineShortcut::CanTarget(Ref<Combatant> /*user*/, Ref<Combatant> target) {
    return GridCommandOnCell(target);
}

List<Ref<LanguageContent>>& GridExamineShortcut::Texts() {
    return Qarn::BattleTexts()->gridExamineCommandText;
}

}  // namespace QarnFramework
