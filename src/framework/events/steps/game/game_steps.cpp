/*
 * Puts into play the event steps for the player's area, the tests of difficulty and language, and
 * the start and end of the game. The area change, the language test and the new game go to the
 * shared game handler, while leaving the game and game over only mark the running event, which
 * acts on the mark as it ends. The condition steps merely answer in Holds; NewGameStep has two
 * exits and reports the one taken itself.
 */
#include "framework/events/steps/game/game_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/game/state/difficulty.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeAreaStep, InstantStep) {
    QARN_STORED_WITH(areaID, Id(QarnDataType::Area));
    QARN_STORED(show);
    QARN_MEANS(areaID,
               "The area the player is in from now on, for the journal, the areas visited and the area's own events.");
    QARN_MEANS(show, "Shows the area's notification, unless the game shows each area only once and it was visited.");
}

QARN_CLASS(CheckDifficultyStep, ConditionStep) {
    QARN_STORED(difficultyCheck);
    QARN_MEANS(difficultyCheck, "How the game's difficulty is compared with the difficulties given.");
}

QARN_CLASS(CheckLanguageStep, ConditionStep) {
    QARN_STORED_WITH(id, Id(QarnDataType::Language));
    QARN_MEANS(id, "`next` follows when the game's language is this one.");
}

QARN_CLASS(ExitGameStep, EventEndingStep) {}

QARN_CLASS(GameOverStep, EventEndingStep) {}

QARN_CLASS(NewGameStep, BaseEventCheckStep) {
    QARN_STORED(loadScene);
    QARN_MEANS(loadScene,
               "The new game loads its start scene; off, it stays in the scene open now. While a game runs the failing "
               "exit follows.");
}

// Also reads an older, flat form of the data, known by an int `id` on the step itself. The base
// call comes first, so that the check made here replaces whatever that call set; without such an
// `id` the result of the base call stands.
void CheckDifficultyStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    if (!data->Contains<int>("id")) {
        return;
    }
    difficultyCheck = Make<DifficultyCheck>();
    ValueCheck::UpgradeOldType(data, "check", difficultyCheck->type);
    data->Get("id", difficultyCheck->difficulty);
    data->Get("id2", difficultyCheck->difficulty2);
}

void ChangeAreaStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Game()->SetArea(areaID, show);
}

bool CheckDifficultyStep::Holds(Ref<BaseEvent> /*event*/) {
    return difficultyCheck->Check();
}

bool CheckLanguageStep::Holds(Ref<BaseEvent> /*event*/) {
    return Qarn::Game()->Language() == id;
}

void ExitGameStep::Apply(Ref<BaseEvent> event) {
    event->SetExitGame();
}

void GameOverStep::Apply(Ref<BaseEvent> event) {
    event->SetGameOver();
}

void NewGameStep::Execute(Ref<BaseEvent> event) {
    // Tested before NewGame, so that a running game is left untouched; the return keeps the step
    // from reporting a second exit.
    if (Qarn::Game()->Running()) {
        event->StepFinished(nextFail);
        return;
    }
    Qarn::Game()->NewGame(loadScene);
    event->StepFinished(next);
}

}  // namespace QarnFramework::Events::Steps
