#include "framework/values/formulas/base_formula_step.h"

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(BaseFormulaStep, CoreFormulaStep) {
    QARN_STORED(active, next);
}

QARN_CLASS(BaseFormulaCheckStep, BaseFormulaStep) {
    QARN_STORED(nextFail);
}

}  // namespace QarnFramework::Formulas::Steps
