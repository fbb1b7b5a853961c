/*
 * Computes eased values between a start and the start plus a distance. An `EaseType` is looked up
 * in a table of function pointers, and the `Ease` overloads call the chosen function once for each
 * component. Each public curve passes through `Guarded`, which handles a duration that is not
 * positive, so the private curves can divide by it. In these, `b` is the start, `c` the distance,
 * `t` the elapsed time and `d` the duration. Nothing is kept between calls.
 */
#include "framework/core/helpers/interpolate.h"

#include "engine/scene/transform.h"

namespace QarnFramework {
namespace {

constexpr float kHalfPi = 1.5707964F;
constexpr float kPi = 3.1415927F;

/// The share of the duration that has passed, at most 1.
float Progress(float t, float d) {
    // Only the upper end is held: a negative time gives a negative share.
    return t > d ? 1 : t / d;
}

/// The time that has passed, at most the duration.
float Elapsed(float t, float d) {
    return t > d ? d : t;
}

/// For the in-out kinds: below 1 in the first half, 2 at the end.
float HalfProgress(float t, float d) {
    return t > d ? 2 : t / (d / 2);
}

float Power(float value, int exponent) {
    // Repeated multiplication keeps the sign of a negative base for odd exponents, which the
    // curves built on `Remaining` rely on.
    float result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= value;
    }
    return result;
}

float Exp2(float exponent) {
    return std::pow(2.0F, exponent);
}

/// Every curve is at its end at once when there is no time to go through it.
template <float (*Curve)(float, float, float, float)>
float Guarded(float b, float c, float t, float d) {
    // The test comes before the call because the curves divide by `d`. A duration of 0, a negative
    // one or NaN gives the end value.
    return d > 0 ? Curve(b, c, t, d) : b + c;
}

float InPower(float b, float c, float t, float d, int exponent) {
    return c * Power(Progress(t, d), exponent) + b;
}

float InOutPower(float b, float c, float t, float d, int exponent) {
    const float p = HalfProgress(t, d);
    if (p < 1) {
        return c / 2 * Power(p, exponent) + b;
    }
    // The second half mirrors the first, with `q` going from -1 to 0. An even power loses the sign
    // of `q`, so `sign` flips the curve back. At three quarters of the time `q` is -0.5: the cubic
    // gives (-0.125 + 2) / 2 = 0.9375 of the distance, and the quartic -(0.0625 - 2) / 2 =
    // 0.96875.
    const float q = p - 2;
    const float sign = exponent % 2 == 0 ? -1.0F : 1.0F;
    return sign * c / 2 * (Power(q, exponent) + sign * 2) + b;
}

/// What is left of the way, from -1 at the start to 0 at the end.
float Remaining(float t, float d) {
    return t > d ? 0 : t / d - 1;
}

float LinearCurve(float b, float c, float t, float d) {
    // From 10 over a distance of 20, 3 of 4 seconds give 20 * 0.75 + 10 = 25.
    return c * (Elapsed(t, d) / d) + b;
}

float InQuad(float b, float c, float t, float d) {
    return InPower(b, c, t, d, 2);
}

float OutQuad(float b, float c, float t, float d) {
    const float p = Progress(t, d);
    // The product p * (p - 2) falls from 0 to -1, so subtracting it moves forward: halfway in
    // time, 0.75 of the distance is covered.
    return b - c * p * (p - 2);
}

float InOutQuad(float b, float c, float t, float d) {
    const float p = HalfProgress(t, d);
    if (p < 1) {
        return c / 2 * p * p + b;
    }
    // Both halves meet at c / 2, where `p` is 1 and `q` is 0. At three quarters of the time `q` is
    // 0.5, which gives 0.875 of the distance.
    const float q = p - 1;
    return -c / 2 * (q * (q - 2) - 1) + b;
}

float InCubic(float b, float c, float t, float d) {
    return InPower(b, c, t, d, 3);
}

float OutCubic(float b, float c, float t, float d) {
    // The cube runs from -1 to 0, and adding 1 makes that 0 to 1: at half time, -0.125 + 1 =
    // 0.875.
    return c * (Power(Remaining(t, d), 3) + 1) + b;
}

float InOutCubic(float b, float c, float t, float d) {
    return InOutPower(b, c, t, d, 3);
}

float InQuart(float b, float c, float t, float d) {
    return InPower(b, c, t, d, 4);
}

float OutQuart(float b, float c, float t, float d) {
    // The fourth power is positive, running from 1 to 0, so 1 is subtracted and the sign turned,
    // unlike in the odd powers. Half time gives 0.9375.
    return b - c * (Power(Remaining(t, d), 4) - 1);
}

float InOutQuart(float b, float c, float t, float d) {
    return InOutPower(b, c, t, d, 4);
}

float InQuint(float b, float c, float t, float d) {
    return InPower(b, c, t, d, 5);
}

float OutQuint(float b, float c, float t, float d) {
    return c * (Power(Remaining(t, d), 5) + 1) + b;
}

float InOutQuint(float b, float c, float t, float d) {
    return InOutPower(b, c, t, d, 5);
}

float InSine(float b, float c, float t, float d) {
    // The cosine falls from 1 to 0 over a quarter turn, so the distance left shrinks slowly at
    // first; half time covers about 0.29 of it.
    return b + c - c * std::cos(Elapsed(t, d) / d * kHalfPi);
}

float OutSine(float b, float c, float t, float d) {
    return c * std::sin(Elapsed(t, d) / d * kHalfPi) + b;
}

float InOutSine(float b, float c, float t, float d) {
    // Half a turn takes the cosine from 1 to -1, and the factor of -c / 2 maps that to 0 up to
    // `c`.
    return -c / 2 * (std::cos(kPi * Elapsed(t, d) / d) - 1) + b;
}

float InExpo(float b, float c, float t, float d) {
    // At time 0 this is already 2^-10, about 0.001, of the distance past the start; at the full
    // duration the power is 1.
    return c * Exp2(10 * (Elapsed(t, d) / d - 1)) + b;
}

float OutExpo(float b, float c, float t, float d) {
    // Starts exactly at `b` and stops about 0.001 of the distance short of the end, even when the
    // time is past the duration.
    return c * (1 - Exp2(-10 * Elapsed(t, d) / d)) + b;
}

float InOutExpo(float b, float c, float t, float d) {
    const float p = HalfProgress(t, d);
    if (p < 1) {
        return c / 2 * Exp2(10 * (p - 1)) + b;
    }
    return c / 2 * (2 - Exp2(-10 * (p - 1))) + b;
}

float InCirc(float b, float c, float t, float d) {
    const float p = Progress(t, d);
    // Holding `p` at 1 keeps the root's argument from going negative, and the result from being
    // NaN, once time is past the duration. A `p` of 0.6 gives 1 - 0.8 = 0.2 of the distance.
    return b - c * (std::sqrt(1 - p * p) - 1);
}

float OutCirc(float b, float c, float t, float d) {
    const float q = Remaining(t, d);
    return c * std::sqrt(1 - q * q) + b;
}

float InOutCirc(float b, float c, float t, float d) {
    const float p = HalfProgress(t, d);
    if (p < 1) {
        return -c / 2 * (std::sqrt(1 - p * p) - 1) + b;
    }
    // `q` runs from -1 to 0, so the root rises from 0 to 1 and carries the value from the middle
    // to the end.
    const float q = p - 2;
    return c / 2 * (std::sqrt(1 - q * q) + 1) + b;
}

/// A turn of more than 190 degrees goes the other way round.
float ShortTurn(float degrees) {
    // From 350 to 10 degrees the turn is -340, which becomes 20. A turn of 185 or -185 is kept as
    // it is; 190 becomes -170, while -190 is kept.
    if (degrees < -190) {
        return degrees + 360;
    }
    if (degrees >= 190) {
        return degrees - 360;
    }
    return degrees;
}

// Turns the null that `Ease(EaseType)` gives for an unknown type into an error before it can be
// called.
Interpolate::Function Required(Interpolate::Function ease) {
    if (!ease) {
        throw Error("No easing function");
    }
    return ease;
}

}  // namespace

// clang-format off
float Interpolate::Linear(float b, float c, float t, float d)         { return Guarded<LinearCurve>(b, c, t, d); }
float Interpolate::EaseInQuad(float b, float c, float t, float d)     { return Guarded<InQuad>(b, c, t, d); }
float Interpolate::EaseOutQuad(float b, float c, float t, float d)    { return Guarded<OutQuad>(b, c, t, d); }
float Interpolate::EaseInOutQuad(float b, float c, float t, float d)  { return Guarded<InOutQuad>(b, c, t, d); }
float Interpolate::EaseInCubic(float b, float c, float t, float d)    { return Guarded<InCubic>(b, c, t, d); }
float Interpolate::EaseOutCubic(float b, float c, float t, float d)   { return Guarded<OutCubic>(b, c, t, d); }
float Interpolate::EaseInOutCubic(float b, float c, float t, float d) { return Guarded<InOutCubic>(b, c, t, d); }
float Interpolate::EaseInQuart(float b, float c, float t, float d)    { return Guarded<InQuart>(b, c, t, d); }
float Interpolate::EaseOutQuart(float b, float c, float t, float d)   { return Guarded<OutQuart>(b, c, t, d); }
float Interpolate::EaseInOutQuart(float b, float c, float t, float d) { return Guarded<InOutQuart>(b, c, t, d); }
float Interpolate::EaseInQuint(float b, float c, float t, float d)    { return Guarded<InQuint>(b, c, t, d); }
float Interpolate::EaseOutQuint(float b, float c, float t, float d)   { return Guarded<OutQuint>(b, c, t, d); }
float Interpolate::EaseInOutQuint(float b, float c, float t, float d) { return Guarded<InOutQuint>(b, c, t, d); }
float Interpolate::EaseInSine(float b, float c, float t, float d)     { return Guarded<InSine>(b, c, t, d); }
float Interpolate::EaseOutSine(float b, float c, float t, float d)    { return Guarded<OutSine>(b, c, t, d); }
float Interpolate::EaseInOutSine(float b, float c, float t, float d)  { return Guarded<InOutSine>(b, c, t, d); }
float Interpolate::EaseInExpo(float b, float c, float t, float d)     { return Guarded<InExpo>(b, c, t, d); }
float Interpolate::EaseOutExpo(float b, float c, float t, float d)    { return Guarded<OutExpo>(b, c, t, d); }
float Interpolate::EaseInOutExpo(float b, float c, float t, float d)  { return Guarded<InOutExpo>(b, c, t, d); }
float Interpolate::EaseInCirc(float b, float c, float t, float d)     { return Guarded<InCirc>(b, c, t, d); }
float Interpolate::EaseOutCirc(float b, float c, float t, float d)    { return Guarded<OutCirc>(b, c, t, d); }
float Interpolate::EaseInOutCirc(float b, float c, float t, float d)  { return Guarded<InOutCirc>(b, c, t, d); }
// clang-format on

Interpolate::Function Interpolate::Ease(EaseType type) {
    static constexpr Function kFunctions[] = {
        &Linear,         &EaseInQuad,  &EaseOutQuad,  &EaseInOutQuad,  &EaseInCubic, &EaseOutCubic,
        &EaseInOutCubic, &EaseInQuart, &EaseOutQuart, &EaseInOutQuart, &EaseInQuint, &EaseOutQuint,
        &EaseInOutQuint, &EaseInSine,  &EaseOutSine,  &EaseInOutSine,  &EaseInExpo,  &EaseOutExpo,
        &EaseInOutExpo,  &EaseInCirc,  &EaseOutCirc,  &EaseInOutCirc,
    };
    // This compares only the counts. Reordering the enum or the table alone still compiles and
    // pairs types with the wrong curves.
    static_assert(std::size(kFunctions) == EnumCount<EaseType>(), "a function for each EaseType, in its order");
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(std::size(kFunctions)) ? kFunctions[index] : nullptr;
}

float Interpolate::Ease(Function ease, float start, float distance, float elapsedTime, float duration) {
    return Required(ease)(start, distance, elapsedTime, duration);
}

Vector2 Interpolate::Ease(Function ease, Vector2 start, Vector2 distance, float elapsedTime, float duration) {
    Required(ease);
    const float x = ease(start.x, distance.x, elapsedTime, duration);
    const float y = ease(start.y, distance.y, elapsedTime, duration);
    return {x, y};
}

Vector3 Interpolate::Ease(Function ease, Vector3 start, Vector3 distance, float elapsedTime, float duration) {
    Required(ease);
    const float x = ease(start.x, distance.x, elapsedTime, duration);
    const float y = ease(start.y, distance.y, elapsedTime, duration);
    const float z = ease(start.z, distance.z, elapsedTime, duration);
    return {x, y, z};
}

Quaternion Interpolate::Ease(Function ease, Quaternion begin, Quaternion end, float elapsedTime, float duration) {
    // The angles are eased as a start and a turn, so they may pass 360 on the way: 350 plus 20
    // ends at 370, the same rotation as 10.
    const Vector3 from = begin.EulerAngles();
    const Vector3 turn = end.EulerAngles() - from;
    return Quaternion::Euler(
        Ease(ease, from, Vector3(ShortTurn(turn.x), ShortTurn(turn.y), ShortTurn(turn.z)), elapsedTime, duration));
}

Vector3 Interpolate::TransformDotPosition(Ref<Transform> transform) {
    return transform->Position();
}

}  // namespace QarnFramework
