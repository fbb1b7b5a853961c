#include "framework/battle/display/battle_camera_settings.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(BattleCameraSettings, BaseSettings) {
    QARN_STORED(type, useCombatantCenter, rememberPosition, lookAtDamping, rotationAxis, rotationSpeed, limitRotation,
                minRotation, maxRotation, toggleKey, toggleClearLookTargets, toggleOnlyPlayerChoosing,
                cameraControlTarget, cameraControlTargetSelectingPlayer, cameraControlTargetArena,
                ownControlTargetTransition, controlTargetTransition, latestDamage, latestDamageActionBlock, latestUser,
                latestUserActionBlock, selectingUser, menuUser, selection);
    QARN_HOLDS(battleComponent, camera, cameraComponent);
}

}  // namespace QarnFramework
