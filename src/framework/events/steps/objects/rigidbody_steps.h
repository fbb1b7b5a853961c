#pragma once

#include "engine/physics/force_mode.h"
#include "framework/core/helpers/local_space.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/steps/movement/movement_steps.h"
#include "framework/events/values/event_values.h"

// Steps that push scene objects through their rigid bodies: forces, torques and forces at a position that last for a
// time or until stopped, and explosions.

namespace QarnFramework::Events::Steps {

/// A walk over the objects whose bodies are pushed.
class RigidbodyWalkStep : public ObjectWalkStep {
    QARN_DECLARE(RigidbodyWalkStep);

public:
    Ref<EventObjectSetting> rigidbodyObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game Object/Rigidbody"); }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
};

/// A push that the objects' `ActorEventRigidbody` goes on applying, for a time limit or until it is stopped.
class LastingPushStep : public RigidbodyWalkStep {
    QARN_DECLARE(LastingPushStep);

public:
    bool is2D = false;
    bool limitTime = false;
    Ref<EventFloat> time;
    /// With `limitTime`, whether the event waits for the limit after the last object.
    bool wait = false;
    Ref<EventVector3> force = MakeDefault();
    ForceMode forceMode = ForceMode::Force;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;

    virtual void Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) = 0;
    virtual void Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) = 0;
    /// Whether the event waits for the time limit after the last object, when `wait` asks for it.
    virtual bool WaitsForLimit() { return true; }

    /// The time limit that this run's pushes get: 0 for none.
    float limit = 0;
};

class AddForceRigidbodyStep : public LastingPushStep {
    QARN_DECLARE(AddForceRigidbodyStep);

public:
    bool relativeForce = false;

protected:
    void Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) override;
    void Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) override;
};

class AddTorqueRigidbodyStep : public LastingPushStep {
    QARN_DECLARE(AddTorqueRigidbodyStep);

public:
    Ref<EventFloat> torque2D = MakeDefault();

protected:
    void Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) override;
    void Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) override;
};

/// Where a force at a position or an explosion comes from: a target object with an offset, or a position relative to
/// the pushed object.
class PushOrigin {
public:
    /// The targets of this walk; false when the step uses target objects and has none.
    bool Prepare(Ref<BaseEvent> event, bool useObject, Ref<EventObjectSetting> targetObject, bool useCenter,
                 Ref<LocalSpace> localSpace, Vector3 offset, float duration);
    Vector3 Position(Ref<BaseEvent> event, Ref<WorldObject> pushed, int index, bool useObject,
                     Ref<LocalSpace> localSpace, Vector3 offset, Ref<EventVector3> position,
                     Ref<LocalSpace> localPosition) const;
    void Clear() { targets.Clear(); }

private:
    WalkTargets targets;

public:
    QARN_TRACED(targets);
};

class PositionForceRigidbodyStep : public LastingPushStep {
    QARN_DECLARE(PositionForceRigidbodyStep);

public:
    bool useObject = false;
    Ref<EventObjectSetting> forceObject = MakeDefault();
    bool useCenter = false;
    Ref<LocalSpace> localSpace = Make<LocalSpace>(false);
    Vector3 offset;
    Ref<EventVector3> position;
    Ref<LocalSpace> localPosition = Make<LocalSpace>(false);

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "forceObject" && !useObject;
    }

protected:
    void Push3D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody> body) override;
    void Push2D(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<Rigidbody2D> body) override;
    /// A force at a position lasts for its limit, but the event never waits for it.
    bool WaitsForLimit() override { return false; }
    void EndWalk(Ref<BaseEvent> event) override;

private:
    PushOrigin origin;
};

/// Gives each object's 3D body one explosion force.
class ExplosionRigidbodyStep : public RigidbodyWalkStep {
    QARN_DECLARE(ExplosionRigidbodyStep);

public:
    ForceMode forceMode = ForceMode::Force;
    Ref<EventFloat> force = Make<EventFloat>(1000.0F);
    Ref<EventFloat> radius = Make<EventFloat>(10.0F);
    Ref<EventFloat> upwardsModifier = Make<EventFloat>(0.0F);
    bool useObject = false;
    Ref<EventObjectSetting> explosionObject = MakeDefault();
    bool useCenter = false;
    Ref<LocalSpace> localSpace = Make<LocalSpace>(false);
    Vector3 offset;
    Ref<EventVector3> position;
    Ref<LocalSpace> localPosition = Make<LocalSpace>(false);

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "explosionObject" && !useObject;
    }

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void EndWalk(Ref<BaseEvent> event) override;

private:
    PushOrigin origin;
};

/// Ends the lasting push of each object's body.
class StopRigidbodyStep : public RigidbodyWalkStep {
    QARN_DECLARE(StopRigidbodyStep);

public:
    bool is2D = false;

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

}  // namespace QarnFramework::Events::Steps
