/*
 * Loads the game state conditions through `BaseData` and answers the checks on them with a warning
 * and a neutral value. The loaded conditions have no influence on the checks, which read no member
 * and do not look at the running game.
 */
#include "framework/values/requirements/game_state.h"

#include "unbuilt/unbuilt.h"

// Does not combine the more specific checks below, so it reports just its own name. If the
// declared type is bool, `R{}` makes the answer false, which a caller reads as "condition not
// met".
auto QarnFramework::GameState::Check() -> decltype(std::declval<QarnFramework::GameState&>().Check()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameState&>().Check())>("GameState.Check");
}

auto QarnFramework::GameState::CheckBattle() -> decltype(std::declval<QarnFramework::GameState&>().CheckBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameState&>().CheckBattle())>("GameState.CheckBattle");
}

auto QarnFramework::GameState::CheckMenuScreens()
    -> decltype(std::declval<QarnFramework::GameState&>().CheckMenuScreens()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameState&>().CheckMenuScreens())>(
        "GameState.CheckMenuScreens");
}

auto QarnFramework::GameState::CheckPerformingAction()
    -> decltype(std::declval<QarnFramework::GameState&>().CheckPerformingAction()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameState&>().CheckPerformingAction())>(
        "GameState.CheckPerformingAction");
}

auto QarnFramework::GameState::CheckTargetSelection()
    -> decltype(std::declval<QarnFramework::GameState&>().CheckTargetSelection()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameState&>().CheckTargetSelection())>(
        "GameState.CheckTargetSelection");
}

// Members start from their in-class initialisers or default construction, whichever value a0 has.
QarnFramework::GameState::GameState(QarnFramework::Consider a0) {}

auto QarnFramework::GameState::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameState&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The base class receives the same data object, and its result, if it has one, is not passed
    // back.
    BaseData::SetData(a0);
}
