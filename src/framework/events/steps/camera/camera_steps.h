/*
 * Declares event steps that move the camera or change how it draws, and conditions that branch on
 * its state. The steps that aim at objects share one base class, which runs the walk over the
 * selection and leaves three questions to its subclasses: how long an aim takes, whether the event
 * waits at the end, and what an aim does. Restoring and shaking run their own `Execute`, since
 * they may make the event wait. The remaining steps only supply `Apply` or `Holds`.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/helpers/local_space.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/game/fwd.h"

// Steps that take the scene camera for a scene or an action: place, fade, restore, turn, shake and mount it, change
// its projection and options, and lead the camera controls to another target.

namespace QarnFramework::Events::Steps {

/// Aims the event's camera at selected objects, the first only or each in turn with `useAll`, or at their centre.
class CameraWalkStep : public BaseEventStep {
    QARN_DECLARE(CameraWalkStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool useCenter = false;
    bool useAll = false;
    float timeBetween = 0;
    // Also decides which method sends the event on: `Finish` when it is on, `Execute` right after
    // the first aim when it is off.
    bool waitBetween = true;
    // Empty until data or a subclass sets it; an empty value counts as 0 seconds.
    Ref<EventFloat> time;
    bool wait = false;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    // Called by `Execute` for the first object and by the event after each pause. It relies on the
    // running state below, which `Execute` must have set.
    void Continue(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Camera"); }

protected:
    float TimeValue(Ref<BaseEvent> event);
    /// How long each aim takes.
    virtual float StepTime(Ref<BaseEvent> event) = 0;
    /// Whether the event waits for the step time once the last object was aimed at.
    virtual bool WaitsForTime() = 0;
    // Starts one aim and returns; the walk does the waiting. It is called with a camera and an
    // object that are not empty.
    virtual void Aim(Ref<Transform> camera, Ref<WorldObject> object, float stepTime) = 0;

private:
    // Clears the running state, so no object is held between runs.
    void Finish(Ref<BaseEvent> event);

    // From here on, the state of a walk in progress. It must outlast a single call, because pauses
    // split the walk over several calls of `Continue`.
    Ref<Transform> camera;
    List<Ref<WorldObject>> list;
    // The entry of `list` whose turn is next once a pause is over.
    int index = 0;
    float stepTime = 0;
    // The helper object at the middle of the selection, set only for a run with `useCenter` and
    // more than one object.
    Ref<WorldObject> center;
};

// Moves the camera to a place given by the object or by a stored camera position, as a jump or a
// fade.
class ChangeCameraPositionStep : public CameraWalkStep {
    QARN_DECLARE(ChangeCameraPositionStep);

public:
    bool useObject = false;
    bool setPosition = false;
    Ref<LocalSpace> localSpace = Make<LocalSpace>();
    Vector3 pOffset;
    bool setRotation = false;
    Vector3 rOffset;
    bool setFoV = false;
    float fov = 40;
    int id = 0;
    bool fade = false;
    EaseType interpolation = EaseType::Linear;

    void SetData(Ref<DataObject> data) override;

protected:
    float StepTime(Ref<BaseEvent> event) override;
    // A jump is over at once, so `wait` has no effect without `fade`.
    bool WaitsForTime() override { return fade && wait; }
    void Aim(Ref<Transform> camera, Ref<WorldObject> object, float stepTime) override;

private:
    void FadeRelative(Ref<Transform> camera, Ref<WorldObject> object, float stepTime);
    void PlaceRelative(Ref<Transform> camera, Ref<WorldObject> object);
};

class RotateCameraAroundStep : public CameraWalkStep {
    QARN_DECLARE(RotateCameraAroundStep);

public:
    float speed = 75;
    Vector3 angles{0, 1, 0};

    // Gives `time` a value of 1 second, which the base class leaves empty.
    RotateCameraAroundStep();

protected:
    // Circling always runs over time, so here `time` counts without any further switch.
    float StepTime(Ref<BaseEvent> event) override { return TimeValue(event); }
    bool WaitsForTime() override { return wait; }
    void Aim(Ref<Transform> camera, Ref<WorldObject> object, float stepTime) override;
};

// Undoes what earlier steps did to the camera, using the place, parent and field of view that the
// event remembers.
class InitialCameraPositionStep : public BaseEventStep {
    QARN_DECLARE(InitialCameraPositionStep);

public:
    bool fade = false;
    Ref<EventFloat> time;
    bool wait = false;
    EaseType interpolation = EaseType::Linear;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Camera"); }
};

class ShakeCameraStep : public BaseEventStep {
    QARN_DECLARE(ShakeCameraStep);

public:
    Ref<EventFloat> time = Make<EventFloat>(0.5F);
    bool wait = false;
    bool xShake = true;
    float intensity = 0.2F;
    bool yShake = false;
    float yIntensity = 0.2F;
    bool zShake = false;
    float zIntensity = 0.2F;
    float speed = 75;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Camera"); }
};

class MountCameraStep : public InstantStep {
    QARN_DECLARE(MountCameraStep);

public:
    bool mount = false;
    // Empty by default, as are the mount settings; mounting does nothing until both are set, while
    // freeing the camera works without them.
    Ref<EventObjectSetting> targetObject;
    Ref<MountSettings> mountSettings;

    EventStepInfo Info() override { return InFamily(*this, "Camera"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class OrthographicCameraStep : public InstantStep {
    QARN_DECLARE(OrthographicCameraStep);

public:
    bool orthographic = false;
    Ref<EventFloat> orthographicSize = Make<EventFloat>(5.0F);

    EventStepInfo Info() override { return InFamily(*this, "Camera"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class IsCameraOrthographicStep : public ConditionStep {
    QARN_DECLARE(IsCameraOrthographicStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Camera"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Writes the rendering options whose change is asked for, as the numbers that project data stores for them.
class ChangeCameraOptionsStep : public InstantStep {
    QARN_DECLARE(ChangeCameraOptionsStep);

public:
    bool changeBGColor = false;
    Color bgColor{0, 0, 1, 1};
    bool changeClearFlags = false;
    int clearFlags = 2;
    bool changeCullingMask = false;
    // All bits are set in -1, so the default mask names every layer.
    int cullingMask = -1;
    bool changeDepthTextureMode = false;
    int depthTextureMode = 0;
    bool changeEventMask = false;
    int eventMask = -1;
    bool changeRenderingPath = false;
    int renderingPath = -1;
    bool changeTransparencySortMode = false;
    int transparencySortMode = 0;

    EventStepInfo Info() override { return InFamily(*this, "Camera"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CollisionCameraStep : public InstantStep {
    QARN_DECLARE(CollisionCameraStep);

public:
    bool enable = false;

    EventStepInfo Info() override { return InFamily(*this, "Camera"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CameraControlTargetStep : public InstantStep {
    QARN_DECLARE(CameraControlTargetStep);

public:
    // `type` is a stored setting, so changing these numbers could change what saved data means.
    enum class TargetType : int { WorldObject = 0, ResetCurrent = 1, ResetToPlayer = 2 };

    TargetType type = TargetType::WorldObject;
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool ownControlTargetTransition = false;
    Ref<CameraControlTargetTransition> controlTargetTransition;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Camera"); }
    // `Apply` reads `onObject` only for `WorldObject`. With the other two types the selection has
    // no effect, and this reports it as unused.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "onObject" && type != TargetType::WorldObject;
    }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Holds while the camera controls are moving over to a new target.
class InCameraTransitionStep : public ConditionStep {
    QARN_DECLARE(InCameraTransitionStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Camera"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
