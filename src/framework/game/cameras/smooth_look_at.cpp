#include "framework/game/cameras/smooth_look_at.h"

#include "engine/physics/rigidbody.h"

namespace QarnFramework {

QARN_CLASS(LookCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, smooth, damping);
}

QARN_CLASS(SmoothLookAt, BaseCameraControl) {
    QARN_STORED(onChild, damping, smooth);
}

void LookCameraSettings::Setup(Ref<WorldObject> camera) {
    SetUpCameraControl<SmoothLookAt, LookCameraOptions>(camera, *this, useUnscaledTime);
}

void SmoothLookAt::OnFirstFrame() {
    if (auto body = Object()->GetComponent<Rigidbody>()) {
        body->freezeRotation = true;
    }
}

void SmoothLookAt::OnFrameEnd() {
    auto target = LookTarget(onChild);
    if (!target) {
        return;
    }
    auto camera = GetTransform();
    Quaternion rotation = Quaternion::LookRotation(target->GetTransform()->Position() - camera->Position());
    if (smooth && damping > 0) {
        rotation = Quaternion::Slerp(camera->Rotation(), rotation, DeltaTime() * damping);
    }
    UpdatePosition(camera->Position(), rotation);
}

}  // namespace QarnFramework
