#pragma once

#include "framework/battle/ai/steps/status_steps.h"
#include "framework/battle/move_ai/move_ai_enums.h"
#include "framework/core/enums.h"

// Steps that look at where combatants stand and face, at their combatant triggers and at their move AI, and steps
// that change a combatant's move AI or turn it to its targets.

namespace QarnFramework::AI::Steps {

/// Passes combatants at an angle from the user, or facing a way relative to it.
class CheckAngleStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckAngleStep);

public:
    bool direction = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool fromTarget = false;
    Ref<AIValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants at a distance from the user.
class CheckDistanceStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckDistanceStep);

public:
    bool ignoreHeightDistance = false;
    bool ignComRad = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    Ref<AIValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants on one side of the user, or that have the user on one side.
class CheckOrientationStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckOrientationStep);

public:
    Orientation orientation = Orientation::Front;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool fromTarget = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants above or below the user by so much.
class CheckHeightDifferencesStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckHeightDifferencesStep);

public:
    Ref<HeightDifferenceCheck> heightCheck = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants within the user's use range, or, reversed, that have the user within theirs.
class InUseRangeStep : public BaseAITargetCheckStep {
    QARN_DECLARE(InUseRangeStep);

public:
    bool reverse = false;
    Ref<UseRangeCheck> useRangeCheck = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override;
};

/// What the steps about combatant triggers share. They test combatants only in a battle on a grid.
class BaseAITriggerStep : public BaseAITargetCheckStep {
    QARN_DECLARE(BaseAITriggerStep);

public:
    Needed needed = Needed::All;
    List<std::string> tags;

protected:
    /// The triggers on the combatant's spawned model that are active and carry the tags asked for.
    List<Ref<CombatantTriggerComponent>> CountingTriggers(Ref<Combatant> combatant);
    /// Tests the combatants, or fails at once without a battle grid.
    void CheckOnGrid(int& currentStep, Ref<BattleAICall> call, FunctionRef<bool(Ref<Combatant>)> test);
};

/// Passes combatants that have been inside the user's triggers, or the user inside theirs, for a time.
class CombatantTriggerTimeStep : public BaseAITriggerStep {
    QARN_DECLARE(CombatantTriggerTimeStep);

public:
    bool inTargetTrigger = false;
    Ref<AIValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants that carry a combatant trigger.
class HasCombatantTriggerStep : public BaseAITriggerStep {
    QARN_DECLARE(HasCombatantTriggerStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
};

/// Passes combatants inside the user's triggers, or that have the user inside theirs.
class InCombatantTriggerStep : public BaseAITriggerStep {
    QARN_DECLARE(InCombatantTriggerStep);

public:
    bool inTargetTrigger = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// What the steps that ask the user's move AI about a combatant share.
class BaseAIMoveAICheckStep : public BaseAITargetCheckStep {
    QARN_DECLARE(BaseAIMoveAICheckStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) final;
    std::string GetNodeDetails() override { return ""; }

protected:
    /// Whether the user's move AI uses what the step asks about at all.
    virtual bool Uses(Ref<MoveAISetting> settings) = 0;
    virtual bool Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) = 0;
};

/// Passes combatants that the user's move AI detects.
class CheckMoveAIDetectionStep : public BaseAIMoveAICheckStep {
    QARN_DECLARE(CheckMoveAIDetectionStep);

protected:
    bool Uses(Ref<MoveAISetting> settings) override;
    bool Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) override;
};

/// Passes combatants that the user's move AI would hunt.
class CheckMoveAIHuntingStep : public BaseAIMoveAICheckStep {
    QARN_DECLARE(CheckMoveAIHuntingStep);

protected:
    bool Uses(Ref<MoveAISetting> settings) override;
    bool Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) override;
};

/// Passes combatants that the user's move AI would flee from.
class CheckMoveAIFleeStep : public BaseAIMoveAICheckStep {
    QARN_DECLARE(CheckMoveAIFleeStep);

protected:
    bool Uses(Ref<MoveAISetting> settings) override;
    bool Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) override;
};

/// Passes combatants that the user's move AI would be cautious of.
class CheckMoveAICautionStep : public BaseAIMoveAICheckStep {
    QARN_DECLARE(CheckMoveAICautionStep);

protected:
    bool Uses(Ref<MoveAISetting> settings) override;
    bool Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) override;
};

/// Passes the combatant that the user's move AI is after.
class CheckMoveAITargetStep : public BaseAIMoveAICheckStep {
    QARN_DECLARE(CheckMoveAITargetStep);

protected:
    bool Uses(Ref<MoveAISetting> /*settings*/) override { return true; }
    bool Test(Ref<MoveAIComponent> moveAI, Ref<Combatant> target) override;
};

/// Switches the user's move AI, or back to the one it started with.
class ChangeMoveAIStep : public BaseAIStep {
    QARN_DECLARE(ChangeMoveAIStep);

public:
    bool restore = false;
    int moveID = 0;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Changes which reactions the user's move AI may start, or restores its own.
class ChangeMoveAIModeStep : public BaseAIStep {
    QARN_DECLARE(ChangeMoveAIModeStep);

public:
    bool restore = false;
    MoveAIUseMode useMode = MoveAIUseMode::Auto;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Turns the user to its preferred target, or to the centre of its preferred targets.
class RotateToTargetStep : public BaseAIStep {
    QARN_DECLARE(RotateToTargetStep);

public:
    bool useCenter = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return useCenter ? "Center" : ""; }
};

}  // namespace QarnFramework::AI::Steps
