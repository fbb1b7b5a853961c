#include "framework/menu/dialogues/game_over_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GameOverChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(scene, loadSceneMode, loadAsync, fieldAuto, autoGroupDead, useFadeOut, fadeOut, useFadeIn, fadeIn,
                waitTime, showChoice, loadMainMenuScene, useTitle, showRetry, variableSetter, retryButton, showLoad,
                loadButton, showExit, exitButton);
    QARN_HOLDS(box);
}

}  // namespace QarnFramework
