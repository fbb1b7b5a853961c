#include "framework/values/formulas/base_formula_step.h"

#include "framework/values/formulas/step_work.h"

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(BaseFormulaStep, CoreFormulaStep) {
    QARN_STORED(active, next);
}

QARN_CLASS(BaseFormulaCheckStep, BaseFormulaStep) {
    QARN_STORED(nextFail);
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
