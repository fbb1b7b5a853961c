#include "framework/combatants/scene/state_machine_animation.h"

namespace QarnFramework {

QARN_CLASS(StateMachineParameter, BaseData) {
    QARN_STORED_WITH(parameterID, Plain);
}

QARN_CLASS(StateMachineStateCheck, BaseData) {
    QARN_STORED_WITH(stateID, Plain);
}

QARN_CLASS(StateMachineAnimation, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
}

}  // namespace QarnFramework
