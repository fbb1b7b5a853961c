/*
 * Asks whether to leave the game, then quits, loads the main menu scene or returns to whoever
 * asked. Show keeps the follow-ups and blocks the menu while the question is open; Answered takes
 * them out, runs the fitting one and lifts the block.
 */
#include "framework/menu/dialogues/exit_choice.h"

#include "engine/platform/platform.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(ExitChoice, BaseQuestionChoice) {
    QARN_STORED(quitApplication);
    QARN_HOLDS(backOption, starter, notifyClosed);
    QARN_MEANS(quitApplication, "Saying yes quits the game; off, it goes back to the main menu's scene.");
}

void ExitChoice::Show() {
    Show(backOption, starter, notifyClosed);
}

void ExitChoice::Show(Ref<IChoiceSimple> back, Ref<IEventStarter> caller, Notify onClosed) {
    // One block for the open question, which its answer lifts.
    if (!IsOpen()) {
        // Showing an open question again adds no second block, since one answer lifts just one.
        Qarn::Control()->SetMenuBlock(1);
    }
    backOption = back;
    starter = caller;
    notifyClosed = onClosed;
    parent = QARN_BIND(this, Answered);
    BaseQuestionChoice::Show();
}

void ExitChoice::Answered(bool accepted) {
    // Copied and cleared first, as a follow-up may show this question again and set new ones.
    const auto back = backOption;
    const auto caller = starter;
    const Notify closed = notifyClosed;
    backOption = {};
    starter = {};
    notifyClosed = {};
    if (accepted) {
        if (quitApplication) {
            Engine::Platform::Quit();
        } else {
            Qarn::Game()->LoadMainMenuScene();
        }
    } else if (back) {
        // Going back wins over ending the caller, which may have been destroyed meanwhile.
        back->Show();
    } else if (caller && ComponentHelper::IsAlive(As<Managed>(caller))) {
        caller->EventEnded();
    }
    closed();
    Qarn::Control()->SetMenuBlock(-1);
}

}  // namespace QarnFramework
