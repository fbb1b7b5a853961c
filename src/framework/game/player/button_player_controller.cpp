#include "framework/game/player/button_player_controller.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ButtonPlayerControlSettings, BaseData) {
    QARN_STORED(rotateSpeed, firstPerson, useCamDirection, camDirectionOffset);
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(playFallAnimation, playLandAnimation, minFallTime, useJump);
    QARN_STORED_WITH(jumpKey, Id(QarnDataType::InputKey));
    QARN_STORED(jumpDuration, jumpDelay, jumpSpeed, jumpInterpolation, inAirModifier, jumpMaxGroundAngle, useSprint);
    QARN_STORED_WITH(sprintKey, Id(QarnDataType::InputKey));
    QARN_STORED(sprintFactor, useEnergy, maxEnergy, energyConsume, energyRegeneration);
}

QARN_CLASS(ButtonPlayerController, BasePlayerControl) {
    QARN_STORED(rotateSpeed, firstPerson, useCamDirection, camDirectionOffset, verticalAxis, horizontalAxis,
                playFallAnimation, playLandAnimation, minFallTime, useJump, jumpKey, jumpDuration, jumpDelay, jumpSpeed,
                jumpInterpolation, inAirModifier, jumpMaxGroundAngle, useSprint, sprintKey, sprintFactor, useEnergy,
                maxEnergy, energyConsume, energyRegeneration);
    QARN_HOLDS(controller);
}

}  // namespace QarnFramework
