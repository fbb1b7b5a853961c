/*
 * Converts positions between world, screen and interface, wraps and limits vectors, and measures
 * distances and horizontal angles. Screen conversions go through the current game's camera and the
 * core's interface matrices, and have a fallback for when there is no camera. The angle queries
 * first express a point or direction relative to an origin, then share one arctangent, and the
 * orientations sort that angle into four sectors. The horizontal plane decides which axis counts
 * as ahead and which as height. Functions that take a vector by reference change it in place.
 */
#include "framework/core/helpers/vector_helper.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kRadians = 0.017453292f;

Ref<Camera> GameCamera() {
    auto game = Qarn::Game();
    auto camera = game ? game->Camera() : nullptr;
    // A destroyed camera counts as none.
    return camera ? camera : nullptr;
}

HorizontalPlaneType GamePlane() {
    return Qarn::GameSettings()->horizontalPlane;
}

/// The angle of a point given relative to the origin: 0 straight ahead, positive to the right.
float AngleOf(Vector3 relative, HorizontalPlaneType plane) {
    // The sideways part goes first into the arctangent, which puts 0 straight ahead instead of
    // along +x. On a plane other than XY, (1, 0, 1) gives 45 and (-1, 0, 0) gives -90.
    const float ahead = plane == HorizontalPlaneType::XY ? relative.y : relative.z;
    return Math::Atan2(relative.x, ahead) * kDegrees;
}

Orientation OrientationOf(float angle) {
    // The sectors share their borders, so the order of the checks decides: 45 is still `Front`,
    // and 135 is `Right`, not `Back`. `None` is left for angles outside -180..180 and for NaN.
    if (angle >= -45 && angle <= 45) {
        return Orientation::Front;
    }
    if (angle >= 45 && angle <= 135) {
        return Orientation::Right;
    }
    if (angle >= -135 && angle <= -45) {
        return Orientation::Left;
    }
    if ((angle >= 135 && angle <= 180) || (angle >= -180 && angle <= -135)) {
        return Orientation::Back;
    }
    return Orientation::None;
}

/// How far past `bound` the fewest whole steps of `change` that cover `distance` go. The remainder is exact, where
/// adding the steps up would lose a huge value's digits.
double Overshoot(double distance, float change) {
    // With a distance of 725 and steps of 360 the rest is 5, so three steps cover it and go 355
    // too far. A distance of exactly 720 is covered without any excess.
    const double rest = std::fmod(distance, change);
    return rest == 0 ? 0 : change - rest;
}

// `count` must not be 0; the touch functions return early for that reason.
float Mean(float sum, int count) {
    return sum / static_cast<float>(count);
}

}  // namespace

Quaternion VectorHelper::LookAt(Vector3 origin, Vector3 target) {
    return Quaternion::LookRotation(target - origin);
}

Vector3 VectorHelper::RotateAround(Vector3 point, Vector3 pivot, Quaternion rotation) {
    // The point is made relative to the pivot, turned, and moved back. Turning (2, 0, 0) by 180
    // degrees about a vertical axis through (1, 0, 0) gives the origin.
    return rotation * (point - pivot) + pivot;
}

// Sine drives x and cosine y, the same convention as `AngleOf` on the XY plane. Around (10, 10)
// with radius 5, an angle of 90 gives (15, 10).
Vector2 VectorHelper::CirclePosition(Vector2 center, float radius, float angle) {
    const float radiansAngle = angle * kRadians;
    return {center.x + Math::Sin(radiansAngle) * radius, center.y + Math::Cos(radiansAngle) * radius};
}

void VectorHelper::Clamp(Vector3 center, float radius, Vector3& position) {
    const float distance = Vector3::Distance(center, position);
    // At the centre there is no direction to move in, and the division would be by zero. Elsewhere
    // the offset is rescaled to the radius: (0, 0, 2) around the origin with radius 5 becomes (0,
    // 0, 5).
    if (distance > 0) {
        position = center + (position - center) * radius / distance;
    }
}

// `result` is the left operand as well as the target, which matters for `Sub`, `Cross` and
// `Project`. An operator without a case leaves it unchanged.
void VectorHelper::UseOperator(Vector3& result, Vector3 value, Vector3Operator op) {
    switch (op) {
        case Vector3Operator::Add:
            result = result + value;
            break;
        case Vector3Operator::Sub:
            result = result - value;
            break;
        case Vector3Operator::Set:
            result = value;
            break;
        case Vector3Operator::Cross:
            result = Vector3::Cross(result, value);
            break;
        case Vector3Operator::Min:
            result = Vector3::Min(result, value);
            break;
        case Vector3Operator::Max:
            result = Vector3::Max(result, value);
            break;
        case Vector3Operator::Scale:
            result = Vector3::Scale(result, value);
            break;
        case Vector3Operator::Project:
            result = Vector3::Project(result, value);
            break;
        case Vector3Operator::Reflect:
            // This mirrors correctly only if `value` has length 1: (1, -1, 0) with (0, 1, 0)
            // becomes (1, 1, 0).
            result = result - 2 * Vector3::Dot(result, value) * value;
            break;
    }
}

Vector3 VectorHelper::ScreenToGUI(Vector3 screenPoint) {
    // Screen y grows upwards and interface y downwards, so it is flipped while still in pixels,
    // before the matrix changes the units: on a height of 1080, y 1000 becomes 80.
    const Vector3 flipped{screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y, screenPoint.z};
    return Qarn::Core()->UIMatrix()->RevertMatrix().MultiplyPoint(flipped);
}

Vector3 VectorHelper::WorldToScreenPosition(Vector3 position, bool fullScreen) {
    auto camera = GameCamera();
    if (!camera) {
        // Callers cannot tell this from a real position in the corner, so they have to check for a
        // camera themselves if it matters.
        return Vector3::Zero();
    }
    const Vector3 screen = camera->WorldToScreen(position);
    const Vector3 flipped{screen.x, static_cast<float>(Screen::Height()) - screen.y, screen.z};
    auto core = Qarn::Core();
    const Matrix4 revert = fullScreen ? core->FullScreenRevertMatrix() : core->UIMatrix()->RevertMatrix();
    // The matrix may alter z, so the camera's depth is put back afterwards.
    return revert.MultiplyPoint(flipped).WithZ(screen.z);
}

bool VectorHelper::IsVisible(Vector3 position) {
    auto camera = GameCamera();
    if (!camera) {
        return false;
    }
    const Vector3 viewport = camera->WorldToViewport(position);
    // The view spans 0..1 on both axes, and a tenth of it is allowed on each side, so 1.05 passes
    // and 1.2 does not. The check on z rejects points behind the camera, which could otherwise
    // project into the view.
    return viewport.x >= -0.1f && viewport.x <= 1.1f && viewport.y >= -0.1f && viewport.y <= 1.1f && viewport.z >= 0;
}

Vector3 VectorHelper::GetScreenCenter() {
    auto camera = GameCamera();
    const int width = camera ? camera->PixelWidth() : Screen::Width();
    const int height = camera ? camera->PixelHeight() : Screen::Height();
    // The halves are whole pixels: a width of 1921 gives 960.
    return {static_cast<float>(width / 2), static_cast<float>(height / 2), 0};
}

// `count` must not exceed the number of current touches, since the loop reads that many without
// checking.
Vector3 VectorHelper::GetTouchPosition(int count) {
    if (count < 1) {
        return Vector3::Zero();
    }
    const auto& touches = Input::Touches();
    Vector2 sum;
    for (int index = 0; index < count; ++index) {
        sum = sum + touches[index].position;
    }
    return {Mean(sum.x, count), Mean(sum.y, count), 0};
}

// Opposite movements cancel out: two fingers moving 10 and -10 along x give 0, so a pinch does not
// count as a drag. `count` has the same limit as in `GetTouchPosition`.
Vector3 VectorHelper::GetTouchMove(int count) {
    if (count < 1) {
        return Vector3::Zero();
    }
    const auto& touches = Input::Touches();
    Vector2 sum;
    for (int index = 0; index < count; ++index) {
        sum = sum + touches[index].delta;
    }
    return {Mean(sum.x, count), Mean(sum.y, count), 0};
}

void VectorHelper::LimitVector2(Vector2& vector, Vector2 min, Vector2 max) {
    // The maximum is applied last, so it wins if the bounds cross.
    vector = Vector2::Min(Vector2::Max(vector, min), max);
}

void VectorHelper::LimitVector3(Vector3& vector, Vector3 min, Vector3 max) {
    vector = Vector3::Min(Vector3::Max(vector, min), max);
}

// At most one turn is applied, so -30 becomes 330 but 800 only 440. Use `ToAngle` to take off
// several turns.
void VectorHelper::SecureRotationVector(Vector3& angles) {
    for (float* angle : {&angles.x, &angles.y, &angles.z}) {
        if (*angle < 0) {
            *angle += 360;
        } else if (*angle > 360) {
            *angle -= 360;
        }
    }
}

// With 0..360 and a step of 360, -725 becomes 355 and 800 becomes 80. The range has to be at least
// as wide as the step: with 0..10 and a step of 15, -1 is raised to 14 and then lowered to -1
// again.
void VectorHelper::SecureVector(Vector3& vector, float min, float max, float change) {
    // All steps at once: one at a time would take forever on a huge value, and never end on an infinite one, which
    // stays as it is, as does everything when the step leads nowhere.
    if (!(change > 0)) {
        // The negated comparison catches a NaN step along with zero and negative ones.
        return;
    }
    for (float* component : {&vector.x, &vector.y, &vector.z}) {
        if (!std::isfinite(*component)) {
            continue;
        }
        if (*component < min) {
            *component = static_cast<float>(min + Overshoot(double(min) - *component, change));
        }
        if (*component > max) {
            *component = static_cast<float>(max - Overshoot(double(*component) - max, change));
        }
    }
}

// Truncation removes only full turns, so 725 becomes 5 and -725 becomes -5. The borders differ:
// 360 stays, while -360 becomes 0.
void VectorHelper::ToAngle(Vector3& angles) {
    for (float* angle : {&angles.x, &angles.y, &angles.z}) {
        if (*angle < 0) {
            *angle += 360 * std::trunc(-*angle / 360);
        } else if (*angle > 360) {
            *angle -= 360 * std::trunc(*angle / 360);
        }
    }
}

float VectorHelper::Distance(Vector3 a, Vector3 b, bool ignoreHeightDistance, HorizontalPlaneType plane) {
    if (ignoreHeightDistance) {
        // Giving `a` the height of `b` removes that axis from the distance. On a plane other than
        // XY, (0, 5, 0) and (3, 0, 4) are then 5 apart.
        a = plane == HorizontalPlaneType::XY ? a.WithZ(b.z) : a.WithY(b.y);
    }
    return Vector3::Distance(a, b);
}

float VectorHelper::Distance(Vector3 a, Vector3 b, bool ignoreHeightDistance) {
    // Only the height that is ignored depends on the game's plane.
    return ignoreHeightDistance ? Distance(a, b, ignoreHeightDistance, GamePlane()) : Vector3::Distance(a, b);
}

float VectorHelper::Distance(Ref<WorldObject> user, Ref<WorldObject> target, bool ignoreHeightDistance) {
    if (!user || !target) {
        // Infinity makes a missing object fail every check for being within a finite range.
        return Math::kInfinity;
    }
    return Distance(user->GetTransform()->Position(), target->GetTransform()->Position(), ignoreHeightDistance);
}

float VectorHelper::HorizontalAngle(Ref<Transform> origin, Vector3 position, HorizontalPlaneType plane) {
    return AngleOf(origin->InverseTransformPoint(position), plane);
}

// For an origin turned to face world +x, a point further along +x lies at 90 here, but at 0 in
// `HorizontalAngle`.
float VectorHelper::HorizontalAngleGlobal(Ref<Transform> origin, Vector3 position, HorizontalPlaneType plane) {
    return AngleOf(position - origin->Position(), plane);
}

// The target's position plays no part: two transforms that face the same way give 0 wherever they
// stand.
float VectorHelper::HorizontalDirectionAngle(Ref<Transform> origin, Ref<Transform> target, HorizontalPlaneType plane) {
    return AngleOf(origin->InverseTransformDirection(target->Forward()), plane);
}

// Tells on which side of `origin` the other one lies, not which way that one faces.
Orientation VectorHelper::GetOrientation(Ref<Transform> origin, Ref<Transform> other, HorizontalPlaneType plane) {
    return OrientationOf(HorizontalAngle(origin, other->Position(), plane));
}

Orientation VectorHelper::GetOrientationGlobal(Ref<Transform> origin, Ref<Transform> other, HorizontalPlaneType plane) {
    return OrientationOf(HorizontalAngleGlobal(origin, other->Position(), plane));
}

}  // namespace QarnFramework
