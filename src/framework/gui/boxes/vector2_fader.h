/*
 * Declares a fader that keeps the progress of one move, while the moved value stays with the
 * caller, who passes it to `Fade` as long as `Fading` is true.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// An eased move between two points.
class Vector2Fader : public Managed {
    QARN_DECLARE(Vector2Fader);

public:
    Vector2Fader(EaseType easing, float duration) : easing(easing), duration(duration) {}

    void Start(Vector2 from, Vector2 to);
    void Fade(Vector2& value, float t);
    bool Fading() const { return fading; }
    Vector2 Target() const { return target; }

private:
    EaseType easing;
    float duration;
    bool fading = false;
    Vector2 start;
    Vector2 target;
    // Time spent since `Start`, in the same unit as `duration`.
    float time = 0;
};

}  // namespace QarnFramework
