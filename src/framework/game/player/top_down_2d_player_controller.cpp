#include "framework/game/player/top_down_2d_player_controller.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TopDown2DPlayerControlSettings, BaseData) {
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(verticalFlip, verticalFlipNegate, horizontalFlip, horizontalFlipNegate, flipInputIgnore, useSprint);
    QARN_STORED_WITH(sprintKey, Id(QarnDataType::InputKey));
    QARN_STORED(sprintFactor, useEnergy, maxEnergy, energyConsume, energyRegeneration);
}

QARN_CLASS(TopDown2DPlayerController, BasePlayerControl) {
    QARN_STORED(verticalAxis, horizontalAxis, verticalFlip, verticalFlipNegate, horizontalFlip, horizontalFlipNegate,
                flipInputIgnore, useSprint, sprintKey, sprintFactor, useEnergy, maxEnergy, energyConsume,
                energyRegeneration);
    QARN_HOLDS(rigidbody);
}

}  // namespace QarnFramework
