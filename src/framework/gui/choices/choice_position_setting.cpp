#include "framework/gui/choices/choice_position_setting.h"

#include "framework/core/qarn_core.h"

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

void ChoiceCircleInterpolation::Start(float startAngle, float turn) {
    time2 = 0;
    offset = start = startAngle;
    distance = turn;
    if (!fade) {
        fade = Interpolate::Ease(interpolation);
    }
}

bool ChoiceCircleInterpolation::Tick() {
    if (!fade) {
        return true;
    }
    time2 += QarnCore::Instance()->GUITimeDelta();
    offset = Interpolate::Ease(fade, start, distance, time2, time);
    return time2 >= time;
}

}  // namespace QarnFramework
