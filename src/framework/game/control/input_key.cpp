#include "framework/game/control/input_key.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(NegateInputKey, BaseData) {
    QARN_STORED_WITH(inputKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(negate);
}

QARN_CLASS(ComboInputKey, BaseData) {
    QARN_STORED_WITH(inputKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(ignoreKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(timeout);
}

QARN_CLASS(InputKey, BaseIndexData) {
    QARN_STORED(name, type, invertAxis, axisFactor, limitAxis, minAxis, maxAxis, uiBlocksInput, keyName, isJoypadAxis,
                joypadUpDownFullAxis, useRawAxis, positiveKey, negativeKey, mouseButton, clickCount, clickTimeout,
                touchCount, consumeFingers, tabCount, tabTimeout, needed, input, comboInput, handling, inputTimeout,
                inputHoldTime, customName, customButton, customAxis);
}

}  // namespace QarnFramework
