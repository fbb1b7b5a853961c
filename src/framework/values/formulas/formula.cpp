#include "framework/values/formulas/formula.h"

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/values/formulas/base_formula_step.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/step_work.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(Formula, BaseNode) {
    QARN_STORED(name);
    QARN_STORED_WITH(typeID, Id(QarnDataType::FormulaType));
    QARN_STORED(useMinValue, minValue, useMaxValue, maxValue, startValue, formulaOperator, startIndex, step);
    QARN_MEANS(name, "The formula's name, shown where messages and descriptions of values name the formula.");
    QARN_MEANS(typeID, "The formula type it is filed under; nothing in play reads it.");
    QARN_MEANS(useMinValue, "The result is raised to `minValue` when lower, in a preview as well.");
    QARN_MEANS(minValue, "With `useMinValue`, the lowest result the formula gives.");
    QARN_MEANS(useMaxValue, "The result is lowered to `maxValue` when higher, in a preview as well.");
    QARN_MEANS(maxValue, "With `useMaxValue`, the highest result the formula gives.");
    QARN_MEANS(startValue,
               "Joins the value the formula is called with, as `formulaOperator` says, before the first step; without "
               "both a user and a target the steps do not run and only the limits apply.");
    QARN_MEANS(formulaOperator, "How `startValue` joins the value the formula is called with; Set replaces it.");
    QARN_MEANS(startIndex, "The index in `step` of the step the formula starts with; -1 runs no step.");
    QARN_MEANS(step, "The formula's steps; each names the next by its index in this list.");
}

QARN_CLASS(FormulaType, BaseIndexData) {
    QARN_STORED(name);
    QARN_MEANS(name, "The type's name; formulas are filed under it.");
}

namespace {

// A graph that never leaves its step array, or a formula that reaches itself through its values, would otherwise hang
// or overflow the stack: each is bounded by a setting, `formulaSteps` and `formulaDepth`.

// The formulas that run one inside another, and the most that may, read as the outermost starts; and the steps that
// their graphs may still take, together, so that a graph whose steps read another endless one ends too.
int nesting = 0;
int deepest = 0;
int stepsLeft = 0;

/// Takes a level for a calculation, and gives it back.
class NestingGuard {
public:
    NestingGuard() { ++nesting; }
    ~NestingGuard() { --nesting; }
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

// A frame of its own for each of `Calculate` and `CalculatePreview`, around the one loop of `RunSteps`: called from two
// places, the loop stays a function apart. Taken into the frame of its one caller, it kept the running number in memory
// rather than in a register from step to step, and a formula took 41 to 42 ns against 33 ns apart when this was
// measured on 2027-01-01, on the code of then: `build/release/qarn-bench --benchmark_filter='^Formula$'
// --benchmark_repetitions=5`, medians, alternated three times. Today's figure of the bench is in docs/performance.md.
template <bool preview>
float Formula::Run(FormulaCall& call) {
    if (nesting == 0) {
        deepest = Engine::DepthInForce(Engine::Depth::Formula);
        stepsLeft = Engine::Limits().formulaSteps;
    } else if (nesting >= deepest) {
        ReportNesting(deepest);
        return call.result;
    }
    NestingGuard guard;
    if (!call.user.IsNull() && !call.target.IsNull()) {
        ValueHelper::UseOperator(call.result, startValue->GetValue(call), formulaOperator);
        RunSteps(call, preview);
    }
    if (useMinValue || useMaxValue) {
        ApplyLimits(call);
    }
    return call.result;
}

float Formula::Calculate(FormulaCall& call) {
    return Run</*preview=*/false>(call);
}

float Formula::CalculatePreview(FormulaCall& call) {
    return Run</*preview=*/true>(call);
}

namespace {

/// Works a step of a class in the list through its `Work` and gives its exit in `next`; false for a step of any other
/// class, which is left as it was.
template <class... Steps>
bool WorkInLine(Formulas::Steps::StepList<Steps...> /*steps*/, Formulas::Steps::BaseFormulaStep& current,
                Formulas::Steps::RunningResult& result, bool preview, int& next) {
    const std::uint8_t kind = current.LoopKind();
    const auto workAs = [&]<class Step>(std::type_identity<Step>) {
        constexpr std::uint8_t kindOfStep = Formulas::Steps::KindIn<Step>(Formulas::Steps::StepList<Steps...>{});
        if (kind != kindOfStep) {
            return false;
        }
        next = Work(static_cast<Step&>(current), result, preview);
        return true;
    };
    return (workAs(std::type_identity<Steps>{}) || ...);
}

/// Works an enabled step and returns its exit: the classes of `LoopSteps` here, every other through its class.
int RunStep(Formulas::Steps::BaseFormulaStep& current, Formulas::Steps::RunningResult& result, bool preview) {
    int next = -1;
    if (WorkInLine(Formulas::Steps::LoopSteps{}, current, result, preview, next)) {
        return next;
    }
    FormulaCall& call = result.Call();
    next = preview ? current.CalculatePreview(call) : current.Calculate(call);
    // Work out of line had the call alone.
    result.Reread();
    return next;
}

}  // namespace

// Steps go on at the exit that each gives, until one leads out of the list. A step may change the list, so it is read
// anew for each; nothing is freed during a frame, so a step outlives its turn even then. An empty step throws here, as
// it would when it is run.
void Formula::RunSteps(FormulaCall& call, bool preview) {
    Formulas::Steps::RunningResult result(call);
    int at = startIndex;
    while (step.HasIndex(at)) {
        if (--stepsLeft < 0) {
            ReportEndlessGraph();
            return;
        }
        Formulas::Steps::BaseFormulaStep& current = *step[at];
        if (current.IsEnabled()) {
            at = RunStep(current, result, preview);
        } else {
            at = current.GetNext(0);
            // Read again after every call out of line, so that the running number need not be kept across one and
            // stays in a register from step to step.
            result.Reread();
        }
    }
}

void Formula::ReportNesting(int depth) {
    LogError(Describe() + " is nested more than " + ToString(depth) +
             " deep (formulaDepth); it refers to itself. It ends with the current value.");
}

void Formula::ReportEndlessGraph() {
    LogError(Describe() + " ran more than " + ToString(Engine::Limits().formulaSteps) +
             " steps without leaving its graph (formulaSteps). It ends with the current value.");
}

// The preview limits the result just as the calculation does: a preview that went past the maximum would promise a
// value that the calculation never gives.
void Formula::ApplyLimits(FormulaCall& call) {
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
