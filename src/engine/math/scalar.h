#pragma once

#include <limits>

namespace Engine::Math {

inline constexpr float kPi = 3.14159274f;
inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.29578f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
constexpr int Abs(int value) {
    return value < 0 ? -value : value;
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr float Abs(float value) {
    return value < 0 ? -value : value;
}

/// Safe with crossed bounds: the minimum is tested first.
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
float InverseLerp(float a, float b, float value);
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Equal but for the rounding errors of a few operations.
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
float Round(float value);
float Floor(float value);
float Ceil(float value);
float Sqrt(float value);
float Pow(float base, float exponent);
float Exp(float exponent);
float Log(float value);
float Log(float value, float base);
float Log10(float value);

// These alone work in radians.
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Asin(float value);
float Acos(float value);
float Atan(float value);
float Atan2(float y, float x);

}  // namespace Engine::Math
