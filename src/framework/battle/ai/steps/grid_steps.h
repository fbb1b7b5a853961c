#pragma once

#include "framework/battle/ai/steps/status_steps.h"

// Steps about the battle grid and about formations: where combatants stand on the grid, their group's grid formation,
// the field formation, turning on the grid and the automatic grid move.

namespace QarnFramework::AI::Steps {

/// Passes combatants that stand on cells of some types.
class CheckGridCellTypeStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckGridCellTypeStep);

public:
    bool ignoreSizeCells = false;
    List<int> gridCellTypeID = {0};

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants at a grid distance from the user, or from the user's formation.
class CheckGridDistanceStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckGridDistanceStep);

public:
    bool blockDiagonalDistance1 = false;
    bool ignoreSizeCells = false;
    bool checkFormation = false;
    bool formationOnlyFilled = true;
    bool formationOnlyOnPosition = false;
    Ref<AIValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants whose group's grid formation has its positions filled.
class GridFormationFinishedStep : public BaseAITargetCheckStep {
    QARN_DECLARE(GridFormationFinishedStep);

public:
    bool onlyFilled = true;
    bool checkRotation = false;
    bool checkGridDistance = false;
    Ref<AIFloat> distance;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
};

/// Passes combatants around whom a grid formation fits.
class GridFormationPossibleStep : public BaseAITargetCheckStep {
    QARN_DECLARE(GridFormationPossibleStep);

public:
    bool useCurrentFormation = true;
    int formationID = 0;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Whether the user's group is in a grid formation, or which combatants are in their group's one.
class InGridFormationStep : public BaseAITargetCheckStep {
    QARN_DECLARE(InGridFormationStep);

public:
    bool checkCombatant = false;
    bool anyFormation = true;
    int formationID = 0;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants that stand on their grid formation position.
class InGridFormationPositionStep : public BaseAITargetCheckStep {
    QARN_DECLARE(InGridFormationPositionStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
};

/// Passes combatants that lead their group's grid formation.
class IsGridFormationLeaderStep : public BaseAITargetCheckStep {
    QARN_DECLARE(IsGridFormationLeaderStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
};

/// Passes combatants that stand diagonal to the user on a square grid.
class IsGridCellDiagonalStep : public BaseAITargetCheckStep {
    QARN_DECLARE(IsGridCellDiagonalStep);

public:
    bool ignoreSizeCells = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return ""; }
};

/// Whether the user's group is in a field formation, or which combatants have a place in their group's one.
class InFormationStep : public BaseAITargetCheckStep {
    QARN_DECLARE(InFormationStep);

public:
    bool checkCombatant = false;
    bool anyFormation = true;
    int formationID = 0;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Starts a grid formation around the user, or around each found target.
class UseGridFormationStep : public BaseAIStep {
    QARN_DECLARE(UseGridFormationStep);

public:
    int formationID = 0;
    bool useOnTarget = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Ends the user's group's grid formation, any or only one.
class BreakGridFormationStep : public BaseAIStep {
    QARN_DECLARE(BreakGridFormationStep);

public:
    bool any = true;
    int formationID = 0;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Recomputes the positions of the user's group's grid formation, and fills them.
class UpdateGridFormationStep : public BaseAIStep {
    QARN_DECLARE(UpdateGridFormationStep);

public:
    bool updatePositions = true;
    bool fillPositions = true;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Turns the holders of grid formation positions, or only the user, to their positions' rotations.
class UseGridFormationRotationStep : public BaseAIStep {
    QARN_DECLARE(UseGridFormationRotationStep);

public:
    bool wholeFormation = true;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return wholeFormation ? "Whole Formation" : "User"; }
};

/// Hands the user's grid formation position to another, and puts the user into the first free one.
class ReassignGridFormationPositionStep : public BaseAIStep {
    QARN_DECLARE(ReassignGridFormationPositionStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return ""; }
};

/// Sets or stops the user's group's field formation.
class ChangeFormationStep : public BaseAIStep {
    QARN_DECLARE(ChangeFormationStep);

public:
    bool stopFormation = false;
    int formationID = 0;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Turns the user on the grid towards its preferred target, or their centre.
class GridRotateToTargetStep : public BaseAIStep {
    QARN_DECLARE(GridRotateToTargetStep);

public:
    bool useCenter = false;
    bool blockDiagonalRotation = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return useCenter ? "Center" : ""; }
};

/// Makes the user's automatic grid move, or only tests whether it has one.
class GridMoveStep : public BaseAIActionStep {
    QARN_DECLARE(GridMoveStep);

public:
    Ref<GridMoveSettings> gridMove = MakeDefault();
    bool endPhase = false;
    bool blockBattleCamera = false;
    int nextReachable = -1;

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 2; }
    int GetNext(int index) override;
    void SetNext(int index, int value) override;

private:
    /// What the play trace says of a move that gave no action.
    std::string WhyNoMove(Ref<Combatant> user, const List<Ref<Combatant>>& targets, const Ref<GridMoveAction>& move);
};

}  // namespace QarnFramework::AI::Steps
