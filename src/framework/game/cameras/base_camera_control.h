#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world_object.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// How the camera glides from one target to the next. It holds the state of one glide at a time.
class CameraControlTargetTransition : public BaseData {
    QARN_DECLARE(CameraControlTargetTransition);

public:
    bool enabled = false;
    float time = 1;
    bool perWorldUnit = false;
    bool usePosition = true;
    EaseType positionEaseType = EaseType::Linear;
    bool useRotation = true;
    EaseType rotationEaseType = EaseType::Linear;

    float Duration() const { return duration; }
    void StartTransition(Ref<Transform> transform, float distance);
    /// True when the glide is complete.
    bool Transition(Ref<Transform> transform, Vector3 position, Quaternion rotation, float elapsedTime);

private:
    // Resolved on the first glide and kept.
    Interpolate::Function positionEase = nullptr;
    Interpolate::Function rotationEase = nullptr;
    float duration = 0;
    Vector3 startPosition;
    Quaternion startRotation;
};

/// Moves the camera after a target, which is the player unless another is set.
class BaseCameraControl : public Component {
    QARN_DECLARE(BaseCameraControl);

public:
    Ref<WorldObject> cameraTarget;
    bool useUnscaledTime = false;

    float DeltaTime();
    virtual Ref<WorldObject> CameraTarget();
    /// Without a transition the project's is used.
    virtual void SetCameraControlTarget(Ref<WorldObject> target, Ref<CameraControlTargetTransition> transition);
    /// Glides to the same target again.
    virtual void ResetCurrentCameraTarget(Ref<CameraControlTargetTransition> transition);
    virtual Ref<CameraControlTargetTransition> CameraTargetTransition();
    virtual bool IsCameraTargetTransition();

    void OnEnabled() override;

protected:
    /// The target's child at `onChild`, else the target itself; none without a target, which the trace of events tells
    /// of once, until there is one again.
    Ref<WorldObject> LookTarget(const std::string& onChild);
    virtual void CameraTargetChanged(Ref<WorldObject> /*oldTarget*/, Ref<WorldObject> /*newTarget*/) {}
    /// Puts the camera there, or on its way there during a glide.
    virtual void UpdatePosition(Vector3 position, Quaternion rotation);
    virtual void TransitionUpdate(Vector3 position, Quaternion rotation);

private:
    void StartGlide(Ref<WorldObject> target, float distance);
    void TraceFollowsNothing(bool followsNothing);

    Ref<CameraControlTargetTransition> targetTransition;
    float transitionTime = -1;  ///< Negative between glides.
    bool toldFollowsNothing = false;
};

/// Hands a control component to the control handler, which enables it while the camera is not blocked.
void RegisterCameraControl(Ref<Component> control);

/// Gives the camera a control of kind `T`: one it already has keeps its own values, a new one takes the project's.
template <class T, class Options>
Ref<T> SetUpCameraControl(Ref<WorldObject> camera, const Options& options, bool useUnscaledTime) {
    if (!camera) {
        return nullptr;
    }
    Ref<T> control = camera->GetComponent<T>();
    if (!control) {
        control = Make<T>();
        static_cast<Options&>(*control) = options;
        control->useUnscaledTime = useUnscaledTime;
        camera->Attach(control);
    }
    RegisterCameraControl(control);
    return control;
}

/// Marks a camera that must not get a control component.
class NoCameraControl : public Component {
    QARN_DECLARE(NoCameraControl);

public:
};

}  // namespace QarnFramework
