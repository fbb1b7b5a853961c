#pragma once

#include "framework/battle/targeting/range_checks.h"
#include "framework/core/enums.h"
#include "framework/events/steps/movement/movement_steps.h"
#include "framework/events/values/event_origins.h"
#include "framework/gui/boxes/boxes_enums.h"

// Steps that steer navigation agents, test where objects are, and copy places between objects and variables.

namespace QarnFramework::Events::Steps {

/// What of an object's transform a step reads or writes.
enum class TransformVectorOrigin : int { Position, Rotation, Scale };

/// A walk over navigation agents, each sent to a target's place or to a position.
class NavMeshWalkStep : public MoveWalkStep {
    QARN_DECLARE(NavMeshWalkStep);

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

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    Ref<EventObjectSetting>& Moved() override { return moveObject; }
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) final;
    void EndWalk(Ref<BaseEvent> event) override;
    /// Works on an agent that stands on a navigation mesh.
    virtual void Steer(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<NavMeshAgent> agent) = 0;
    /// The place the agent is sent to: none when its target is missing.
    std::optional<Vector3> Destination(Ref<BaseEvent> event, Ref<WorldObject> object);

private:
    WalkTargets targets;
};

/// Sends each agent to a place, or stops it.
class ChangeNavMeshTargetStep : public NavMeshWalkStep {
    QARN_DECLARE(ChangeNavMeshTargetStep);

public:
    bool stop = false;
    bool setSpeed = false;
    Ref<EventFloat> speed;

protected:
    void Steer(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<NavMeshAgent> agent) override;
};

/// Puts each agent at a place at once.
class NavMeshWarpStep : public NavMeshWalkStep {
    QARN_DECLARE(NavMeshWarpStep);

protected:
    void Steer(Ref<BaseEvent> event, Ref<WorldObject> object, Ref<NavMeshAgent> agent) override;
};

/// Tests the speed of each selected combatant's spawned body.
class CheckCombatantSpeedStep : public ConditionStep {
    QARN_DECLARE(CheckCombatantSpeedStep);

public:
    Ref<EventObjectSetting> checkObject = MakeDefault();
    Needed needed = Needed::All;
    ColumnFill speedType = ColumnFill::Horizontal;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CheckHeightDifferencesStep : public ConditionStep {
    QARN_DECLARE(CheckHeightDifferencesStep);

public:
    Ref<EventObjectSetting> fromObject = MakeDefault();
    Ref<EventObjectSetting> toObject = MakeDefault();
    Needed needed = Needed::All;
    Ref<HeightDifferenceCheck> heightCheck = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Tests the axes of each object's position, rotation or scale.
class CheckTransformStep : public ConditionStep {
    QARN_DECLARE(CheckTransformStep);

public:
    Ref<EventObjectSetting> fromObject = MakeDefault();
    Needed needed = Needed::All;
    TransformVectorOrigin origin = TransformVectorOrigin::Position;
    bool useLocal = false;
    bool useX = false;
    Ref<EventValueCheck> checkX = MakeDefault();
    bool useY = false;
    Ref<EventValueCheck> checkY = MakeDefault();
    bool useZ = false;
    Ref<EventValueCheck> checkZ = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Stores the distance of two objects, or of their grid cells, in a float variable.
class DistanceToVariableStep : public InstantStep {
    QARN_DECLARE(DistanceToVariableStep);

public:
    bool useGridDistance = false;
    bool blockDiagonalDistance1 = false;
    bool ignoreHeightDistance = true;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useCellCombatant = false;
    bool useCenter = false;
    Ref<EventObjectSetting> usedObject2 = MakeDefault();
    bool useCellCombatant2 = false;
    bool useCenter2 = false;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    float GridDistance(Ref<BaseEvent> event);
};

/// Stores a position, rotation or scale in a vector variable.
class TransformToVariableStep : public InstantStep {
    QARN_DECLARE(TransformToVariableStep);

public:
    Ref<EventObjectSetting> originObject = MakeDefault();
    bool useCenter = false;
    TransformVectorOrigin valueOrigin = TransformVectorOrigin::Position;
    bool useLocal = false;
    bool inCameraViewport = false;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    Vector3Operator vector3Operator = Vector3Operator::Set;
    bool normalize = false;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    Vector3 Read(const List<Ref<WorldObject>>& objects);
};

/// Sets the position, rotation or scale of each object from a vector variable.
class VariableToTransformStep : public InstantStep {
    QARN_DECLARE(VariableToTransformStep);

public:
    Ref<EventObjectSetting> originObject = MakeDefault();
    TransformVectorOrigin valueOrigin = TransformVectorOrigin::Position;
    bool useLocal = false;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Movement/Movement"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
