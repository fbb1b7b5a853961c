#include "framework/combatants/scene/state_machine_animation.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StateMachineParameter, BaseData) {
    QARN_STORED_WITH(parameterID, Plain);
    QARN_STORED(name, useHashID, type, bToggle, bVal, add, iVal, fVal);
}

QARN_CLASS(StateMachineStateCheck, BaseData) {
    QARN_STORED_WITH(stateID, Plain);
    QARN_STORED(name, layer, layerName, checkTransition, inTransition, parameter);
}

QARN_CLASS(StateMachineAnimation, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
    QARN_STORED(name, layer, setLayerWeight, layerWeight, durationType, duration, durationUseSpeed, durationUseState,
                durationClipName, playMode, transitionDuration, setNormalizedTime, normalizedTime, playParameter,
                stopParameter);
}

QARN_CLASS(StateMachineAutoRotationParameter, BaseData) {
    QARN_STORED(type, parameterName);
}

}  // namespace QarnFramework
