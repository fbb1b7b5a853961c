#include "framework/values/formulas/base_formula_step.h"

#include "framework/values/formulas/step_work.h"

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(BaseFormulaStep, CoreFormulaStep) {
    QARN_STORED(active, next);
    QARN_MEANS(active, "Off, the formula skips the step and goes on at its first exit, `next`.");
    QARN_MEANS(next, "The index of the step the formula goes on with; one outside the list ends the formula.");
}

QARN_CLASS(BaseFormulaCheckStep, BaseFormulaStep) {
    QARN_STORED(nextFail);
    QARN_MEANS(nextFail, "The index of the step the formula goes on with when the check fails; -1 ends it.");
}

void BaseFormulaStep::OnConstructed() {
    CoreFormulaStep::OnConstructed();
    loopKind = KindIn(LoopSteps{}, GetClassInfo());
}

std::string BaseFormulaStep::GetNextName(int) {
    return "Next";
}

std::string BaseFormulaCheckStep::GetNextName(int index) {
    switch (index) {
        case 0:
            return "Success";
        case 1:
            return "Failed";
        default:
            return {};
    }
}

int BaseFormulaCheckStep::GetNext(int index) {
    switch (index) {
        case 0:
            return next;
        case 1:
            return nextFail;
        default:
            return -1;
    }
}

void BaseFormulaCheckStep::SetNext(int index, int target) {
    if (index == 0) {
        next = target;
    } else if (index == 1) {
        nextFail = target;
    }
}

}  // namespace QarnFramework::Formulas::Steps
