/*
 * Animates a shown number and, for experience, keeps a queue of level bounds, so that a gain over
 * several levels is counted through each of them. Start extends the queue, Fade drops the front
 * entry once the number has passed it, and MinValue and MaxValue report the front, the level now
 * being shown.
 */
#include "framework/combatants/status/status_value_fader.h"

namespace QarnFramework {

QARN_CLASS(StatusValueFader, FloatFader) {}

void StatusValueFader::AddMinMax(int min, int max) {
    if (!isExp) {
        return;
    }
    // Equal bounds in a row are stored once, so repeated calls within one level do not lengthen
    // the queue.
    if (minMaxValues.IsEmpty() || minMaxValues.Last().min != min || minMaxValues.Last().max != max) {
        minMaxValues.Add({min, max});
    }
}

bool StatusValueFader::HasMinMax() {
    return isExp && !minMaxValues.IsEmpty();
}

int StatusValueFader::MinValue() {
    return HasMinMax() ? minMaxValues.First().min : 0;
}

int StatusValueFader::MaxValue() {
    return HasMinMax() ? minMaxValues.First().max : 0;
}

void StatusValueFader::Start(float from, float to, int min, int max) {
    // The long way is needed only if a count is still running and the new bounds belong to another
    // level; otherwise the base class handles the start.
    const bool plain = !isExp || !expFromMin || !fading || minMaxValues.IsEmpty() ||
                       (minMaxValues.Count() == 1 && minMaxValues.First().max == max);
    if (plain) {
        AddMinMax(min, max);
        FloatFader::Start(from, to);
        return;
    }
    if (minMaxValues.Last().max != max) {
        minMaxValues.Add({min, max});
    }
    // The count runs through the end of every earlier level before it reaches the new value.
    float through = to;
    // The last entry is the target's own level and is left out. With bounds 0 to 100 and 0 to 150
    // and a target of 20, the count runs to 120.
    for (int index = 0; index + 1 < minMaxValues.Count(); ++index) {
        through += static_cast<float>(minMaxValues[index].max - minMaxValues[index].min);
    }
    start = from;
    time = 0.0f;
    distance = through - from;
    fading = true;
}

void StatusValueFader::Fade(float& value, float deltaTime) {
    FloatFader::Fade(value, deltaTime);
    if (!fading) {
        // Bounds left from a finished count would be taken for unfinished levels by the next
        // Start.
        minMaxValues.Clear();
        return;
    }
    if (isExp && !minMaxValues.IsEmpty() && value > static_cast<float>(minMaxValues.First().max)) {
        if (expFromMin) {
            start -= static_cast<float>(minMaxValues.First().max);
        }
        minMaxValues.RemoveAt(0);
    }
}

}  // namespace QarnFramework
