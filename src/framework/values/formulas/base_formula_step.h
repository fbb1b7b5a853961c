#pragma once

#include "framework/core/records/markers.h"
#include "framework/core/records/step_exits.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Formulas::Steps {

/// A step of a formula with one exit.
class BaseFormulaStep : public CoreFormulaStep {
    QARN_DECLARE(BaseFormulaStep);

public:
    bool active = true;
    int next = -1;

    /// Finds the step's loop kind, once its class is known.
    void OnConstructed() override;
    /// The place of the step's class in the formula loop's `LoopSteps` (`step_work.h`), counted from 1; 0 when the
    /// loop runs the step through `Calculate`. A step's class never changes.
    std::uint8_t LoopKind() const { return loopKind; }

    /// Returns the index of the step to go on with.
    virtual int Calculate(FormulaCall& call) = 0;
    virtual int CalculatePreview(FormulaCall& call) { return Calculate(call); }

    std::string GetNodeName() override { return {}; }
    std::string GetNodeDetails() override { return {}; }
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 1; }
    int GetNext(int) override { return next; }
    void SetNext(int, int target) override { next = target; }
    bool IsEnabled() final { return active; }

private:
    std::uint8_t loopKind = 0;
};

/// A step that goes on at `next` when its check holds and at `nextFail` when it does not.
class BaseFormulaCheckStep : public BaseFormulaStep {
    QARN_DECLARE(BaseFormulaCheckStep);

public:
    int nextFail = -1;

    std::string GetNextName(int index) override { return CheckNextName(index); }
    int GetNextCount() override { return 2; }
    int GetNext(int index) override { return CheckGetNext(next, nextFail, index); }
    void SetNext(int index, int value) override { CheckSetNext(next, nextFail, index, value); }

protected:
    int Branch(bool holds) const { return holds ? next : nextFail; }
};

}  // namespace QarnFramework::Formulas::Steps
