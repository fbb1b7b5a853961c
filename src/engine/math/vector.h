/*
 * Defines vectors of two, three and four floats as plain values: the short arithmetic is constexpr
 * and inline here, and the rest is declared for vector.cpp. Operations return new vectors, and the
 * compound assignments are built on the plain operators, so each formula stands in one place.
 * Equality in all three types allows for `kVectorTolerance`. The damping functions also write to a
 * velocity that the caller keeps from call to call.
 */
#pragma once

namespace Engine {

/// Vectors closer than this are equal, and a shorter one has no direction.
inline constexpr float kVectorTolerance = 1e-5f;

// A pair of floats that starts at zero. It turns into a `Vector3` only when asked to, as that
// constructor is explicit.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }

    /// Throws outside 0..1.
    float& operator[](int axis);
    float operator[](int axis) const;

    float Length() const;
    // Needs no root, so it is the cheaper choice for comparing lengths; compare it with a squared
    // limit.
    constexpr float SquaredLength() const { return x * x + y * y; }
    // Returns a copy, and zero for a vector no longer than the tolerance. `nodiscard` catches a
    // call that expects the vector itself to change.
    [[nodiscard]] Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Multiplies component by component; `operator*` takes a number alone, so the two cannot be
    // mixed up.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b);
    static float Angle(Vector2 from, Vector2 to);
    /// Positive from +x towards +y.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // Shortens a longer vector and leaves a shorter one as it is.
    static Vector2 ClampLength(Vector2 v, float maxLength);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    // `velocity` is read and written: pass the same variable at each step, and start it at zero
    // for something at rest.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // The `&` allows this on named vectors alone, so adding to a returned temporary, which would
    // be lost, does not compile.
    constexpr Vector2& operator+=(Vector2 v) & { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) & { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) & { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) & { return *this = *this / s; }
    // (0, 0) equals (0.000009, 0) but not (0.00002, 0). Since a may equal b and b equal c while a
    // differs from c, this is no basis for hashing or for sorted keys. A vector with a NaN does
    // not even equal itself.
    constexpr bool operator==(const Vector2& v) const {
        return (*this - v).SquaredLength() < kVectorTolerance * kVectorTolerance;
    }
};

// Three floats that start at zero, with +y as up and +z as forward. Most of the `Vector2`
// functions that need a root or an angle are worked out by this type.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a flat vector does not silently gain a z of 0.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    /// Throws outside 0..2.
    float& operator[](int axis);
    float operator[](int axis) const;

    constexpr Vector2 XY() const { return {x, y}; }
    // The z component lands in the result's `y`.
    constexpr Vector2 XZ() const { return {x, z}; }
    // These three return a changed copy and leave the vector itself alone.
    [[nodiscard]] constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    [[nodiscard]] constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    [[nodiscard]] constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    float Length() const;
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    [[nodiscard]] Vector3 Normalized() const;
    // False when a component is infinite or NaN.
    bool IsFinite() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Order matters: swapping `a` and `b` flips the result. Right crossed with Up gives Forward.
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b);
    /// In 0..180; 0 when either has no direction.
    static float Angle(Vector3 from, Vector3 to);
    // Positive when the cross product of `from` and `to` points to the same side as `axis`. The
    // size is the full angle between the two, not the angle seen along the axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Taken per component, so the result may be neither `a` nor `b`: together with `Max` it gives
    // the corners of a box around both.
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 Abs(Vector3 v);
    static Vector3 ClampLength(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onto);
    // Removes the part along `normal`, which may have any length.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
    // Expects a `normal` of length 1.
    static Vector3 Reflect(Vector3 v, Vector3 normal);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Goes on past the ends: `t` of 2 gives the point as far beyond `b` as `a` lies before it.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Turns the direction evenly and interpolates the length.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // Turns by at most `maxDegrees` and changes the length by at most `maxLengthChange`. When
    // either vector is zero there is no turn, and the second limit alone counts, as a distance.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Does not test for zero: dividing by 0 gives infinities or NaN, so callers such as
    // `Normalized` and `Project` test first.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) & { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) & { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) & { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) & { return *this = *this / s; }
    // The distance between the two is tested, not each component: differences of 0.000008 on two
    // axes add up to more than the tolerance.
    constexpr bool operator==(const Vector3& v) const {
        return (*this - v).SquaredLength() < kVectorTolerance * kVectorTolerance;
    }
};

// Four floats that start at zero, `w` included. It has no length or direction functions, and its
// equality weighs `w` like the others.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // `w` is 0 unless given, so code that needs 1 there must pass it.
    constexpr explicit Vector4(Vector3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    static constexpr Vector4 Zero() { return {}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    /// Throws outside 0..3.
    float& operator[](int axis);
    float operator[](int axis) const;

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr float SquaredLength() const { return Dot(*this, *this); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    constexpr Vector4& operator+=(Vector4 v) & { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) & { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) & { return *this = *this * s; }
    constexpr bool operator==(const Vector4& v) const {
        return (*this - v).SquaredLength() < kVectorTolerance * kVectorTolerance;
    }
};

}  // namespace Engine
