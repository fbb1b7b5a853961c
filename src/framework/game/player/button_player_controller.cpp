#include "framework/game/player/button_player_controller.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ButtonPlayerControlSettings, BaseData) {
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(sprintKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(jumpKey, Id(QarnDataType::InputKey));
}

QARN_CLASS(ButtonPlayerController, BasePlayerControl) {
    QARN_HOLDS(controller);
}

}  // namespace QarnFramework
