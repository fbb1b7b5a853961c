#include "framework/battle/display/look_at_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CamPosRotation, BaseData) {
    QARN_STORED_WITH(camPosID, Id(QarnDataType::CameraPosition));
    QARN_STORED(axis, speed);
}

QARN_CLASS(LookAtSettings, BaseData) {
    QARN_STORED(enable, time, chance, type, targetArena, pathToChild, requirement, camPos, cameraControlTargetReset,
                ownControlTargetTransition, controlTargetTransition, eventAsset);
    QARN_HOLDS(target);
}

QARN_CLASS(LookAtRequirement, BaseData) {
    QARN_STORED(useMinDistance, minDistance, useMaxDistance, maxDistance, ignoreHeightDistance, distanceOrigin,
                useViewport, horizontalViewport, verticalViewport);
}

QARN_CLASS(LookAtActionBlock, BaseData) {
    QARN_STORED(blockBaseAttack, blockCounterAttack, blockDefend, blockEscape, blockDeath, blockNone, blockChangeMember,
                blockJoin, blockGridMove, blockAbilities, blockAbilityUse, blockItems, blockItemUse);
}

}  // namespace QarnFramework
