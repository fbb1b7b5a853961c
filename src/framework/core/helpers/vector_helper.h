#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Geometry between the world, the screen and the interface. Angles are in degrees.
class VectorHelper {
public:
    static Vector3 GetDirection(Vector3 origin, Vector3 target) { return target - origin; }
    static Quaternion LookAt(Vector3 origin, Vector3 target);
    static Vector3 RotateAround(Vector3 point, Vector3 pivot, Quaternion rotation);
    /// Angle 0 points along +y, and 90 along +x.
    static Vector2 CirclePosition(Vector2 center, float radius, float angle);
    /// Moves the position onto the sphere, from inside or outside. One at the very centre stays.
    static void Clamp(Vector3 center, float radius, Vector3& position);
    static void UseOperator(Vector3& result, Vector3 value, Vector3Operator op);

    static Vector3 ScreenToGUI(Vector3 screenPoint);
    /// In interface units, with the camera's depth in z.
    static Vector3 WorldToScreenPosition(Vector3 position, bool fullScreen);
    /// In the game camera's view, or just beside it.
    static bool IsVisible(Vector3 position);
    static Vector3 GetScreenCenter();
    /// Means over the first `count` touches.
    static Vector3 GetTouchPosition(int count);
    static Vector3 GetTouchMove(int count);

    static void LimitVector2(Vector2& vector, Vector2 min, Vector2 max);
    static void LimitVector3(Vector3& vector, Vector3 min, Vector3 max);
    /// Brings each angle one full turn nearer to 0..360.
    static void SecureRotationVector(Vector3& angles);
    /// Brings each component into `min`..`max` by whole steps of `change`. An infinite component stays as it is.
    static void SecureVector(Vector3& vector, float min, float max, float change);
    /// Takes whole turns off each angle, keeping its sign.
    static void ToAngle(Vector3& angles);

    static float Distance(Vector3 a, Vector3 b, bool ignoreHeightDistance, HorizontalPlaneType plane);
    /// On the game's own plane.
    static float Distance(Vector3 a, Vector3 b, bool ignoreHeightDistance);
    /// Infinite when either is missing.
    static float Distance(Ref<WorldObject> user, Ref<WorldObject> target, bool ignoreHeightDistance);

    /// In -180..180: 0 straight ahead, positive to the right. The global forms ignore the origin's rotation.
    static float HorizontalAngle(Ref<Transform> origin, Vector3 position, HorizontalPlaneType plane);
    static float HorizontalAngleGlobal(Ref<Transform> origin, Vector3 position, HorizontalPlaneType plane);
    /// The angle at which the target faces, as seen by the origin.
    static float HorizontalDirectionAngle(Ref<Transform> origin, Ref<Transform> target, HorizontalPlaneType plane);
    static Orientation GetOrientation(Ref<Transform> origin, Ref<Transform> other, HorizontalPlaneType plane);
    static Orientation GetOrientationGlobal(Ref<Transform> origin, Ref<Transform> other, HorizontalPlaneType plane);
};

}  // namespace QarnFramework
