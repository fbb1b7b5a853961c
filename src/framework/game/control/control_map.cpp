#include "framework/game/control/control_map.h"

#include "framework/battle/targeting/control_map_targeting.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ControlMapKey, BaseData) {
    QARN_STORED_WITH(key, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED(isAxis, triggerAt, axisTimeout, useAG, inAir, useSpeed, minSpeed, type, actionSettings,
                blockBattleCamera, gameEvent, showTooltip, closeOn2nd, autoCloseTooltip, autoCloseTime, targeting,
                enableAutoAttack, duringTargetSelection, useRequirements, requirement, ownSuccessClip, successClip,
                successVolume);
}

QARN_CLASS(ControlMap, BaseIndexData) {
    QARN_STORED(name, channel, successClip, successVolume, failClip, failVolume, field, battleSystemCheck,
                whileChoosing, whileAutoAttacking, useRequirements, requirement, controlKey);
}

}  // namespace QarnFramework
