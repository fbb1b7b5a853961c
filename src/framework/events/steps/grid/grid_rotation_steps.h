#pragma once

#include "framework/battle/grid/grid_enums.h"
#include "framework/core/enums.h"
#include "framework/events/steps/movement/movement_steps.h"

// Steps that turn scene objects and combatants to the directions of the battle grid.

namespace QarnFramework::Events::Steps {

/// Turns objects to the nearest grid direction, the next one to the left or right, or towards a target.
class GridDirectionRotationStep : public MoveWalkStep {
    QARN_DECLARE(GridDirectionRotationStep);

public:
    GridDirectionRotationType type = GridDirectionRotationType::Nearest;
    bool blockDiagonalRotation = false;
    Ref<EventObjectSetting> rotateObject = MakeDefault();
    Ref<EventObjectSetting> targetObject;
    bool fade = false;
    Ref<EventFloat> time;
    bool wait = false;
    bool interpolate = false;
    EaseType interpolation = EaseType::Linear;

    EventStepInfo Info() override;

protected:
    Ref<EventObjectSetting>& Moved() override { return rotateObject; }
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void EndWalk(Ref<BaseEvent> event) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    float NewYAngle(Ref<WorldObject> object, float current);

    Ref<WorldObject> target;
    float tmpTime = 0;
};

/// Turns combatants on the grid towards targets, as far as they may turn.
class GridRotateToTargetStep : public InstantStep {
    QARN_DECLARE(GridRotateToTargetStep);

public:
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();
    bool useCenter = false;
    bool useNearest = false;
    bool blockDiagonalRotation = false;

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
