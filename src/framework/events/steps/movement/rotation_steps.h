#pragma once

#include "framework/core/enums.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/core/helpers/local_space.h"
#include "framework/events/steps/movement/movement_steps.h"

// Steps that turn objects, and test the angles between them.

namespace QarnFramework::Events::Steps {

/// Turns each object by euler angles, or to them, at once or over a time.
class ChangeRotationStep : public MoveWalkStep {
    QARN_DECLARE(ChangeRotationStep);

public:
    Ref<EventObjectSetting> rotateObject = MakeDefault();
    bool setRotation = false;
    Ref<EventVector3> rotation = Make<EventVector3>(Vector3(0, 90, 0));
    bool fade = false;
    Ref<EventFloat> time;
    bool wait = false;
    bool interpolate = false;
    EaseType interpolation = EaseType::Linear;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Rotation"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return rotateObject; }
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    float turnTime = 0;
};

/// Turns each object along up to three curves, one for each axis.
class CurveRotationStep : public MoveWalkStep {
    QARN_DECLARE(CurveRotationStep);

public:
    Ref<EventObjectSetting> moveObject = MakeDefault();
    bool wait = false;
    bool xRotate = false;
    AnimationCurve xCurve;
    bool yRotate = false;
    AnimationCurve yCurve;
    bool zRotate = false;
    AnimationCurve zCurve;

    EventStepInfo Info() override { return InFamily(*this, "Movement/Rotation"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return moveObject; }
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    float curveTime = 0;
};

/// Turns each object to look at a position, or at a target object.
class RotateToStep : public MoveWalkStep {
    QARN_DECLARE(RotateToStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "targetObject" && !toObject;
    }
    Ref<EventObjectSetting> rotateObject = MakeDefault();
    bool ignoreX = false;
    bool ignoreY = true;
    bool ignoreZ = false;
    bool toObject = false;
    Ref<EventObjectSetting> targetObject;
    bool useCenter = false;
    Ref<LocalSpace> localSpace = Make<LocalSpace>(false);
    Vector3 offset;
    Ref<EventVector3> position = MakeDefault();
    bool fade = false;
    Ref<EventFloat> time;
    bool wait = false;
    EaseType interpolation = EaseType::Linear;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Rotation"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return rotateObject; }
    /// None, when the step turns to targets and there are none.
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void EndWalk(Ref<BaseEvent> event) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    /// The point the object turns to, before the ignored axes are taken from the object.
    Vector3 LookAtPoint(Ref<BaseEvent> event, Ref<WorldObject> object);

    float turnTime = 0;
    int turnedCount = 0;
    List<Ref<WorldObject>> found;
    WalkTargets targets;
};

/// Tests the horizontal angle at which objects see each other.
class CheckAngleStep : public ConditionStep {
    QARN_DECLARE(CheckAngleStep);

public:
    Ref<EventObjectSetting> fromObject = MakeDefault();
    Ref<EventObjectSetting> toObject = MakeDefault();
    Needed needed = Needed::All;
    bool direction = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Rotation"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Tests on which side of objects other objects are.
class CheckOrientation : public ConditionStep {
    QARN_DECLARE(CheckOrientation);

public:
    bool LeavesSelectionUnused(std::string_view /*selection*/) const override {
        return orientation == Orientation::None;
    }
    Ref<EventObjectSetting> fromObject = MakeDefault();
    Ref<EventObjectSetting> toObject = MakeDefault();
    Orientation orientation = Orientation::Front;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    Needed needed = Needed::All;

    EventStepInfo Info() override { return InFamily(*this, "Movement/Rotation"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
