#include "framework/game/control/key_controls.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AxisControl, AudibleControl) {
    QARN_STORED_WITH(axisKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(plusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(minusKey, Id(QarnDataType::InputKey));
    QARN_STORED(useAxis);
}

QARN_CLASS(ToggleKeySetting, AudibleControl) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(toggleStartState, useKey, onlyWhileKey);
}

QARN_CLASS(SpeedControl, BaseData) {
    QARN_STORED_WITH(inputKey, Id(QarnDataType::InputKey));
    QARN_STORED(speed, useInputKey, inputSpeed);
}

QARN_CLASS(AudibleControl, BaseData) {
    QARN_STORED(audioClip, channel, volume);
}

}  // namespace QarnFramework
