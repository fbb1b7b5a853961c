/*
 * Places a camera relative to a target from one stored record. Use picks the target or its named
 * child, moves the camera, sets the field of view if asked and then turns the camera, in that
 * order, because looking at the target depends on where the camera already stands. It keeps no
 * state between calls.
 */
#include "framework/game/cameras/camera_position.h"

#include "engine/render/camera.h"
#include "engine/scene/world_object.h"
#include "framework/core/helpers/transform_helper.h"

namespace QarnFramework {

QARN_CLASS(CameraPosition, BaseIndexData) {
    QARN_STORED(name, childName, localSpace, ignoreScale, position, rotation, rotationIsOffset, lookAt, ignoreXRotation,
                ignoreYRotation, ignoreZRotation, setFoV, fieldOfView);
    QARN_MEANS(name, "The position's name in lists and in the event steps that pick it.");
    QARN_MEANS(
        childName,
        "The camera is placed relative to the target's child of this name, when it has one; empty, the target itself.");
    QARN_MEANS(
        localSpace,
        "`position` is turned and scaled with the target; off, it is added to the target's position in world space.");
    QARN_MEANS(ignoreScale, "With `localSpace`, the target's scale does not stretch `position`.");
    QARN_MEANS(position, "Where the camera is placed, from the target.");
    QARN_MEANS(rotation,
               "The camera's angles; with `lookAt`, the turn added after looking at the target on the axes flagged.");
    QARN_MEANS(rotationIsOffset, "The target's own angles are added to `rotation`.");
    QARN_MEANS(lookAt, "The camera looks at the target, then turns by `rotation` on the axes whose flags are on.");
    QARN_MEANS(ignoreXRotation,
               "Without `lookAt`, the camera keeps its own angle about X; with `lookAt`, it turns by `rotation`'s X "
               "after looking.");
    QARN_MEANS(ignoreYRotation,
               "Without `lookAt`, the camera keeps its own angle about Y; with `lookAt`, it turns by `rotation`'s Y "
               "after looking.");
    QARN_MEANS(ignoreZRotation,
               "Without `lookAt`, the camera keeps its own angle about Z; with `lookAt`, it turns by `rotation`'s Z "
               "after looking.");
    QARN_MEANS(setFoV, "The camera's field of view is set to `fieldOfView`.");
    QARN_MEANS(fieldOfView, "The field of view in degrees, with `setFoV`.");
}

Vector3 CameraPosition::PlacedAt(Ref<Transform> target) const {
    if (!localSpace) {
        // The target's turn and scale play no part here: a target at (5, 0, 0) and `position` (0,
        // 2, -3) give (5, 2, -3) whichever way it faces.
        return target->Position() + position;
    }
    return ignoreScale ? TransformHelper::TransformPointUnscaled(target, position) : target->TransformPoint(position);
}

void CameraPosition::Use(Ref<Transform> camera, Ref<Transform> target) {
    if (!camera || !target) {
        return;
    }
    // The child replaces the target for the rest of the method, so its angles and its position
    // also serve the offset and the look. A name that is not found leaves the target itself in
    // use.
    if (!childName.empty()) {
        if (auto child = TransformHelper::GetChild(childName, target)) {
            target = child;
        }
    }
    camera->SetPosition(PlacedAt(target));
    if (setFoV) {
        if (auto view = camera->Object()->GetComponent<Camera>()) {
            view->fieldOfView = fieldOfView;
        }
    }
    // The target's angles are added axis by axis as plain degrees; without the flag the offset is
    // zero and the sums below are just `rotation`.
    const Vector3 offset = rotationIsOffset ? target->EulerAngles() : Vector3();
    const bool ignored[] = {ignoreXRotation, ignoreYRotation, ignoreZRotation};
    if (lookAt) {
        // The flags pick the turns that are added after looking at the target.
        camera->LookAt(target);
        Vector3 turn;
        for (int axis = 0; axis < 3; ++axis) {
            // With `rotation` (10, 90, 0), no offset and only the Y flag on, the camera looks at
            // the target and then turns by (0, 90, 0).
            turn[axis] = ignored[axis] ? rotation[axis] + offset[axis] : 0;
        }
        camera->Rotate(turn);
    } else {
        // The flags keep the camera's own angle.
        const Vector3 current = camera->EulerAngles();
        Vector3 angles;
        for (int axis = 0; axis < 3; ++axis) {
            // The same flag now has the opposite effect: with `rotation` (10, 90, 0), only the Y
            // flag on and the camera at Y 45, the result is (10, 45, 0).
            angles[axis] = ignored[axis] ? current[axis] : rotation[axis] + offset[axis];
        }
        camera->SetEulerAngles(angles);
    }
}

}  // namespace QarnFramework
