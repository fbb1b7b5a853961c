#pragma once

#include "framework/core/enums.h"
#include "framework/values/variables/float_fader.h"

namespace QarnFramework {

/// Counts a displayed status value. Experience counts through the bounds of every level that it passes.
class StatusValueFader : public FloatFader {
    QARN_DECLARE(StatusValueFader);

public:
    StatusValueFader(EaseType easeType, float duration, bool isExp, bool expFromMin)
        : FloatFader(easeType, duration), isExp(isExp), expFromMin(expFromMin) {}

    using QarnFramework::FloatFader::Start;
    virtual void Start(float from, float to, int min, int max);
    void Fade(float& value, float deltaTime) override;

    virtual void AddMinMax(int min, int max);
    virtual bool HasMinMax();
    virtual int MinValue();
    virtual int MaxValue();

private:
    struct LevelBounds {
        int min = 0;
        int max = 0;
    };

    List<LevelBounds> minMaxValues;
    bool isExp = false;
    bool expFromMin = false;
};

}  // namespace QarnFramework
