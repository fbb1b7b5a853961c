#include "framework/game/cameras/camera_position.h"

#include "engine/render/camera.h"
#include "engine/scene/world_object.h"
#include "framework/core/helpers/transform_helper.h"

namespace QarnFramework {

QARN_CLASS(CameraPosition, BaseIndexData) {
    QARN_STORED(name, childName, localSpace, ignoreScale, position, rotation, rotationIsOffset, lookAt, ignoreXRotation,
                ignoreYRotation, ignoreZRotation, setFoV, fieldOfView);
}

Vector3 CameraPosition::PlacedAt(Ref<Transform> target) const {
    if (!localSpace) {
        return target->Position() + position;
    }
    return ignoreScale ? TransformHelper::TransformPointUnscaled(target, position) : target->TransformPoint(position);
}

void CameraPosition::Use(Ref<Transform> camera, Ref<Transform> target) {
    if (!camera || !target) {
        return;
    }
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
    const Vector3 offset = rotationIsOffset ? target->EulerAngles() : Vector3();
    const bool ignored[] = {ignoreXRotation, ignoreYRotation, ignoreZRotation};
    if (lookAt) {
        // The flags pick the turns that are added after looking at the target.
        camera->LookAt(target);
        Vector3 turn;
        for (int axis = 0; axis < 3; ++axis) {
            turn[axis] = ignored[axis] ? rotation[axis] + offset[axis] : 0;
        }
        camera->Rotate(turn);
    } else {
        // The flags keep the camera's own angle.
        const Vector3 current = camera->EulerAngles();
        Vector3 angles;
        for (int axis = 0; axis < 3; ++axis) {
            angles[axis] = ignored[axis] ? current[axis] : rotation[axis] + offset[axis];
        }
        camera->SetEulerAngles(angles);
    }
}

}  // namespace QarnFramework
