#pragma once

#include "framework/core/enums.h"

namespace QarnFramework {

/// The easing curves of everything that changes over time.
class Interpolate {
public:
    /// Goes from `start` to `start + distance`, and stays there. Without a positive duration it is there at once.
    using Function = float (*)(float start, float distance, float elapsedTime, float duration);

    /// Null for an unknown type.
    static Function Ease(EaseType type);

    /// These throw without a function.
    static float Ease(Function ease, float start, float distance, float elapsedTime, float duration);
    static Vector2 Ease(Function ease, Vector2 start, Vector2 distance, float elapsedTime, float duration);
    static Vector3 Ease(Function ease, Vector3 start, Vector3 distance, float elapsedTime, float duration);
    /// Eases each Euler angle on its own.
    static Quaternion Ease(Function ease, Quaternion begin, Quaternion end, float elapsedTime, float duration);
};

}  // namespace QarnFramework
