/*
 * Describes fixed places for choices and shortcut cells, and runs the turn of a choice circle:
 * `Start` sets the way, then `Tick` is called once per GUI frame until it returns true, with
 * `Offset` giving the current angle.
 */
#include "framework/gui/choices/choice_position_setting.h"

#include "framework/core/qarn_core.h"

namespace QarnFramework {

QARN_CLASS(ChoicePositionSetting, BaseData) {
    QARN_STORED(position, anchor, setSize, size);
    QARN_MEANS(position, "Where the choice stands in the box.");
    QARN_MEANS(anchor, "Which point of the choice `position` places.");
    QARN_MEANS(setSize, "The choice is `size` large instead of its own size.");
    QARN_MEANS(size, "The choice's width and height, with `setSize`.");
}

QARN_CLASS(ShortcutPositionSetting, ChoicePositionSetting) {
    QARN_STORED(setSlotIndex, slotIndex);
    QARN_MEANS(setSlotIndex, "This place shows the shortcut slot `slotIndex` instead of the next slot in order.");
    QARN_MEANS(slotIndex, "The shortcut slot shown here, with `setSlotIndex`.");
}

QARN_CLASS(ChoiceCircleInterpolation, BaseData) {
    QARN_STORED(time, interpolation, block);
    QARN_MEANS(time, "Seconds the circle takes to turn to a new selection.");
    QARN_MEANS(interpolation, "The easing of the turn.");
    QARN_MEANS(block, "No input is read while the circle turns.");
}

// `turn` is a signed distance, not a target: from 90 with a turn of -45 the circle ends at 45. The
// easing is looked up on the first start only.
void ChoiceCircleInterpolation::Start(float startAngle, float turn) {
    time2 = 0;
    offset = start = startAngle;
    distance = turn;
    if (!fade) {
        fade = Interpolate::Ease(interpolation);
    }
}

// Reports an ended turn when nothing was ever started, so a caller does not wait for it.
bool ChoiceCircleInterpolation::Tick() {
    if (!fade) {
        return true;
    }
    time2 += QarnCore::Instance()->GUITimeDelta();
    offset = Interpolate::Ease(fade, start, distance, time2, time);
    return time2 >= time;
}

}  // namespace QarnFramework
