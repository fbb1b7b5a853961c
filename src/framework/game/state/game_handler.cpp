#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(GameHandler, Managed) {
    QARN_HOLDS(mainCamera, playerHandler, variableHandler, selectedData, consoleHandler, sceneHandler, combatantHandler,
               interactionHandler, logHandler, questHandler, faction, bestiary, storedScene, globalObjects,
               newGameHandler, exitGameHandler, difficultyChangedHandler);
}

}  // namespace QarnFramework
