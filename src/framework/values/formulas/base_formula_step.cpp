/*
 * Stores the fields that formula steps share, with the exits that link them, and records for each
 * step how the formula loop is to run it.
 */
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
    // Cannot move to the constructor: while the base part is being built, the object does not yet
    // count as its derived class.
    loopKind = KindIn(LoopSteps{}, GetClassInfo());
}

std::string BaseFormulaStep::GetNextName(int) {
    return "Next";
}

}  // namespace QarnFramework::Formulas::Steps
