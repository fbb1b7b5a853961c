#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The easing curves of everything that changes over time. Time beyond the duration counts as the duration.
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
    /// Eases each Euler angle on its own, the short way round unless the turn is within ten degrees of a half turn.
    static Quaternion Ease(Function ease, Quaternion begin, Quaternion end, float elapsedTime, float duration);

    static Vector3 Identity(Vector3 value) { return value; }
    /// Throws without a transform.
    static Vector3 TransformDotPosition(Ref<Transform> transform);

    static float Linear(float start, float distance, float elapsedTime, float duration);
    static float EaseInQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseInCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseOutCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseInQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseInQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseInSine(float start, float distance, float elapsedTime, float duration);
    static float EaseOutSine(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutSine(float start, float distance, float elapsedTime, float duration);
    /// The exponential kinds come within a thousandth of their ends, and never reach them.
    static float EaseInExpo(float start, float distance, float elapsedTime, float duration);
    static float EaseOutExpo(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutExpo(float start, float distance, float elapsedTime, float duration);
    static float EaseInCirc(float start, float distance, float elapsedTime, float duration);
    static float EaseOutCirc(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutCirc(float start, float distance, float elapsedTime, float duration);
};

}  // namespace QarnFramework
