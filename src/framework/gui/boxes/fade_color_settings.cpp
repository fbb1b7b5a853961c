/*
 * Computes the colour of a fade at a given time, forwards or back, and leaves the channels that do
 * not fade as they are. A caller lets `GetStart` prepare the colour, keeps that as the start, and
 * then passes the elapsed time to `Fade` until it answers true. No progress is kept here, so the
 * time and the start colour belong to the caller.
 */
#include "framework/gui/boxes/fade_color_settings.h"

#include "framework/core/helpers/interpolate.h"

namespace QarnFramework {

QARN_CLASS(FadeColorSettings, BaseData) {
    QARN_STORED(time, interpolation, alpha, red, green, blue, fromCurrent, startColor, endColor);
    QARN_MEANS(time, "The seconds the fade takes; 0 jumps to `endColor` at once.");
    QARN_MEANS(interpolation, "How the fade eases in and out over `time`.");
    QARN_MEANS(alpha, "The colour's opacity fades.");
    QARN_MEANS(red, "The colour's red fades.");
    QARN_MEANS(green, "The colour's green fades.");
    QARN_MEANS(blue, "The colour's blue fades.");
    QARN_MEANS(fromCurrent,
               "The fade starts from the colour as it is; off, the fading parts first jump to `startColor`.");
    QARN_MEANS(startColor, "Without `fromCurrent`, the colour the fade starts from.");
    QARN_MEANS(endColor, "The colour the fade ends at.");
}

namespace {

/// Eases each channel that the settings fade from `from` towards `to`, in the order alpha, red, green, blue.
bool FadeChannels(const FadeColorSettings& settings, Color& color, Color from, Color to, float t, float duration) {
    const auto ease = Interpolate::Ease(settings.interpolation);
    auto channel = [&](bool fades, float& value, float start, float end) {
        if (fades) {
            // `Ease` takes a distance, not an end value: alpha going from 1 to 0 passes -1. A
            // duration of 0 or less skips the easing and writes the end value.
            value = duration > 0 ? Interpolate::Ease(ease, start, end - start, t, duration) : end;
        }
    };
    channel(settings.alpha, color.a, from.a, to.a);
    channel(settings.red, color.r, from.r, to.r);
    channel(settings.green, color.g, from.g, to.g);
    channel(settings.blue, color.b, from.b, to.b);
    // With a duration of 0 this already holds at t = 0, so such a fade ends on its first call.
    return t >= duration;
}

}  // namespace

// With the default settings opaque white turns into (1, 1, 1, 0), since alpha alone is replaced.
void FadeColorSettings::GetStart(Color& color) const {
    if (fromCurrent) {
        return;
    }
    if (alpha) {
        color.a = startColor.a;
    }
    if (red) {
        color.r = startColor.r;
    }
    if (green) {
        color.g = startColor.g;
    }
    if (blue) {
        color.b = startColor.b;
    }
}

bool FadeColorSettings::Fade(Color& color, Color start, float t) const {
    return Fade(color, start, t, time);
}

bool FadeColorSettings::Fade(Color& color, Color start, float t, float duration) const {
    return FadeChannels(*this, color, start, endColor, t, duration);
}

bool FadeColorSettings::RevertFade(Color& color, Color start, float t) const {
    return RevertFade(color, start, t, time);
}

// The ends are swapped: `start` is the colour this arrives at, coming from `endColor`.
bool FadeColorSettings::RevertFade(Color& color, Color start, float t, float duration) const {
    return FadeChannels(*this, color, endColor, start, t, duration);
}

}  // namespace QarnFramework
