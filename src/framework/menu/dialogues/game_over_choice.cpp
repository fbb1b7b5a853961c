/*
 * Runs what follows a lost game: control is blocked, the game stops running, a scene loads if one
 * is set, and a box offers to retry, load or exit. `LoadScene` begins it and `EventEnded` passes
 * on to the game handler; `Show` builds the box. An answer is handled in two steps:
 * `ChoiceSelected` records it in `current` and sends the box out, and `Closed` acts on it once the
 * box is gone. `box` tells both callbacks whether a call concerns this dialogue.
 */
#include "framework/menu/dialogues/game_over_choice.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

// `box` is named under `QARN_HOLDS` and not among the stored settings, as it refers to something
// on screen. `current` and `choiceActions` are listed nowhere, because `Show` sets both anew.
QARN_CLASS(GameOverChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(scene, loadSceneMode, loadAsync, fieldAuto, autoGroupDead, useFadeOut, fadeOut, useFadeIn, fadeIn,
                waitTime, showChoice, loadMainMenuScene, useTitle, showRetry, variableSetter, retryButton, showLoad,
                loadButton, showExit, exitButton);
    QARN_HOLDS(box);
    QARN_MEANS(scene,
               "The scene loaded when the game is over, before the choice; empty, the game over goes straight to the "
               "choice.");
    QARN_MEANS(loadSceneMode, "Whether `scene` replaces the open scenes or is added to them.");
    QARN_MEANS(loadAsync, "`scene` loads in the background while the current frame goes on.");
    QARN_MEANS(fieldAuto,
               "The game is over as soon as the player's side is beaten outside a turn-based battle, in the field or "
               "a real-time battle area; off, only an event or a lost battle ends it.");
    QARN_MEANS(autoGroupDead,
               "With `fieldAuto`, the game is over when the whole battle group is dead; off, when the leader is.");
    QARN_MEANS(useFadeOut, "The screen fades out with `fadeOut` before `scene` loads.");
    QARN_MEANS(fadeOut, "The fade before `scene` loads, with `useFadeOut`.");
    QARN_MEANS(useFadeIn, "The screen fades in with `fadeIn` once `scene` has loaded.");
    QARN_MEANS(fadeIn, "The fade after `scene` has loaded, with `useFadeIn`.");
    QARN_MEANS(waitTime, "Seconds between `scene` being loaded and the choice, or the return to the main menu.");
    QARN_MEANS(showChoice,
               "After `waitTime` the player gets a box with the retry, load and exit choices; off, see "
               "`loadMainMenuScene`.");
    QARN_MEANS(loadMainMenuScene,
               "Without `showChoice`, the main menu's scene loads after `waitTime`; with both off, the game stays "
               "where it is.");
    QARN_MEANS(guiBoxID, "The box that shows `message` and the choices.");
    QARN_MEANS(useTitle, "The box shows `title` above `message`.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`.");
    QARN_MEANS(message, "The text in the box above the choices, in each language.");
    QARN_MEANS(showRetry,
               "Offers `retryButton`, which loads the save kept for a retry; the choice is greyed out while there is "
               "none.");
    QARN_MEANS(variableSetter, "Variables set after a retry has loaded its save.");
    QARN_MEANS(retryButton, "The text and look of the retry choice, with `showRetry`.");
    QARN_MEANS(showLoad, "Offers `loadButton`, which opens the load menu; greyed out while no save file exists.");
    QARN_MEANS(loadButton, "The text and look of the load choice, with `showLoad`.");
    QARN_MEANS(showExit, "Offers `exitButton`, which ends the game and loads the main menu's scene.");
    QARN_MEANS(exitButton, "The text and look of the exit choice, with `showExit`.");
}

// Older data kept each button as one entry for each language.
void GameOverChoice::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The retry button stands for all three: if it is not an array, the data is taken as current
    // and no button is converted.
    if (!data->ContainsArray<Ref<DataObject>>("retryButton")) {
        return;
    }
    // Pointers to members let one loop fill the three fields from their keys.
    for (const auto& [key, button] :
         {std::pair("retryButton", &GameOverChoice::retryButton), std::pair("loadButton", &GameOverChoice::loadButton),
          std::pair("exitButton", &GameOverChoice::exitButton)}) {
        List<Ref<DataObject>> entries;
        // A key without old entries leaves its button as `BaseData::SetData` left it.
        if (data->Get(key, entries)) {
            auto upgraded = Make<ContentButton>();
            upgraded->DataUpgrade(entries);
            this->*button = upgraded;
        }
    }
}

void GameOverChoice::LoadScene() {
    Qarn::Control()->SetBlockControl(1, /*notify=*/true);
    Qarn::Game()->SetRunning(false);
    // Without a scene there is nothing to wait for, so the step that otherwise follows the scene
    // change is called directly.
    if (scene.empty()) {
        EventEnded();
        return;
    }
    auto target = Make<SceneTarget>(scene, -1);
    target->loadSceneMode = loadSceneMode;
    target->loadAsync = loadAsync;
    const auto changer = Make<Engine::WorldObject>("_GameOverSceneChanger")->AddComponent<SceneChanger>();
    changer->target = {target};
    changer->useFadeOut = useFadeOut;
    changer->fadeOut = fadeOut;
    changer->useFadeIn = useFadeIn;
    changer->fadeIn = fadeIn;
    // The starter and all settings are in place before `StartEvent`, so the changer has them from
    // its first step.
    changer->SetStarter(this);
    changer->StartEvent(nullptr);
}

// Common end of both paths of `LoadScene`. Neither `waitTime` nor `showChoice` is looked at here;
// the game handler takes over.
void GameOverChoice::EventEnded() {
    Qarn::Game()->CallGameOverChoice();
}

// Builds the list of choices and, in step with it, the list of their actions. With `showRetry` off
// and the other two on, the lists hold load and exit, so index 0 means `Action::Load` and index 1
// means `Action::Exit`.
void GameOverChoice::Show() {
    List<Ref<ChoiceContent>> choices;
    // Codes left from an earlier showing would shift every index by their number.
    choiceActions.Clear();
    // Adds to both lists at once; an entry added to just one of them would make the later choices
    // run the wrong action.
    const auto add = [&](Ref<ContentButton> button, Action code, bool active) {
        auto entry = button->GetChoiceContent();
        entry->SetActive(active);
        choices.Add(entry);
        choiceActions.Add(code);
    };
    if (showRetry) {
        add(retryButton, Action::Retry, Qarn::SaveGame()->RetryAvailable());
    }
    if (showLoad) {
        add(loadButton, Action::Load, Qarn::SaveGame()->FileExists());
    }
    if (showExit) {
        add(exitButton, Action::Exit, true);
    }
    // The first choice that can be taken is the one chosen at first, so that Return never meets a disabled one.
    int selection = 0;
    // With retry and load both inactive and exit active, `selection` goes from 0 over 1 to 2. The
    // count is tested first, so an empty list is never read, and the loop stops at the last entry
    // whatever its state.
    while (selection + 1 < choices.Count() && !choices[selection]->Active()) {
        ++selection;
    }
    const int language = CurrentLanguage();
    // A box that closes without an answer then reaches `Closed` with `None`, and nothing is done.
    current = Action::None;
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    // A language without an entry gives an empty text. The `this` passed here connects the box's
    // answers to this object.
    box->SetContent(Make<DialogueContent>(message.GetOr(language, std::string()),
                                          useTitle ? title.GetOr(language, std::string()) : std::string(), choices,
                                          this, selection));
    box->InitIn();
    // The handler lifts the block when this box goes while it has the focus.
    Qarn::GUI()->SetFocusBlocked(true);
}

// Ignores calls from another box and an index without an action, such as -1. The action itself
// waits for `Closed`, so that it does not start while the box is still on screen.
void GameOverChoice::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (!box || !(origin == box) || !choiceActions.HasIndex(index)) {
        return;
    }
    current = choiceActions[index];
    box->InitOut();
}

void GameOverChoice::Closed(Ref<GUIBox> origin) {
    if (!box || !(origin == box)) {
        return;
    }
    // `box` and `current` are cleared before the action runs, and the answer is kept in a local.
    // An action that leads back to `Show` thus starts from a clean state, and nothing it sets is
    // wiped afterwards.
    box = {};
    const Action chosen = current;
    current = Action::None;
    switch (chosen) {
        case Action::Retry:
            Qarn::SaveGame()->Load(SaveGameHandler::RETRY_INDEX);
            variableSetter->SetVariables();
            break;
        case Action::Load:
            Qarn::SaveGameMenu()->loadMenu->Show(this, nullptr);
            break;
        case Action::Exit:
            Qarn::Game()->LoadMainMenuScene();
            break;
        case Action::None:
            break;
    }
}

}  // namespace QarnFramework
