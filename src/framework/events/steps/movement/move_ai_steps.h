#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/move_ai/move_ai_enums.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"

// Steps that steer the move AI of combatants, and ask it what it detects and is after.

namespace QarnFramework::Events::Steps {

/// Blocks the move AI of every combatant, or of the selected objects only.
class BlockMoveAIStep : public InstantStep {
    QARN_DECLARE(BlockMoveAIStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "onObject" && !useObject;
    }
    bool block = false;
    bool useObject = false;
    Ref<EventObjectSetting> onObject;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Switches the move AI of combatants, or back to the one they started with.
class ChangeMoveAIStep : public InstantStep {
    QARN_DECLARE(ChangeMoveAIStep);

public:
    bool restore = false;
    int moveID = 0;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Changes which reactions the move AI of combatants may start, or restores their own.
class ChangeMoveAIModeStep : public InstantStep {
    QARN_DECLARE(ChangeMoveAIModeStep);

public:
    bool restore = false;
    MoveAIUseMode useMode = MoveAIUseMode::Auto;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Gives the move AI on objects a combatant or an object to go after in a mode.
class SetMoveAITargetStep : public InstantStep {
    QARN_DECLARE(SetMoveAITargetStep);

public:
    Ref<EventObjectSetting> movingObject = MakeDefault();
    MoveAIMode moveAIMode = MoveAIMode::Hunt;
    Ref<EventObjectSetting> targetObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Makes the move AI on objects forget its target.
class ResetMoveAITargetStep : public InstantStep {
    QARN_DECLARE(ResetMoveAITargetStep);

public:
    Ref<EventObjectSetting> movingObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Stops the move AI on objects where it stands.
class StopMoveAIStep : public InstantStep {
    QARN_DECLARE(StopMoveAIStep);

public:
    Ref<EventObjectSetting> movingObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Gives the move AI on objects waypoints, or takes them away.
class SetMoveAIWaypointsStep : public InstantStep {
    QARN_DECLARE(SetMoveAIWaypointsStep);

public:
    Ref<EventObjectSetting> movingObject = MakeDefault();
    bool clear = false;
    bool randomOrder = false;
    List<Ref<EventObjectSetting>> waypoint = {MakeDefault()};

    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Sends the move AI of combatants to a point of interest, or away from theirs.
class MoveAIPOIModeStep : public InstantStep {
    QARN_DECLARE(MoveAIPOIModeStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool clear = false;
    Ref<EventObjectSetting> pointOfInterest = MakeDefault();

    bool ExecuteOnStop() override { return true; }
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "pointOfInterest" && clear;
    }
    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Moves the place that the move AI of combatants calls home.
class MoveAIStartPositionModeStep : public InstantStep {
    QARN_DECLARE(MoveAIStartPositionModeStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useCurrentPosition = true;
    Ref<EventVector3> position;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// What the steps that ask the users' move AI about targets share.
class BaseMoveAICheckStep : public ConditionStep {
    QARN_DECLARE(BaseMoveAICheckStep);

public:
    Needed needed = Needed::One;
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    bool Holds(Ref<BaseEvent> event) final;
    /// Whether the user's move AI uses what the step asks about at all.
    virtual bool Uses(Ref<MoveAISetting> settings) = 0;
    virtual bool Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) = 0;
};

/// Whether the users' move AI detects the targets.
class CheckMoveAIDetectionStep : public BaseMoveAICheckStep {
    QARN_DECLARE(CheckMoveAIDetectionStep);

protected:
    bool Uses(Ref<MoveAISetting> settings) override;
    bool Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) override;
};

/// Whether the users' move AI would hunt the targets.
class CheckMoveAIHuntingStep : public BaseMoveAICheckStep {
    QARN_DECLARE(CheckMoveAIHuntingStep);

protected:
    bool Uses(Ref<MoveAISetting> settings) override;
    bool Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) override;
};

/// Whether the users' move AI would flee from the targets.
class CheckMoveAIFleeStep : public BaseMoveAICheckStep {
    QARN_DECLARE(CheckMoveAIFleeStep);

protected:
    bool Uses(Ref<MoveAISetting> settings) override;
    bool Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) override;
};

/// Whether the users' move AI would be cautious of the targets.
class CheckMoveAICautionStep : public BaseMoveAICheckStep {
    QARN_DECLARE(CheckMoveAICautionStep);

protected:
    bool Uses(Ref<MoveAISetting> settings) override;
    bool Test(Ref<MoveAISetting> settings, Ref<Combatant> user, Ref<Combatant> target) override;
};

/// Whether the move AI of any user is after any of the targets.
class CheckMoveAITargetStep : public ConditionStep {
    QARN_DECLARE(CheckMoveAITargetStep);

public:
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Movement/Move AI"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
