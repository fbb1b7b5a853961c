#include "framework/values/formulas/base_formula_step.h"

#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/value_steps.h"

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(BaseFormulaStep, CoreFormulaStep) {
    QARN_STORED(active, next);
}

QARN_CLASS(BaseFormulaCheckStep, BaseFormulaStep) {
    QARN_STORED(nextFail);
}

namespace {

// Only the class itself: a class derived from one of these may do its work differently.
FormulaLoopKind LoopKindOf(const ClassInfo& type) {
    const std::pair<const ClassInfo*, FormulaLoopKind> kinds[] = {
        {&ValueStep::classInfo, FormulaLoopKind::Value},
        {&RandomValueStep::classInfo, FormulaLoopKind::RandomValue},
        {&MinimumValueStep::classInfo, FormulaLoopKind::Minimum},
        {&MaximumValueStep::classInfo, FormulaLoopKind::Maximum},
        {&CheckFormulaValueStep::classInfo, FormulaLoopKind::CheckValue},
        {&StatusValueStep::classInfo, FormulaLoopKind::StatusValue},
        {&RoundingStep::classInfo, FormulaLoopKind::Rounding},
        {&LimitValueStep::classInfo, FormulaLoopKind::Limit},
        {&AbsoluteValueStep::classInfo, FormulaLoopKind::Absolute},
        {&CommentStep::classInfo, FormulaLoopKind::Comment},
    };
    for (const auto& [known, kind] : kinds) {
        if (&type == known) {
            return kind;
        }
    }
    return FormulaLoopKind::Other;
}

}  // namespace

void BaseFormulaStep::OnConstructed() {
    CoreFormulaStep::OnConstructed();
    loopKind = LoopKindOf(GetClassInfo());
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
