/*
 * Moves a caller's number along an easing curve, one `Fade` at a time after `Start`, until the
 * duration has passed.
 */
#include "framework/values/variables/float_fader.h"

#include "framework/core/helpers/interpolate.h"

namespace QarnFramework {

QARN_CLASS(FloatFader, Managed) {}

void FloatFader::Start(float from, float to) {
    start = from;
    // Easing works from a start and a distance, so a fade from 10 to 4 keeps 10 and -6.
    distance = to - from;
    time = 0.0f;
    fading = true;
}

void FloatFader::Fade(float& value, float deltaTime) {
    time += deltaTime;
    value = Interpolate::Ease(Interpolate::Ease(easeType), start, distance, time, duration);
    if (time >= duration) {
        fading = false;
    }
}

}  // namespace QarnFramework
