#include "framework/game/player/player_control_settings.h"

namespace QarnFramework {

QARN_CLASS(PlayerControlSettings, BaseData) {
    QARN_STORED(type, sceneChangeBlockControl, sceneChangeDestroyPlayer, moveDead, useSpeed, runSpeed, gravity,
                speedSmoothing, buttonController, mouseController, topDown2DController);
}

}  // namespace QarnFramework
