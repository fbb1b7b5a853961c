/*
 * Keeps a camera behind and above its target. At the end of a frame the angle and the height each
 * move part of the way to their wanted values, the position is built from them, and the camera is
 * then faced at the target. The camera's own transform is the only memory between frames, so the
 * damping goes on from wherever the camera stands.
 */
#include "framework/game/cameras/smooth_follow.h"

namespace QarnFramework {

namespace {

/// The keys that the project's follow camera settings share with the camera they set up.
template <class Control>
void FollowMeanings(ClassBuilder& builder) {
    using Self = Control;
    QARN_MEANS(onChild, "The camera follows the target's child of this name, where it has one; empty, the target.");
    QARN_MEANS(distance, "How far behind the target the camera stays, across the ground, the way the target faces.");
    QARN_MEANS(height, "How far above the target the camera stays.");
    QARN_MEANS(heightDamping,
               "How fast the camera's height follows, each frame this times the frame's time of the way; 0 follows "
               "at once.");
    QARN_MEANS(rotationDamping,
               "How fast the camera swings round behind the target as it turns, each frame this times the frame's "
               "time of the way; 0 at once.");
}

}  // namespace

QARN_CLASS(FollowCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, distance, height, heightDamping, rotationDamping);
    FollowMeanings<Self>(builder);
    QARN_MEANS(useUnscaledTime,
               "The camera set up moves in real time, so it keeps moving while the game is paused or slowed.");
}

QARN_CLASS(SmoothFollow, BaseCameraControl) {
    QARN_STORED(onChild, distance, height, heightDamping, rotationDamping);
    FollowMeanings<Self>(builder);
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
    // With a damping of 3 and a frame of 0.02 seconds the camera covers 6% of the remaining angle,
    // from 0 towards 90 that is 5.4 degrees. LerpAngle takes the short way round, so 350 to 10
    // passes through 0.
    const float angle = rotationDamping > 0
                            ? Math::LerpAngle(camera->EulerAngles().y, wantedAngle, rotationDamping * DeltaTime())
                            : wantedAngle;
    const float y =
        heightDamping > 0 ? Math::Lerp(camera->Position().y, wantedHeight, heightDamping * DeltaTime()) : wantedHeight;
    // Steps back from the target along the damped angle: at 90 degrees and a distance of 10 the
    // camera is 10 units along negative x. The height from this line is replaced by the damped one
    // below.
    Vector3 position = targetPosition - Quaternion::Euler(0, angle, 0) * Vector3(0, 0, 1) * distance;
    position.y = y;
    // The rotation is worked out from the final position, so the camera faces the target even
    // while angle and height lag behind.
    UpdatePosition(position, Quaternion::LookRotation(targetPosition - position));
}

}  // namespace QarnFramework
