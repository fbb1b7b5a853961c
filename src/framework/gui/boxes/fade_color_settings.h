#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// An eased fade of some channels of a colour.
class FadeColorSettings : public BaseData {
    QARN_DECLARE(FadeColorSettings);

public:
    float time = 0.25f;
    EaseType interpolation = EaseType::Linear;
    bool alpha = true;
    bool red = false;
    bool green = false;
    bool blue = false;
    bool fromCurrent = false;
    Color startColor{0, 0, 0, 0};
    Color endColor{0, 0, 0, 1};

    FadeColorSettings() = default;
    FadeColorSettings(float time, float startAlpha, float endAlpha)
        : time(time), startColor{0, 0, 0, startAlpha}, endColor{0, 0, 0, endAlpha} {}

    void GetStart(Color& color) const;
    /// Each fade writes the colour at `t` and answers whether it has ended.
    bool Fade(Color& color, Color start, float t) const;
    bool Fade(Color& color, Color start, float t, float duration) const;
    bool RevertFade(Color& color, Color start, float t) const;
    bool RevertFade(Color& color, Color start, float t, float duration) const;
};

}  // namespace QarnFramework
