

/*
 * Gives the scalar helpers their bodies: blending, stepping, wrapping, turns in degrees, and thin
 * calls into the standard library. The angle functions rest on `DeltaAngle`, which like `PingPong`
 * rests on `Repeat`, so a change in how `Repeat` wraps reaches them all. Nothing is kept between
 * calls: a spring's velocity lives with the caller.
 */
namespace Engine::Math {

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The spring is worked out once, for vectors; a number runs through it on the x axis, and its
    // velocity is copied in and back out.
    Vector3 velocity3(velocity, 0, 0);
    float result = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, velocity3, smoothTime, maxSpeed, deltaTime).x;
    velocity = velocity3.x;
    return result;
}

float Repeat(float value, float length) {
    // -90 over 360 has the floor -1 and gives 270. The clamp cuts off what rounding leaves outside
    // the range.
    return length > 0 ? Clamp(value - Floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // 5 over 3 repeats within 6 as 5, lies 2 from the peak at 3, and gives 1.
    return length - Abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    float delta = Repeat(to - from, 360);
    // From 10 to 350 the delta is 340, so the turn is -20. An exact half turn stays +180.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // The step aims at `current + delta`, not at `target`, so that it takes the short way round;
    // it may therefore leave 0..360.
    return Abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
    // The margin grows with the numbers, so zero is approximately equal to nothing but zero. The
    // first test lets two zeros or two equal infinities pass.
    return a == b || Abs(a - b) < 1e-6f * Max(Abs(a), Abs(b));
}

float Round(float value) {
    return std::nearbyint(value);
}
float Floor(float value) {
    return std::floor(value);
}
float Ceil(float value) {
    return std::ceil(value);
}
float Sqrt(float value) {
    return std::sqrt(value);
}
float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
float Exp(float exponent) {
    return std::exp(exponent);
}
float Log(float value) {
    return std::log(value);
}
float Log(float value, float base) {
    return static_cast<float>(std::log(double{value}) / std::log(double{base}));
}
float Log10(float value) {
    return std::log10(value);
}

float Sin(float radians) {
    return std::sin(radians);
}
float Cos(float radians) {
    return std::cos(radians);
}
float Tan(float radians) {
    return std::tan(radians);
}
float Asin(float value) {
    return std::asin(value);
}
float Acos(float value) {
    return std::acos(value);
}
float Atan(float value) {
    return std::atan(value);
}
float Atan2(float y, float x) {
    return std::atan2(y, x);
}

}  // namespace Engine::Math
