#include "framework/combatants/scene/animation_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CustomAnimation, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
    QARN_STORED(playMethod, stopMethod);
}

QARN_CLASS(AnimationType, BaseIndexData) {
    QARN_STORED(name);
}

QARN_CLASS(AnimationSetting, BaseIndexData) {
    QARN_STORED(name, randomFirstStartTime, legacy, mSetSpeed, mSpeedValue, mSetAutoHorizontal, mAutoHoriziontal,
                mSetAutoVertical, mAutoVertical, mSetXRotation, mXRotation, mSetYRotation, mYRotation, mSetZRotation,
                mZRotation, stateMachine, stateMachineStateCheck, custom);
}

}  // namespace QarnFramework
