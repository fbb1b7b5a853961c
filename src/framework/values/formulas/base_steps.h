#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/values/formulas/base_formula_step.h"

// Steps that shape the result, branch by chance or difficulty, and annotate the graph.

namespace QarnFramework {

/// One branch of a chance fork: a range of drawn numbers and where it leads.
class ChanceFormulaNextNode : public BaseData {
    QARN_DECLARE(ChanceFormulaNextNode);

public:
    Ref<FormulaFloat> minimum = MakeDefault();
    Ref<FormulaFloat> maximum = MakeDefault();
    int next = -1;

    bool Contains(float chance, FormulaCall& call);
    std::string GetInfoText();
};

}  // namespace QarnFramework

namespace QarnFramework::Formulas::Steps {

class RoundingStep : public BaseFormulaStep {
    QARN_DECLARE(RoundingStep);

public:
    Rounding rounding = Rounding::None;
    bool doSum = false;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class LimitValueStep : public BaseFormulaStep {
    QARN_DECLARE(LimitValueStep);

public:
    bool useMin = false;
    Ref<FormulaFloat> minValue = MakeDefault();
    bool useMax = false;
    Ref<FormulaFloat> maxValue = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class AbsoluteValueStep : public BaseFormulaStep {
    QARN_DECLARE(AbsoluteValueStep);

public:
    int Calculate(FormulaCall& call) override;
};

/// Goes on at one of its exits, each as likely as the others.
class RandomStep : public BaseFormulaStep {
    QARN_DECLARE(RandomStep);

public:
    List<int> random{-1};

    int Calculate(FormulaCall& call) override;
    std::string GetNextName(int index) override;
    int GetNextCount() override { return random.Count(); }
    int GetNext(int index) override { return random.GetOr(index, -1); }
    void SetNext(int index, int target) override;
};

class CommentStep : public BaseFormulaStep {
    QARN_DECLARE(CommentStep);

public:
    std::string comment;

    int Calculate(FormulaCall& call) override { return next; }
    std::string GetNodeDetails() override { return comment; }
};

enum class DebugType : int { Log = 0, Warning = 1, Error = 2 };

/// Writes a line with the result and the combatants' names to the log.
class DebugStep : public BaseFormulaStep {
    QARN_DECLARE(DebugStep);

public:
    DebugType type = DebugType::Log;
    std::string format = "0.00";
    std::string text;
    Ref<FormulaVariableOrigin> variableOrigin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetText(FormulaCall& call);
    std::string GetNodeDetails() override { return text; }
};

class CheckChanceStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckChanceStep);

public:
    Ref<FormulaFloat> chance = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// Draws one number and goes on at the first range that holds it.
class ChanceForkStep : public BaseFormulaStep {
    QARN_DECLARE(ChanceForkStep);

public:
    List<Ref<ChanceFormulaNextNode>> range{Make<ChanceFormulaNextNode>()};

    int Calculate(FormulaCall& call) override;
    std::string GetNextName(int index) override { return ForkNextName(range, index); }
    int GetNextCount() override { return range.Count() + 1; }
    int GetNext(int index) override { return ForkGetNext(next, range, index); }
    void SetNext(int index, int target) override { ForkSetNext(next, range, index, target); }
};

class CheckDifficultyStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckDifficultyStep);

public:
    Ref<DifficultyCheck> difficultyCheck = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

}  // namespace QarnFramework::Formulas::Steps
