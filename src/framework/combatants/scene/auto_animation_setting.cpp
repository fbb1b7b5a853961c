#include "framework/combatants/scene/auto_animation_setting.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MoveAnimations, BaseData) {
    QARN_STORED_WITH(walkID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(runID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(sprintID, Id(QarnDataType::AnimationType));
}

QARN_CLASS(AutoAnimationSetting, BaseData) {
    QARN_STORED(enabled, initialState, minFallTime, minRunSpeed, runSpeedThreshold, minSprintSpeed,
                sprintSpeedThreshold, useSpeedChangeDelay, minSpeedChange, speedChangeDelay, useForwardAnimations,
                forwardAnimations, useBackwardAnimations, backwardAnimations, useLeftAnimations, leftAnimations,
                leftMinValue, useRightAnimations, rightAnimations, rightMinValue);
}

void MoveAnimations::Stop(Ref<Combatant> combatant) {
    const auto animations = combatant->Animations();
    animations->Stop(walkID);
    animations->Stop(runID);
    animations->Stop(sprintID);
}

}  // namespace QarnFramework
