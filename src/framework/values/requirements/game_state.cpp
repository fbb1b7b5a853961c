#include "framework/values/requirements/game_state.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(GameState, BaseData) {
    QARN_STORED(inControl, inShop, inEvent, inSceneChange, inPause, inBattle, targetSelection, performingAction,
                battleSystemCheck, inMenu);
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_MEANS(inControl, "Whether the player must have control (nothing blocks it), must not, or either.");
    QARN_MEANS(inShop, "Whether a shop must be open, must not, or either.");
    QARN_MEANS(inEvent, "Whether an event that blocks the controls must be running, must not, or either.");
    QARN_MEANS(inSceneChange, "Whether a scene change must be under way, must not, or either.");
    QARN_MEANS(inPause, "Whether the game must be paused, must not, or either.");
    QARN_MEANS(inBattle,
               "Whether a battle must be running (of the kinds `battleSystemCheck` allows), must not, or either.");
    QARN_MEANS(targetSelection, "Whether a battle target selection must be open, must not, or either.");
    QARN_MEANS(performingAction, "Whether a battle action must be under way, must not, or either.");
    QARN_MEANS(battleSystemCheck, "The kinds of battle system that count, when `inBattle` asks for a battle.");
    QARN_MEANS(inMenu,
               "Whether a menu screen must be open (one of `screenID`, when it lists any), must not, or either.");
    QARN_MEANS(screenID,
               "The menu screens of which one must be open, when `inMenu` asks for a menu; empty, any screen.");
}

namespace {

/// `Yes` asks for the fact, `No` for its absence; `Ignore` passes.
bool Matches(Consider consider, bool fact) {
    switch (consider) {
        case Consider::Yes:
            return fact;
        case Consider::No:
            return !fact;
        default:
            return true;
    }
}

}  // namespace

GameState::GameState(Consider all)
    : inControl(all), inShop(all), inEvent(all), inSceneChange(all), inPause(all), inBattle(all), inMenu(all) {}

void GameState::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Contains<bool>("turnBased")) {
        battleSystemCheck->SetData(data);
    }
}

bool GameState::Check() {
    auto control = Qarn::Control();
    return Matches(inControl, !control->Blocked()) && Matches(inShop, control->InShop()) &&
           Matches(inEvent, control->InEvent()) && Matches(inSceneChange, control->ChangingScene()) &&
           Matches(inPause, Qarn::Game()->Paused()) && CheckBattle() &&
           (inMenu == Consider::Ignore ||
            (inMenu == Consider::No ? !Qarn::Menu()->AnyMenu() : Qarn::Menu()->AnyMenu() && CheckMenuScreens()));
}

bool GameState::CheckBattle() {
    const bool inBattleNow = Qarn::Control()->InBattle();
    switch (inBattle) {
        case Consider::Yes:
            return inBattleNow && battleSystemCheck->Check() && CheckTargetSelection() && CheckPerformingAction();
        case Consider::No:
            return !inBattleNow;
        default:
            return CheckTargetSelection() && CheckPerformingAction();
    }
}

bool GameState::CheckTargetSelection() {
    return targetSelection == Consider::Ignore || Matches(targetSelection, Qarn::Battle()->IsTargetSelectionActive());
}

bool GameState::CheckPerformingAction() {
    return performingAction == Consider::Ignore || Matches(performingAction, Qarn::Battle()->Actions()->HasActive());
}

bool GameState::CheckMenuScreens() {
    if (screenID.IsEmpty()) {
        return true;
    }
    for (int id : screenID) {
        if (Qarn::MenuScreens()->Get(id)->Status() == MenuStatus::Opened) {
            return true;
        }
    }
    return false;
}

}  // namespace QarnFramework
