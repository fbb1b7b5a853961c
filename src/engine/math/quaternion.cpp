
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

// Conversions run in double precision, so that whole angles read back whole.
glm::dquat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}
glm::dvec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

Quaternion FromGlm(const glm::dquat& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

glm::dquat Turn(double degrees, const glm::dvec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// Rounds off the noise of single-precision components, which would turn 0 into 359.99999.
float ToFullTurn(double radians) {
    double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
    return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    return FromGlm(Turn(degrees.y, {0, 1, 0}) * Turn(degrees.x, {1, 0, 0}) * Turn(degrees.z, {0, 0, 1}));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    return axis == Vector3::Zero() ? Identity() : FromGlm(Turn(degrees, glm::normalize(ToGlm(axis))));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (Vector3::Cross(up.Normalized(), forward.Normalized()) == Vector3::Zero()) {
        return FromTo(Vector3::Forward(), forward);
    }
    glm::dvec3 z = glm::normalize(ToGlm(forward));
    glm::dvec3 x = glm::normalize(glm::cross(ToGlm(up), z));
    return FromGlm(glm::quat_cast(glm::dmat3(x, glm::cross(z, x), z)));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    Vector3 axis = Vector3::Cross(from, to);
    if (axis == Vector3::Zero()) {
        // Opposite directions: any perpendicular would do, but an upright one keeps a walker on its feet.
        axis = Vector3::ProjectOnPlane(Math::Abs(from.y) < 0.9f ? Vector3::Up() : Vector3::Right(), from);
    }
    return AngleAxis(Vector3::Angle(from, to), axis);
}

Vector3 Quaternion::EulerAngles() const {
    glm::dmat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
    double pitchCosine = std::hypot(m[2].x, m[2].z);
    float pitch = ToFullTurn(std::atan2(-m[2].y, pitchCosine));
    if (pitchCosine < 1e-5) {
        // Straight up or down, yaw and roll share an axis: all of it counts as yaw.
        return {pitch, ToFullTurn(std::atan2(-m[0].z, m[0].x)), 0};
    }
    return {pitch, ToFullTurn(std::atan2(m[2].x, m[2].z)), ToFullTurn(std::atan2(m[0].y, m[1].y))};
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    glm::dquat turn = glm::conjugate(ToGlm(a)) * ToGlm(b);
    return static_cast<float>(glm::degrees(2 * std::atan2(std::hypot(turn.x, turn.y, turn.z), std::abs(turn.w))));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    double share = Math::Clamp01(t);
    return FromGlm(glm::normalize(ToGlm(a) * (1 - share) + ToGlm(b) * (Dot(a, b) < 0 ? -share : share)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), double{Math::Clamp01(t)})));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 v) const {
    glm::dvec3 turned = ToGlm(*this) * ToGlm(v);
    return {static_cast<float>(turned.x), static_cast<float>(turned.y), static_cast<float>(turned.z)};
}

bool Quaternion::operator==(const Quaternion& other) const {
    return Math::Abs(Dot(*this, other)) > 0.999999f;
}

}  // namespace Engine
