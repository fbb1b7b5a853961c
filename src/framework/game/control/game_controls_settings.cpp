#include "framework/game/control/game_controls_settings.h"

namespace QarnFramework {

QARN_CLASS(GameControlsSettings, BaseSettings) {
    QARN_STORED_WITH(pauseKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(memberPlusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(memberMinusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(abilityPlusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(abilityMinusKey, Id(QarnDataType::InputKey));
    QARN_STORED(cursorTimeout, cursorHoldTimeout, clickTimeout, menuControls, pauseTime, freezePause, switchOnlyBattle,
                switchNotDead, switchPlayer, switchField, switchTurnBased, switchActiveTime, switchRealTime,
                switchPhase, switchMenuUser, switchMenuActiveTime, switchMenuRealTime, loopAbilityLevels, interaction,
                playerComponent, playerControl, cameraControl, customControl);
}

}  // namespace QarnFramework
