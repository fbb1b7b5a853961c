#pragma once

#include "framework/core/records/markers.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Formulas::Steps {

/// A step of a formula with one exit.
class BaseFormulaStep : public CoreFormulaStep {
    QARN_DECLARE(BaseFormulaStep);

public:
    bool active = true;
    int next = -1;

    /// Returns the index of the step to go on with.
    virtual int Calculate(FormulaCall& call) = 0;
    virtual int CalculatePreview(FormulaCall& call) { return Calculate(call); }

    std::string GetNodeName() override { return {}; }
    std::string GetNodeDetails() override { return {}; }
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 1; }
    int GetNext(int) override { return next; }
    void SetNext(int, int target) override { next = target; }
    bool IsEnabled() override { return active; }
};

/// A step that goes on at `next` when its check holds and at `nextFail` when it does not.
class BaseFormulaCheckStep : public BaseFormulaStep {
    QARN_DECLARE(BaseFormulaCheckStep);

public:
    int nextFail = -1;

    std::string GetNextName(int index) override;
    int GetNextCount() override { return 2; }
    int GetNext(int index) override;
    void SetNext(int index, int target) override;

protected:
    int Branch(bool holds) const { return holds ? next : nextFail; }
};

}  // namespace QarnFramework::Formulas::Steps
