#pragma once

#include "engine/physics/physics.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/local_space.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"

// Steps that move, scale and shake scene objects through their movers, and test where they are.

namespace QarnFramework::Events::Steps {

/// The object that keeps the moved objects' shared target at the centre of several targets, while a walk lasts.
class WalkTargets {
public:
    /// With `useCenter` and several targets, makes a centre object that lives for `duration`.
    void Prepare(const List<Ref<WorldObject>>& found, bool useCenter, Ref<LocalSpace> localSpace, Vector3 offset,
                 float duration);
    /// The target of the object at `index`: the centre, else the target of the same index, else the first.
    Ref<WorldObject> For(int index) const;
    /// Destroys a centre object it made, after `delay` seconds when that is above 0, and forgets the targets.
    void Clear(float delay = 0);
    bool IsEmpty() const { return targets.IsEmpty(); }
    /// Whether the targets meet in a centre that the walk made, and that goes with it.
    bool MadeCenter() const { return madeCenter; }

private:
    List<Ref<WorldObject>> targets;
    Ref<WorldObject> center;
    bool madeCenter = false;

public:
    QARN_TRACED(targets, center);
};

/// A walk over the objects of one selection.
class MoveWalkStep : public ObjectWalkStep {
    QARN_DECLARE(MoveWalkStep);

protected:
    virtual Ref<EventObjectSetting>& Moved() = 0;
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
};

/// Places or moves each object to a position or to a target.
class ChangePositionStep : public MoveWalkStep {
    QARN_DECLARE(ChangePositionStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "targetObject" && !toObject;
    }
    Ref<EventObjectSetting> moveObject = MakeDefault();
    bool toObject = false;
    Ref<EventObjectSetting> targetObject;
    bool useCenter = false;
    Ref<LocalSpace> localSpace = Make<LocalSpace>(false);
    Vector3 offset;
    Ref<EventVector3> position;
    Ref<LocalSpace> localPosition = Make<LocalSpace>(false);
    bool move = false;
    bool wait = false;
    bool ignoreHeightDistance = true;
    bool useController = true;
    bool applyGravity = true;
    bool face = true;
    float distance = 0;
    bool ignoreRadius = false;
    bool useSpeed = false;
    bool secureMove = false;
    float secureTime = 0.5F;
    bool stopAtTarget = false;
    MoveSpeedType speedType = MoveSpeedType::Run;
    float speed = 5;
    bool followPosition = true;
    Ref<EventFloat> time;
    EaseType interpolation = EaseType::Linear;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return moveObject; }
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void EndWalk(Ref<BaseEvent> event) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    bool HoldsLastWait() const { return wait && waitBetween && !finished && IsLastObject(); }
    void Place(Ref<BaseEvent> event, Ref<WorldObject> object);
    void MoveAtSpeed(Ref<BaseEvent> event, Ref<WorldObject> object, float radius);
    void MoveInTime(Ref<BaseEvent> event, Ref<WorldObject> object, float radius);
    /// The place that the object goes to, when it has one.
    std::optional<Vector3> Destination(Ref<BaseEvent> event, Ref<WorldObject> object);

    bool finished = false;
    float moveTime = 0;
    WalkTargets targets;
};

/// Moves each object into a direction at a speed, for a time.
class MoveDirectionStep : public MoveWalkStep {
    QARN_DECLARE(MoveDirectionStep);

public:
    Ref<EventObjectSetting> moveObject = MakeDefault();
    Ref<EventFloat> time = Make<EventFloat>(1.0F);
    bool wait = false;
    MoveSpeedType speedType = MoveSpeedType::Run;
    float speed = 5;
    Ref<EventVector3> direction = Make<EventVector3>(Vector3(1, Engine::Physics::Gravity().y, 0));
    bool localSpace = true;
    bool useController = true;
    bool face = true;
    bool ignoreHeightDistance = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return moveObject; }
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    float moveTime = 0;
};

/// Moves each object along up to three curves, one for each axis.
class CurveMoveStep : public MoveWalkStep {
    QARN_DECLARE(CurveMoveStep);

public:
    Ref<EventObjectSetting> moveObject = MakeDefault();
    bool wait = false;
    bool localSpace = true;
    bool useMoveTime = false;
    Ref<EventFloat> moveTimeValue;
    bool xMove = false;
    AnimationCurve xCurve;
    Ref<EventFloat> xMultiply = Make<EventFloat>(1.0F);
    bool yMove = false;
    AnimationCurve yCurve;
    Ref<EventFloat> yMultiply = Make<EventFloat>(1.0F);
    bool zMove = false;
    AnimationCurve zCurve;
    Ref<EventFloat> zMultiply = Make<EventFloat>(1.0F);

    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return moveObject; }
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    float curveTime = 0;
    float moveTime = 0;
};

/// Sets, or eases, the local scale of each object.
class ChangeScaleStep : public MoveWalkStep {
    QARN_DECLARE(ChangeScaleStep);

public:
    Ref<EventObjectSetting> scaleObject = MakeDefault();
    Ref<EventVector3> scale = Make<EventVector3>(Vector3::One());
    bool fade = false;
    Ref<EventFloat> time;
    bool wait = false;
    EaseType interpolation = EaseType::Linear;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return scaleObject; }
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    float scaleTime = 0;
};

class ShakeObjectStep : public MoveWalkStep {
    QARN_DECLARE(ShakeObjectStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<EventFloat> time = Make<EventFloat>(0.5F);
    bool wait = false;
    bool xShake = true;
    float intensity = 0.2F;
    bool yShake = false;
    float yIntensity = 0.2F;
    bool zShake = false;
    float zIntensity = 0.2F;
    float speed = 75;

    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return usedObject; }
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    float shakeTime = 0;
};

/// Ends the moves of the objects' actor movers, which lets the events waiting for them go on.
class StopMovementStep : public MoveWalkStep {
    QARN_DECLARE(StopMovementStep);

public:
    Ref<EventObjectSetting> stopObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return stopObject; }
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

class ChangeGravityStep : public InstantStep {
    QARN_DECLARE(ChangeGravityStep);

public:
    bool use2D = false;
    Ref<EventVector3> gravity = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Tests the distance of every pair of a from object and a to object.
class CheckDistanceStep : public ConditionStep {
    QARN_DECLARE(CheckDistanceStep);

public:
    Ref<EventObjectSetting> fromObject = MakeDefault();
    Ref<EventObjectSetting> toObject = MakeDefault();
    Needed needed = Needed::All;
    bool ignoreHeightDistance = true;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
