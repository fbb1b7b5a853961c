#pragma once

#include "framework/core/enums.h"

namespace QarnFramework {

/// Eases a number from one value to another over a fixed time.
class FloatFader : public Managed {
    QARN_DECLARE(FloatFader);

public:
    FloatFader(EaseType easeType, float duration) : easeType(easeType), duration(duration) {}

    virtual bool Fading() { return fading; }
    virtual void SetFading(bool value) { fading = value; }
    virtual void Start(float from, float to);
    virtual void Fade(float& value, float deltaTime);

protected:
    bool fading = false;
    EaseType easeType;
    float start = 0.0f;
    float distance = 0.0f;
    float time = 0.0f;
    float duration = 0.0f;
};

}  // namespace QarnFramework
