#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/ai/ai_next_node.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/base_ai_step.h"
#include "framework/core/records/step_exits.h"
#include "framework/game/fwd.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/fwd.h"

// Steps that route the walk and prepare variables and selected data for the steps after them.

namespace QarnFramework::AI::Steps {

/// Runs another graph with the same decision; its action ends this graph too.
class BattleAIStep : public BaseAIStep {
    QARN_DECLARE(BattleAIStep);

public:
    int id = 0;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Goes on at the first range that holds a random draw, else at "Failed".
class ChanceForkStep : public BaseAIStep {
    QARN_DECLARE(ChanceForkStep);

public:
    List<Ref<ChanceAINextNode>> range = {MakeDefault()};

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNextName(int index) override { return ForkNextName(range, index); }
    int GetNextCount() override { return range.Count() + 1; }
    int GetNext(int index) override { return ForkGetNext(next, range, index); }
    void SetNext(int index, int value) override { ForkSetNext(next, range, index, value); }
};

/// Goes on at one of its exits, drawn at random.
class RandomStep : public BaseAIStep {
    QARN_DECLARE(RandomStep);

public:
    List<int> random = {-1};

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNextName(int index) override;
    int GetNextCount() override { return random.Count(); }
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
};

/// Succeeds by chance.
class CheckChanceStep : public BaseAICheckStep {
    QARN_DECLARE(CheckChanceStep);

public:
    Ref<AIFloat> chance = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// A note for the designer.
class CommentStep : public BaseAIStep {
    QARN_DECLARE(CommentStep);

public:
    std::string comment;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return comment; }
};

/// Writes a text to the log, with the user's and the found targets' names.
class DebugStep : public BaseAIStep {
    QARN_DECLARE(DebugStep);

public:
    Formulas::Steps::DebugType type = Formulas::Steps::DebugType::Log;
    std::string text;
    Ref<AIVariableOrigin> variableOrigin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return text; }
};

/// Goes on at the first condition that a game variable meets, else at "Failed".
class GameVariableForkStep : public BaseAIStep {
    QARN_DECLARE(GameVariableForkStep);

public:
    Ref<AIString> key = MakeDefault();
    List<Ref<CheckVariableAINextNode>> condition = {MakeDefault()};

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override { return ForkNextName(condition, index); }
    int GetNextCount() override { return condition.Count() + 1; }
    int GetNext(int index) override { return ForkGetNext(next, condition, index); }
    void SetNext(int index, int value) override { ForkSetNext(next, condition, index, value); }
};

/// Tests variables of one store, or of every store of the origin.
class CheckGameVariablesStep : public BaseAICheckStep {
    QARN_DECLARE(CheckGameVariablesStep);

public:
    Ref<AIVariableOrigin> variableOrigin = MakeDefault();
    Ref<VariableCondition> condition = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Changes variables of one store, or of every store of the origin.
class ChangeGameVariablesStep : public BaseAIStep {
    QARN_DECLARE(ChangeGameVariablesStep);

public:
    Ref<AIVariableOrigin> variableOrigin = MakeDefault();
    Ref<VariableSetter> change = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants whose own variables meet a condition.
class CheckObjectVariablesStep : public BaseAICheckStep {
    QARN_DECLARE(CheckObjectVariablesStep);

public:
    FoundTargets foundType = FoundTargets::Keep;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool dontAddTargets = false;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;
    Ref<VariableCondition> condition = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Finds the combatant with the highest or lowest value of one of its own variables.
class GetObjectVariableStep : public BaseAIStep {
    QARN_DECLARE(GetObjectVariableStep);

public:
    FoundTargets foundType = FoundTargets::Keep;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;
    Ref<AIString> key = MakeDefault();
    bool getHighest = false;
    bool variableMustExist = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Succeeds at the difficulties that the check names.
class CheckDifficultyStep : public BaseAICheckStep {
    QARN_DECLARE(CheckDifficultyStep);

public:
    Ref<DifficultyCheck> difficultyCheck = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Tests how many entries of selected data a key holds.
class SelectedDataCountStep : public BaseAICheckStep {
    QARN_DECLARE(SelectedDataCountStep);

public:
    Ref<AISelectedData> selectedData = MakeDefault();
    Ref<AIValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Empties selected data, whole or under one key.
class ClearSelectedDataStep : public BaseAIStep {
    QARN_DECLARE(ClearSelectedDataStep);

public:
    bool all = false;
    Ref<AIString> selectedKey = MakeDefault();
    Ref<AISelectedDataOrigin> selectedDataOrigin = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

}  // namespace QarnFramework::AI::Steps
