/*
 * Compares what the game is doing with a set of wished-for states, each of which may ask for a
 * fact, ask for its absence, or be ignored. `Check` reads the control, game, battle and menu
 * handlers afresh and stops at the first state that does not match. `Failure` goes through the
 * same states in the same order, but puts the first mismatch into words. The two are written out
 * separately, so a state added to one, or an order changed in it, has to be carried over to the
 * other.
 */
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
    // With the fact false, `Yes` gives false, `No` gives true, and `Ignore` leaves the switch and
    // gives true.
    switch (consider) {
        case Consider::Yes:
            return fact;
        case Consider::No:
            return !fact;
        case Consider::Ignore:
            break;
    }
    return true;
}

/// The words of a state that does not match, or nothing where it matches.
std::string Mismatch(Consider consider, bool fact, const char* name, const char* is, const char* isNot) {
    if (Matches(consider, fact)) {
        return {};
    }
    // The wish comes first and the fact second: `inShop` at `Yes` with no shop open gives "inShop
    // is Yes, and no shop is open". `Ignore` never gets this far, because it matches any fact.
    return std::string(name) + (consider == Consider::Yes ? " is Yes, and " : " is No, and ") + (fact ? is : isNot);
}

/// What keeps the controls from the player, in the words of the play trace.
std::string NotInControl(ControlHandler& control) {
    return std::string("the player is not in control (") + control.Holder(/*withEvents=*/false) + ")";
}

}  // namespace

// One value goes to `inControl` as well, so `No` asks for blocked controls besides no shop, event,
// scene change, pause, battle or menu. `battleSystemCheck` and `screenID` keep their defaults;
// with `Yes`, the empty `screenID` lets any open menu screen count.
GameState::GameState(Consider all)
    : inControl(all), inShop(all), inEvent(all), inSceneChange(all), inPause(all), inBattle(all), inMenu(all) {}

void GameState::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // A bool `turnBased` in the record itself means that the battle system keys lie at this level,
    // so `battleSystemCheck` is loaded from the same record.
    if (data->Contains<bool>("turnBased")) {
        battleSystemCheck->SetData(data);
    }
}

bool GameState::Check() {
    auto control = Qarn::Control();
    // The menu handler is asked only when `inMenu` is not ignored. `screenID` matters for `Yes`
    // alone: with `No`, any open menu fails the test, listed or not.
    return Matches(inControl, !control->Blocked()) && Matches(inShop, control->InShop()) &&
           Matches(inEvent, control->InEvent()) && Matches(inSceneChange, control->ChangingScene()) &&
           Matches(inPause, Qarn::Game()->Paused()) && CheckBattle() &&
           (inMenu == Consider::Ignore ||
            (inMenu == Consider::No ? !Qarn::Menu()->AnyMenu() : Qarn::Menu()->AnyMenu() && CheckMenuScreens()));
}

std::string GameState::Failure() {
    auto control = Qarn::Control();
    const bool inControlNow = !control->Blocked();
    // Kept in a named string because `Mismatch` takes a plain character pointer, which must stay
    // valid during the call. It is empty while the player is in control, and then the other
    // wording is the one picked.
    const std::string notInControl = inControlNow ? std::string() : NotInControl(*control);
    std::string why = Mismatch(inControl, inControlNow, "inControl", "the player is in control", notInControl.c_str());
    // Keeps the first mismatch and drops later ones. The arguments are still worked out on each
    // call, so the handlers are read even when a reason has already been found.
    const auto next = [&why](std::string found) {
        if (why.empty()) {
            why = std::move(found);
        }
    };
    next(Mismatch(inShop, control->InShop(), "inShop", "a shop is open", "no shop is open"));
    next(Mismatch(inEvent, control->InEvent(), "inEvent", "a blocking event, or a battle's start or end, runs",
                  "no blocking event, nor a battle's start or end, runs"));
    next(Mismatch(inSceneChange, control->ChangingScene(), "inSceneChange", "a scene is being changed",
                  "no scene is being changed"));
    next(Mismatch(inPause, Qarn::Game()->Paused(), "inPause", "the game is paused", "the game is not paused"));
    // The battle and menu states are looked at only when everything above matches, as in `Check`.
    if (!why.empty()) {
        return why;
    }
    const bool inBattleNow = control->InBattle();
    // Repeats the decisions of `CheckBattle` step by step, since that method gives only a bool. A
    // change to `CheckBattle`, or an override of it, does not reach the wording here by itself.
    if (inBattle != Consider::Ignore && !Matches(inBattle, inBattleNow)) {
        return Mismatch(inBattle, inBattleNow, "inBattle", "a battle runs", "no battle runs");
    }
    if (inBattle == Consider::Yes && !battleSystemCheck->Check()) {
        return "inBattle is Yes, and its battleSystemCheck leaves out the running battle system";
    }
    // What fails of these is the opposite of what they ask for.
    if (inBattle != Consider::No && !CheckTargetSelection()) {
        // The fact is derived from the wish: `Yes` failed, so the fact passed is false and the
        // text ends in "no target selection is open"; `No` failed, so it is true and the text says
        // that one is open.
        return Mismatch(targetSelection, targetSelection == Consider::No, "targetSelection",
                        "a target selection is open", "no target selection is open");
    }
    if (inBattle != Consider::No && !CheckPerformingAction()) {
        return Mismatch(performingAction, performingAction == Consider::No, "performingAction",
                        "an action is performed", "no action is performed");
    }
    if (inMenu == Consider::Ignore) {
        return {};
    }
    const bool menuOpen = Qarn::Menu()->AnyMenu();
    if (!Matches(inMenu, menuOpen)) {
        return Mismatch(inMenu, menuOpen, "inMenu", "a menu screen is open", "no menu screen is open");
    }
    return inMenu == Consider::Yes && !CheckMenuScreens() ? "inMenu is Yes, and none of its screenID screens is open"
                                                          : "";
}

// `No` looks at nothing but the absence of a battle. `Ignore` skips `battleSystemCheck`, yet still
// applies `targetSelection` and `performingAction`.
bool GameState::CheckBattle() {
    const bool inBattleNow = Qarn::Control()->InBattle();
    switch (inBattle) {
        case Consider::Yes:
            return inBattleNow && battleSystemCheck->Check() && CheckTargetSelection() && CheckPerformingAction();
        case Consider::No:
            return !inBattleNow;
        case Consider::Ignore:
            break;
    }
    return CheckTargetSelection() && CheckPerformingAction();
}

bool GameState::CheckTargetSelection() {
    // `Matches` would pass `Ignore` too, but its argument would be evaluated first; the test in
    // front keeps the battle handler from being asked at all.
    return targetSelection == Consider::Ignore || Matches(targetSelection, Qarn::Battle()->IsTargetSelectionActive());
}

bool GameState::CheckPerformingAction() {
    return performingAction == Consider::Ignore || Matches(performingAction, Qarn::Battle()->Actions()->HasActive());
}

// One listed screen is enough, and only the status `Opened` counts. With 3 and 7 listed and just 7
// opened, the second pass of the loop returns true.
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
