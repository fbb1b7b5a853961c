/*
 * Starts a move and advances it by the time that each `Fade` call passes in.
 */
#include "framework/gui/boxes/vector2_fader.h"

#include "framework/core/helpers/interpolate.h"

namespace QarnFramework {

QARN_CLASS(Vector2Fader, Managed) {}

void Vector2Fader::Start(Vector2 from, Vector2 to) {
    start = from;
    target = to;
    time = 0;
    fading = true;
}

void Vector2Fader::Fade(Vector2& value, float t) {
    time += t;
    // `Ease` takes the distance, not the end: from 10 to 30 it gets 20.
    value = Interpolate::Ease(Interpolate::Ease(easing), start, target - start, time, duration);
    if (time >= duration) {
        fading = false;
    }
}

}  // namespace QarnFramework
