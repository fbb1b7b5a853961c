/*
 * Turns joystick axes into an angle in degrees or into a unit direction on the ground plane.
 */
#include "framework/core/helpers/input_helper.h"

#include "engine/scene/transform.h"

namespace QarnFramework {

float InputHelper::JoystickToAngle(float horizontal, float vertical, float offset) {
    // Horizontal comes first, so up is 0 and right is 90; left gives -90, which ends as 270 when
    // the offset is 0.
    float angle = Math::Atan2(horizontal, vertical) * 57.29578f + offset;
    // One turn at most, as the controls have always done: 800 ends as 440.
    if (angle < 0) {
        angle += 360;
    } else if (angle > 360) {
        angle -= 360;
    }
    return angle;
}

Vector3 InputHelper::GetDirectionJoystick(float horizontal, float vertical, Ref<Transform> transform,
                                          HorizontalPlaneType plane, float directionOffset) {
    // A stick at rest has no direction, and the transform is not read for it.
    if (horizontal == 0 && vertical == 0) {
        return Vector3::Zero();
    }
    if (plane == HorizontalPlaneType::XY) {
        Vector3 direction = transform->TransformDirection({horizontal, vertical, 0});
        direction = Quaternion::AngleAxis(directionOffset, Vector3::Forward()) * direction;
        return direction.WithZ(0).Normalized();
    }
    // Only the transform's turn about the y axis counts here, so its tilt does not affect the
    // direction.
    Vector3 direction =
        Quaternion::AngleAxis(transform->EulerAngles().y, Vector3::Up()) * Vector3{horizontal, 0, vertical};
    direction = Quaternion::AngleAxis(directionOffset, Vector3::Up()) * direction;
    return direction.WithY(0).Normalized();
}

}  // namespace QarnFramework
