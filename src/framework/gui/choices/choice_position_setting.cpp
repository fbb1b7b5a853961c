#include "framework/gui/choices/choice_position_setting.h"

namespace QarnFramework {

QARN_CLASS(ChoicePositionSetting, BaseData) {
    QARN_STORED(position, anchor, setSize, size);
}

QARN_CLASS(ShortcutPositionSetting, ChoicePositionSetting) {
    QARN_STORED(setSlotIndex, slotIndex);
}

QARN_CLASS(ChoiceCircleInterpolation, BaseData) {
    QARN_STORED(time, interpolation, block);
}

}  // namespace QarnFramework
