

/*
 * Holds the vector operations that need roots, trigonometry, quaternions or an axis check.
 * `Vector2` hands its harder work to `Vector3` with z at 0 and takes x and y back, so a change to
 * the `Vector3` version changes both. Directions are guarded by `kVectorTolerance`: what is
 * shorter counts as zero and is never divided by its length in `Normalized`, `Slerp` or
 * `RotateTowards`.
 */
namespace Engine {
namespace {

// Picks a component through a table of member pointers, so that no code relies on the fields lying
// side by side as an array would. `Vector` may be const, and the reference returned is then const
// too.
template <class Vector, std::size_t N>
auto& Axis(Vector& vector, int axis, float std::remove_const_t<Vector>::*const (&axes)[N]) {
    if (axis < 0 || axis >= static_cast<int>(N)) {
        throw Error("A vector has no axis " + std::to_string(axis) + ".");
    }
    return vector.*axes[axis];
}

constexpr float Vector2::*kAxes2[] = {&Vector2::x, &Vector2::y};
constexpr float Vector3::*kAxes3[] = {&Vector3::x, &Vector3::y, &Vector3::z};
constexpr float Vector4::*kAxes4[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

}  // namespace

float& Vector2::operator[](int axis) {
    return Axis(*this, axis, kAxes2);
}
float Vector2::operator[](int axis) const {
    return Axis(*this, axis, kAxes2);
}
float Vector2::Length() const {
    return std::sqrt(SquaredLength());
}
Vector2 Vector2::Normalized() const {
    return Vector3(*this).Normalized().XY();
}
float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(Vector3(from), Vector3(to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Vector3::SignedAngle(Vector3(from), Vector3(to), Vector3::Forward());
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)};
}
Vector2 Vector2::ClampLength(Vector2 v, float maxLength) {
    return Vector3::ClampLength(Vector3(v), maxLength).XY();
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Math::Clamp01(t);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    Vector3 velocity3(velocity);
    Vector3 result = Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity3, smoothTime, maxSpeed, deltaTime);
    velocity = velocity3.XY();
    return result.XY();
}

float& Vector3::operator[](int axis) {
    return Axis(*this, axis, kAxes3);
}
float Vector3::operator[](int axis) const {
    return Axis(*this, axis, kAxes3);
}
float Vector3::Length() const {
    return std::sqrt(SquaredLength());
}
bool Vector3::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

Vector3 Vector3::Normalized() const {
    float length = Length();
    // The length of a tiny vector is mostly rounding error, so it gives zero rather than a random
    // direction.
    return length > kVectorTolerance ? *this / length : Zero();
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Sine and cosine both carry the product of the two lengths, which cancels out in `atan2`, so
    // the inputs need not be normalized. Unlike an arc cosine, this stays exact near 0 and 180
    // degrees.
    float sine = Cross(from, to).Length();
    float cosine = Dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * Math::kRadiansToDegrees;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // `Sign` gives 1 for zero, so parallel vectors give 0 and opposite ones +180, whatever the
    // axis.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
}
Vector3 Vector3::Abs(Vector3 v) {
    return Max(v, -v);
}

Vector3 Vector3::ClampLength(Vector3 v, float maxLength) {
    // Comparing squares saves the root for vectors that are short enough, and a zero vector never
    // reaches the division.
    return v.SquaredLength() > maxLength * maxLength ? v * (maxLength / v.Length()) : v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto) {
    float squared = onto.SquaredLength();
    // Dividing by the squared length lets `onto` have any length. With a zero `onto` nothing is
    // projected, so `ProjectOnPlane` returns `v` unchanged.
    return squared > 0 ? onto * (Dot(v, onto) / squared) : Zero();
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}
Vector3 Vector3::Reflect(Vector3 v, Vector3 normal) {
    // Here the normal must have length 1: one of length 2 would take away four times too much.
    return v - normal * (2 * Dot(v, normal));
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    // A zero vector has no direction to turn from or to, so the points are blended instead.
    if (a == Zero() || b == Zero()) {
        return Lerp(a, b, t);
    }
    Quaternion turn = Quaternion::Slerp({}, Quaternion::FromTo(a, b), t);
    return turn * a.Normalized() * Math::Lerp(a.Length(), b.Length(), t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    float distance = Distance(current, target);
    // The test for zero matters when `maxDistance` is negative, which moves away from the target:
    // without it equal points would divide by zero.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) / distance * maxDistance;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange) {
    if (current == Zero() || target == Zero()) {
        return MoveTowards(current, target, maxLengthChange);
    }
    Quaternion turn = Quaternion::RotateTowards({}, Quaternion::FromTo(current, target), maxDegrees);
    // Direction and length move separately, each by its own limit.
    return turn * current.Normalized() * Math::MoveTowards(current.Length(), target.Length(), maxLengthChange);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Keeps the division below from zero.
    smoothTime = Math::Max(smoothTime, 0.0001f);
    float frequency = 2 / smoothTime;
    float decay = std::exp(-frequency * deltaTime);
    // The speed limit shortens the offset that the spring sees; `current - offset` then stands in
    // for the target.
    Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    Vector3 pull = (velocity + offset * frequency) * deltaTime;
    // This is the exact solution of the damped spring, so it holds for long frames too. From 0 to
    // 10 at rest, with `smoothTime` 1, `deltaTime` 0.5 and no speed limit: frequency 2, decay
    // 0.368, offset -10, pull -10, next 10 - 20 * 0.368 = 2.64, and velocity 7.36.
    Vector3 next = current - offset + (offset + pull) * decay;
    // A positive product means that `next` lies beyond the target as seen from `current`, as a
    // high starting velocity can cause. The spring then stops there.
    if (Dot(target - current, next - target) > 0) {
        velocity = Zero();
        return target;
    }
    velocity = (velocity - pull * frequency) * decay;
    return next;
}

float& Vector4::operator[](int axis) {
    return Axis(*this, axis, kAxes4);
}
float Vector4::operator[](int axis) const {
    return Axis(*this, axis, kAxes4);
}
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * Math::Clamp01(t);
}

}  // namespace Engine
