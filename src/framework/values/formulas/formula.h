#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A graph of steps that turns a start value into a number for a user and a target.
class Formula : public BaseNode {
    QARN_DECLARE(Formula);

public:
    std::string name;
    int typeID = 0;
    bool useMinValue = false;
    bool useMaxValue = false;
    Ref<FormulaFloat> minValue = MakeDefault();
    Ref<FormulaFloat> maxValue = MakeDefault();
    Ref<FormulaFloat> startValue = MakeDefault();
    FormulaOperator formulaOperator = FormulaOperator::Add;
    int startIndex = -1;
    List<Ref<Formulas::Steps::BaseFormulaStep>> step;

    Formula() = default;
    explicit Formula(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;

    float Calculate(FormulaCall& call);
    float Calculate(FormulaCall&& call) { return Calculate(call); }
    /// Reads the combatants' previewed values in place of their real ones.
    float CalculatePreview(FormulaCall& call);
    float CalculatePreview(FormulaCall&& call) { return CalculatePreview(call); }

    bool IsRemovable() override { return false; }
    std::string GetNodeName() override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 1; }
    int GetNext(int) override { return startIndex; }
    void SetNext(int, int next) override { startIndex = next; }

private:
    void UpgradeFixedLimits(Ref<DataObject> data);
    std::string Describe();
    /// Returns the call's result.
    template <bool preview>
    float Run(FormulaCall& call);
    void RunSteps(FormulaCall& call, bool preview);
    void ReportNesting(int depth);
    void ReportEndlessGraph();
    void ApplyLimits(FormulaCall& call);
};

/// A heading under which formulas are listed.
class FormulaType : public BaseIndexData {
    QARN_DECLARE(FormulaType);

public:
    std::string name;

    FormulaType() = default;
    explicit FormulaType(const std::string& name) : name(name) {}
};

}  // namespace QarnFramework
