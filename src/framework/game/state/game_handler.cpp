#include "framework/game/state/game_handler.h"

#include "framework/core/reset_hook.h"

namespace QarnFramework {

QARN_CLASS(GameHandler, Managed) {
    QARN_HOLDS(mainCamera, playerHandler, variableHandler, selectedData, consoleHandler, sceneHandler, combatantHandler,
               interactionHandler, logHandler, questHandler, faction, bestiary, storedScene, globalObjects,
               newGameHandler, exitGameHandler, difficultyChangedHandler);
}

namespace {

Ref<GameHandler> gameHandlerInstance;
const ResetHook kResetGameHandler([] { gameHandlerInstance = {}; });

}  // namespace

Ref<GameHandler> GameHandler::Instance() {
    if (gameHandlerInstance.IsNull()) {
        Make<GameHandler>();
    }
    return gameHandlerInstance;
}

void GameHandler::OnConstructed() {
    if (gameHandlerInstance) {
        LogError("You can't create two instances of GameHandler!");
        return;
    }
    gameHandlerInstance = this;
}

}  // namespace QarnFramework
