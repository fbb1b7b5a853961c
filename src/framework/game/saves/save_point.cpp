#include "framework/game/saves/save_point.h"

#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(SavePoint, BaseInteraction) {
    QARN_STORED(savePointType, destroyAfter);
    QARN_MEANS(savePointType,
               "What starting the point does: opens the save point's choice (or, when the save settings show none, "
               "the save menu), saves to the current auto-save slot with its notice, or saves the retry point that "
               "a retry goes back to.");
    QARN_MEANS(destroyAfter, "The point's object is removed once it has done its work.");
}

void SavePoint::StartEvent(Ref<Engine::WorldObject> startingObject) {
    CancelAutoDestroy();
    if (eventStarted) {
        return;
    }
    switch (savePointType) {
        case SavePointType::AutoSave:
            eventStarted = true;
            SetVariables();
            AutoSave();
            EventEnded();
            break;
        case SavePointType::RetryPoint:
            eventStarted = true;
            SetVariables();
            Qarn::SaveGame()->Save(SaveGameHandler::RETRY_INDEX);
            EventEnded();
            break;
        case SavePointType::SavePoint:
            OpenDialogue();
            break;
    }
}

void SavePoint::AutoSave() {
    const auto saves = Qarn::SaveGame();
    const bool saved = saves->Save(SaveGameHandler::AUTOSAVE_INDEX - Qarn::Game()->AutoSaveSlot());
    saves->CreateInfos();
    const auto settings = Qarn::SaveGameMenu();
    // The notice tells the player that the game is safe; after a failed save it would tell a lie.
    if (saved && settings->showAutoSaveMessage) {
        settings->ShowAutoSaveMessage();
    }
}

void SavePoint::OpenDialogue() {
    // Marked as running only once it runs: a start that control refuses leaves the point free for the next one.
    const auto control = Qarn::Control();
    if (!inBlockedControl && !control->CanInteract()) {
        return;
    }
    eventStarted = true;
    control->SetBlockControl(1, true);
    raisedBlock = true;
    Qarn::SaveGame()->CreateInfos();
    const auto settings = Qarn::SaveGameMenu();
    if (settings->showSPChoice) {
        settings->savePoint->Show(this);
    } else {
        settings->saveMenu->Show(nullptr, nullptr, this);
    }
}

void SavePoint::EventEnded() {
    eventStarted = false;
    // Only the dialogue raised the block. Lowering it for a save that never raised it would lift someone else's.
    if (raisedBlock) {
        raisedBlock = false;
        Qarn::Control()->SetBlockControl(-1, true);
    }
    if (destroyAfter) {
        EngineWrapper::Destroy(Object());
    }
}

void SavePoint::DontDestroy() {}

void SavePoint::OnSceneLoaded() {}

Ref<Engine::WorldObject> SavePoint::WorldObject() {
    return Object();
}

}  // namespace QarnFramework
