#include "framework/game/cameras/smooth_follow.h"

namespace QarnFramework {

QARN_CLASS(FollowCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, distance, height, heightDamping, rotationDamping);
}

QARN_CLASS(SmoothFollow, BaseCameraControl) {
    QARN_STORED(onChild, distance, height, heightDamping, rotationDamping);
}

void FollowCameraSettings::Setup(Ref<WorldObject> camera) {
    SetUpCameraControl<SmoothFollow, FollowCameraOptions>(camera, *this, useUnscaledTime);
}

void SmoothFollow::OnFrameEnd() {
    auto target = LookTarget(onChild);
    if (!target) {
        return;
    }
    auto camera = GetTransform();
    const Vector3 targetPosition = target->GetTransform()->Position();
    const float wantedAngle = target->GetTransform()->EulerAngles().y;
    const float wantedHeight = targetPosition.y + height;
    const float angle = rotationDamping > 0
                            ? Math::LerpAngle(camera->EulerAngles().y, wantedAngle, rotationDamping * DeltaTime())
                            : wantedAngle;
    const float y =
        heightDamping > 0 ? Math::Lerp(camera->Position().y, wantedHeight, heightDamping * DeltaTime()) : wantedHeight;
    Vector3 position = targetPosition - Quaternion::Euler(0, angle, 0) * Vector3(0, 0, 1) * distance;
    position.y = y;
    UpdatePosition(position, Quaternion::LookRotation(targetPosition - position));
}

}  // namespace QarnFramework
