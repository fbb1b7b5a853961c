/*
 * Holds the data and the entry points of a camera takeover: public fields that are set from
 * outside and private state for the one in progress. The engine comes in through the frame,
 * destroy and trigger hooks, and the four virtual methods are the parts a subclass can replace on
 * their own.
 */
#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// A zone that takes the camera over while the player is inside.
class CameraEvent : public Component {
    QARN_DECLARE(CameraEvent);

public:
    bool mainCamera = true;
    bool cameraTag = false;
    std::string cameraName;
    bool inBlockedControls = true;

    bool onObject = false;
    Ref<WorldObject> placementObject;
    float foV = 40;
    bool lookAt = false;
    int camPosID = 0;
    bool resetPosition = false;
    bool useEventObject = false;
    bool updatePosition = false;

    bool interpolate = false;
    EaseType easeType = EaseType::Linear;
    float time = 1;

    virtual Ref<Camera> GetCamera();
    virtual void UseCamPos();
    virtual void StartEvent();
    virtual void EndEvent();

    void OnFrame() override;
    void OnDestroyed() override;
    // 3D and 2D colliders are separate types that report through separate callbacks, so both pairs
    // are overridden for the component to work with either.
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

private:
    bool PlayerAllowed(Ref<WorldObject> entering);
    Ref<CameraPosition> CameraPositionEntry();
    Ref<CameraEventMover> Mover();
    void Glide(Ref<Transform> view);

    bool eventActive = false;
    Ref<Camera> foundCamera;
    Ref<CameraPosition> cameraPosition;
    Ref<CameraEventMover> mover;
    Vector3 initPos;
    Quaternion initRot;
    float initFoV = 40;
};

}  // namespace QarnFramework
