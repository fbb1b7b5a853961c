/*
 * Turns a camera towards its target without moving it. At the end of a frame the rotation that
 * faces the target is worked out and either taken at once or approached from the current one. The
 * settings record sets such a camera up with the same options.
 */
#include "framework/game/cameras/smooth_look_at.h"

#include "engine/physics/rigidbody.h"

namespace QarnFramework {

namespace {

/// The keys that the project's look camera settings share with the camera they set up.
template <class Control>
void LookMeanings(ClassBuilder& builder) {
    using Self = Control;
    QARN_MEANS(onChild, "The camera looks at the target's child of this name, where it has one; empty, the target.");
    QARN_MEANS(smooth, "The camera turns towards the target by `damping`; off, it faces it at once.");
    QARN_MEANS(damping,
               "With `smooth`, how fast the camera turns to the target, each frame this times the frame's time of "
               "the way; 0 at once.");
}

}  // namespace

QARN_CLASS(LookCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, smooth, damping);
    LookMeanings<Self>(builder);
    QARN_MEANS(useUnscaledTime,
               "The camera set up moves in real time, so it keeps moving while the game is paused or slowed.");
}

QARN_CLASS(SmoothLookAt, BaseCameraControl) {
    QARN_STORED(onChild, damping, smooth);
    LookMeanings<Self>(builder);
}

void LookCameraSettings::Setup(Ref<WorldObject> camera) {
    SetUpCameraControl<SmoothLookAt, LookCameraOptions>(camera, *this, useUnscaledTime);
}

void SmoothLookAt::OnFirstFrame() {
    if (auto body = Object()->GetComponent<Rigidbody>()) {
        // Keeps physics from turning a camera that has a rigidbody, which would work against the
        // rotation set here.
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
        // Covers a share of what is left, so the turn slows as it nears the target: a damping of 6
        // and a frame of 0.02 seconds give 12% of the remaining angle.
        rotation = Quaternion::Slerp(camera->Rotation(), rotation, DeltaTime() * damping);
    }
    // The camera's own position is passed back in, so that just the rotation changes.
    UpdatePosition(camera->Position(), rotation);
}

}  // namespace QarnFramework
