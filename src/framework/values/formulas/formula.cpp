#include "framework/values/formulas/formula.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/values/formulas/base_formula_step.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/step_work.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(Formula, BaseNode) {
    QARN_STORED(name);
    QARN_STORED_WITH(typeID, Id(QarnDataType::FormulaType));
    QARN_STORED(useMinValue, minValue, useMaxValue, maxValue, startValue, formulaOperator, startIndex, step);
}

QARN_CLASS(FormulaType, BaseIndexData) {
    QARN_STORED(name);
}

namespace {

// A graph that never leaves its step array, or a formula that reaches itself through its values, would otherwise hang
// or overflow the stack. Both bounds lie far beyond what a designed formula needs.
constexpr int kMaxStepsPerCalculation = 1'000'000;
constexpr int kMaxNestedFormulas = 64;

int nestedFormulas = 0;

class NestingGuard {
public:
    NestingGuard() { ++nestedFormulas; }
    ~NestingGuard() { --nestedFormulas; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

}  // namespace

void Formula::SetData(Ref<DataObject> data) {
    BaseNode::SetData(data);
    UpgradeFixedLimits(data);
}

void Formula::UpgradeFixedLimits(Ref<DataObject> data) {
    if (auto min = data->Find<float>("minValue")) {
        minValue = Make<FormulaFloat>(*min);
        maxValue = Make<FormulaFloat>(data->GetOr("maxValue", 0.0f));
    }
}

std::string Formula::Describe() {
    return "Formula " + ToString(RealID()) + " \"" + name + "\"";
}

float Formula::Calculate(FormulaCall& call) {
    Run</*preview=*/false>(call);
    return call.result;
}

float Formula::CalculatePreview(FormulaCall& call) {
    Run</*preview=*/true>(call);
    return call.result;
}

template <bool preview>
void Formula::Run(FormulaCall& call) {
    if (nestedFormulas >= kMaxNestedFormulas) [[unlikely]] {
        ReportNesting();
        return;
    }
    NestingGuard guard;
    if (!call.user.IsNull() && !call.target.IsNull()) {
        ValueHelper::UseOperator(call.result, startValue->GetValue(call), formulaOperator);
        RunSteps<preview>(call);
    }
    ApplyLimits(call);
}

template <bool preview>
[[gnu::always_inline]] inline void Formula::RunSteps(FormulaCall& call) {
    using namespace Formulas::Steps;
    int budget = kMaxStepsPerCalculation;
    RunningResult result(call);
    for (int i = startIndex; static_cast<unsigned>(i) < static_cast<unsigned>(step.Count());) {
        if (--budget < 0) [[unlikely]] {
            ReportEndlessGraph();
            return;
        }
        // The list is read again for each step, since a step may change it; nothing is freed during a frame, so the
        // step outlives its turn even then. An empty step throws here, as it would when it is run.
        BaseFormulaStep& current = *step.Span()[static_cast<std::size_t>(i)];
        const FormulaLoopKind kind = current.LoopKind();
        // One dispatch over the kind. The kinds that the loop works itself neither change how they are enabled nor
        // where a disabled one goes, so each reads its own flag; every other kind asks its virtual functions.
        switch (kind) {
            case FormulaLoopKind::Other:
                if (!current.IsEnabled()) {
                    i = current.GetNext(0);
                } else if (preview) {
                    i = current.CalculatePreview(call);
                } else {
                    i = current.Calculate(call);
                }
                break;
            case FormulaLoopKind::Value:
                i = current.active ? ValueWork(static_cast<ValueStep&>(current), result) : current.next;
                break;
            case FormulaLoopKind::RandomValue:
                i = current.active ? RandomValueWork(static_cast<RandomValueStep&>(current), result) : current.next;
                break;
            case FormulaLoopKind::Minimum:
                i = current.active ? MinimumWork(static_cast<MinimumValueStep&>(current), result) : current.next;
                break;
            case FormulaLoopKind::Maximum:
                i = current.active ? MaximumWork(static_cast<MaximumValueStep&>(current), result) : current.next;
                break;
            case FormulaLoopKind::CheckValue:
                i = current.active ? CheckValueWork(static_cast<CheckFormulaValueStep&>(current), result)
                                   : current.next;
                break;
            case FormulaLoopKind::StatusValue:
                i = current.active ? StatusValueWork(static_cast<StatusValueStep&>(current), result, preview)
                                   : current.next;
                break;
            case FormulaLoopKind::Rounding:
                i = current.active ? RoundingWork(static_cast<RoundingStep&>(current), result) : current.next;
                break;
            case FormulaLoopKind::Limit:
                i = current.active ? LimitWork(static_cast<LimitValueStep&>(current), result) : current.next;
                break;
            case FormulaLoopKind::Absolute:
                i = current.active ? AbsoluteWork(result, current.next) : current.next;
                break;
            case FormulaLoopKind::Comment:
                i = current.next;
                break;
            default:
                // A step's kind is one of the above, found once from its class; the dispatch need not test its range.
                __builtin_unreachable();
        }
    }
}

void Formula::ReportNesting() {
    LogError(Describe() + " is nested more than " + ToString(kMaxNestedFormulas) +
             " deep; it refers to itself. It ends with the current value.");
}

void Formula::ReportEndlessGraph() {
    LogError(Describe() + " ran more than " + ToString(kMaxStepsPerCalculation) +
             " steps without leaving its graph. It ends with the current value.");
}

// The preview limits the result just as the calculation does: a preview that went past the maximum would promise a
// value that the calculation never gives.
inline void Formula::ApplyLimits(FormulaCall& call) {
    if (useMinValue) {
        const float min = minValue->GetValue(call);
        if (call.result < min) {
            call.result = min;
        }
    }
    if (useMaxValue) {
        const float max = maxValue->GetValue(call);
        if (call.result > max) {
            call.result = max;
        }
    }
}

std::string Formula::GetNodeName() {
    return "Formula Settings";
}

std::string Formula::GetNodeDetails() {
    return (useMinValue ? minValue->GetInfoText() : "X") + " - " + (useMaxValue ? maxValue->GetInfoText() : "X");
}

std::string Formula::GetNextName(int) {
    return "Start";
}

}  // namespace QarnFramework
