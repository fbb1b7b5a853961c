#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// A rotation. Euler angles turn about z, then x, then y; a positive yaw turns +z towards +x.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +z to `forward` with +y as near to `up` as can be; no rotation for a zero `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest turn from one direction to another.
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// Each angle in 0..360.
    Vector3 EulerAngles() const;
    [[nodiscard]] constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    [[nodiscard]] Quaternion Normalized() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// The right-hand rotation applies first.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 v) const;
    Quaternion& operator*=(Quaternion other) & { return *this = *this * other; }
    /// The same rotation, to about a sixth of a degree.
    bool operator==(const Quaternion& other) const;
};

}  // namespace Engine
