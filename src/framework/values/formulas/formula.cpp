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

// Taken in line by both of the entries below, so that a call reaches it without a jump of its own.
template <bool preview>
[[gnu::always_inline]] inline float Formula::Run(FormulaCall& call) {
    if (nestedFormulas >= kMaxNestedFormulas) [[unlikely]] {
        ReportNesting();
        return call.result;
    }
    NestingGuard guard;
    if (!call.user.IsNull() && !call.target.IsNull()) {
        const float start = startValue->GetValue(call);
        // Most formulas add their start value, as they do by default.
        if (formulaOperator == FormulaOperator::Add) [[likely]] {
            call.result += start;
        } else {
            ValueHelper::UseOperator(call.result, start, formulaOperator);
        }
        RunSteps<preview>(call);
    }
    ApplyLimits(call);
    return call.result;
}

float Formula::Calculate(FormulaCall& call) {
    return Run</*preview=*/false>(call);
}

float Formula::CalculatePreview(FormulaCall& call) {
    return Run</*preview=*/true>(call);
}

}  // namespace QarnFramework

namespace QarnFramework::Formulas::Steps {

/// Besides its kind's own form, a value, a draw or a reading of the current value of the call's own user or target
/// that combines its number by one of the four common operators has a form for that operator, and a reading one for
/// whose value it reads: the loop then has both in its code, where the kind's own form tests them anew at each run.
/// A step is given its form where it runs in its kind's form. Each run in a form checks the fields that the form
/// stands for, and a step whose fields no longer fit runs in its kind's form, which gives it its form anew; so a
/// changed step runs as it now stands.
class LoopForms {
public:
    enum class Work : std::uint8_t { Value, Draw, ReadUser, ReadTarget };

    /// Past every kind, whose own forms are their numbers.
    static constexpr std::uint8_t kFirst = 16;
    static constexpr FormulaOperator kOperators[] = {FormulaOperator::Set, FormulaOperator::Add, FormulaOperator::Sub,
                                                     FormulaOperator::Multiply};

    static constexpr std::uint8_t Code(Work work, int op) {
        return static_cast<std::uint8_t>(kFirst + 4 * static_cast<int>(work) + op);
    }

    // A step runs in its kind's form out of the loop's way: kept in line, the kind's tests are merged back into the
    // forms'.

    // Each works on the call itself; the loop reads the result again afterwards.

    [[gnu::noinline]] static int InKindForm(ValueStep& step, FormulaCall& call) {
        step.loopForm = FormOf(step, Work::Value);
        RunningResult result(call);
        return ValueWork(step, result);
    }

    [[gnu::noinline]] static int InKindForm(RandomValueStep& step, FormulaCall& call) {
        step.loopForm = FormOf(step, Work::Draw);
        RunningResult result(call);
        return RandomValueWork(step, result);
    }

    [[gnu::noinline]] static int InKindForm(StatusValueStep& step, FormulaCall& call, bool preview) {
        step.loopForm = FormOf(step);
        RunningResult result(call);
        return StatusValueWork(step, result, preview);
    }

    template <class Step, class... Preview>
    [[gnu::always_inline]] static int InKindForm(Step& step, RunningResult& result, Preview... preview) {
        const int next = InKindForm(step, result.Call(), preview...);
        result.Reread();
        return next;
    }

    /// A step of the kind `kind` in its kind's own form.
    template <FormulaLoopKind kind, bool preview>
    [[gnu::always_inline]] static int InKind(BaseFormulaStep& current, RunningResult& result) {
        if (!current.active) {
            return current.next;
        }
        if constexpr (kind == FormulaLoopKind::Value) {
            return InKindForm(static_cast<ValueStep&>(current), result);
        } else if constexpr (kind == FormulaLoopKind::RandomValue) {
            return InKindForm(static_cast<RandomValueStep&>(current), result);
        } else if constexpr (kind == FormulaLoopKind::Minimum) {
            return MinimumWork(static_cast<MinimumValueStep&>(current), result);
        } else if constexpr (kind == FormulaLoopKind::Maximum) {
            return MaximumWork(static_cast<MaximumValueStep&>(current), result);
        } else if constexpr (kind == FormulaLoopKind::CheckValue) {
            return CheckValueWork(static_cast<CheckFormulaValueStep&>(current), result);
        } else if constexpr (kind == FormulaLoopKind::StatusValue) {
            return InKindForm(static_cast<StatusValueStep&>(current), result, preview);
        } else if constexpr (kind == FormulaLoopKind::Rounding) {
            return RoundingWork(static_cast<RoundingStep&>(current), result);
        } else if constexpr (kind == FormulaLoopKind::Limit) {
            return LimitWork(static_cast<LimitValueStep&>(current), result);
        } else {
            static_assert(kind == FormulaLoopKind::Absolute);
            return AbsoluteWork(result, current.next);
        }
    }

    /// A step in the form `form`, which only a step of the form's kind is given.
    template <std::uint8_t form, bool preview>
    [[gnu::always_inline]] static int InForm(BaseFormulaStep& current, RunningResult& result) {
        constexpr Work work = static_cast<Work>((form - kFirst) / 4);
        constexpr FormulaOperator op = kOperators[(form - kFirst) % 4];
        if (!current.active) {
            return current.next;
        }
        if constexpr (work == Work::Value) {
            auto& step = static_cast<ValueStep&>(current);
            if (step.formulaOperator != op) [[unlikely]] {
                return InKindForm(step, result);
            }
            Combine(result, op, NumberOf(*step.value, result));
            return step.next;
        } else if constexpr (work == Work::Draw) {
            auto& step = static_cast<RandomValueStep&>(current);
            if (step.formulaOperator != op) [[unlikely]] {
                return InKindForm(step, result);
            }
            Combine(result, op, DrawnBetween(step, result));
            return step.next;
        } else {
            auto& step = static_cast<StatusValueStep&>(current);
            constexpr StatusOrigin whose = work == Work::ReadUser ? StatusOrigin::User : StatusOrigin::Target;
            if (step.formulaOperator != op || !ReadsOwnCurrent(step, whose)) [[unlikely]] {
                return InKindForm(step, result, preview);
            }
            // As the kind's form reads it: the call's own combatant where it stands, and nothing without one.
            const Ref<Combatant>& own = whose == StatusOrigin::User ? result.Call().user : result.Call().target;
            if (!own.IsNull()) {
                Combine(result, op,
                        StatusReading(*own, step.status, StatusValueOrigin::Current, preview).value_or(0.0f));
            }
            return step.next;
        }
    }

private:
    static int OperatorIndex(FormulaOperator op) {
        for (int i = 0; i < 4; ++i) {
            if (kOperators[i] == op) {
                return i;
            }
        }
        return -1;
    }

    template <class Step>
    static std::uint8_t FormOf(const Step& step, Work work) {
        const int op = OperatorIndex(step.formulaOperator);
        return op < 0 ? static_cast<std::uint8_t>(step.LoopKind()) : Code(work, op);
    }

    /// Whether a reading is of the current value of the call's user or target, named directly. A reading without
    /// its origin throws here as its kind's form does.
    [[gnu::always_inline]] static bool ReadsOwnCurrent(const StatusValueStep& step, StatusOrigin whose) {
        return !step.wholeGroup && step.svOrigin == StatusValueOrigin::Current && !step.origin->groupLeader &&
               step.origin->origin == whose;
    }

    static std::uint8_t FormOf(const StatusValueStep& step) {
        const int op = OperatorIndex(step.formulaOperator);
        if (op >= 0 && !step.origin.IsNull()) {
            if (ReadsOwnCurrent(step, StatusOrigin::User)) {
                return Code(Work::ReadUser, op);
            }
            if (ReadsOwnCurrent(step, StatusOrigin::Target)) {
                return Code(Work::ReadTarget, op);
            }
        }
        return static_cast<std::uint8_t>(FormulaLoopKind::StatusValue);
    }
};

}  // namespace QarnFramework::Formulas::Steps

namespace QarnFramework {

namespace {

/// The index of the step to go on with after the one at `at`, which named `next`. Steps mostly follow one another in
/// the list; where they do, the index is counted on from `at` instead of taken from the step just run, so that finding
/// the next step need not wait for reading this one's exit. It is the same index either way.
[[gnu::always_inline]] inline int Following(int at, int next) {
    if (next == at + 1) [[likely]] {
        int counted = at;
        // Hidden from the compiler, which would otherwise use the exit it has just found equal.
        asm("" : "+r"(counted));
        return counted + 1;
    }
    return next;
}

}  // namespace

// The kinds that the loop works in line, in the order of their numbers, and the forms that it gives steps of them, in
// the order of theirs: a value, a draw, and a reading of the user's or the target's current value, each by one of the
// four common operators. Each list names each once; the loop's table and its places are made from them.
// clang-format off
#define QARN_LOOP_KINDS(KIND) \
    KIND(Value) KIND(RandomValue) KIND(Minimum) KIND(Maximum) KIND(CheckValue) KIND(StatusValue) KIND(Rounding) \
    KIND(Limit) KIND(Absolute)
#define QARN_LOOP_OPERATORS(FORM, work) FORM(work, 0) FORM(work, 1) FORM(work, 2) FORM(work, 3)
#define QARN_LOOP_FORMS(FORM) \
    QARN_LOOP_OPERATORS(FORM, Value) QARN_LOOP_OPERATORS(FORM, Draw) QARN_LOOP_OPERATORS(FORM, ReadUser) \
    QARN_LOOP_OPERATORS(FORM, ReadTarget)
// clang-format on

// The loop jumps from a table of its own places, which keeps a compiler from taking it in line; it is out of line by
// design, so that its registers serve the steps alone.
template <bool preview>
[[gnu::noinline]] void Formula::RunSteps(FormulaCall& call) {
    using namespace Formulas::Steps;
    using Work = LoopForms::Work;
    // Where each form's work begins, by the form's number: the jump needs neither a range test nor an offset added.
    static_assert(static_cast<int>(FormulaLoopKind::Comment) == 10 && LoopForms::kFirst == 16 &&
                  LoopForms::Code(Work::ReadTarget, 3) == 31);
#define QARN_KIND_PLACE(kind) &&kind##Kind,
#define QARN_FORM_PLACE(work, op) &&work##op,
    // clang-format off
    static const void* const kForms[] = {
        &&otherKind, QARN_LOOP_KINDS(QARN_KIND_PLACE) &&commentKind,
        // Numbers below the first of the forms that the loop gives.
        &&unused, &&unused, &&unused, &&unused, &&unused,
        QARN_LOOP_FORMS(QARN_FORM_PLACE)};
    // clang-format on
#undef QARN_KIND_PLACE
#undef QARN_FORM_PLACE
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
        const int at = i;
        // One jump on the step's form, straight from the table. The kinds that the loop works itself neither
        // change how they are enabled nor where a disabled one goes, so each reads its own flag; every other kind
        // asks its virtual functions.
        goto* kForms[current.LoopForm()];
    otherKind:
        if (!current.IsEnabled()) {
            i = current.GetNext(0);
        } else {
            i = preview ? current.CalculatePreview(call) : current.Calculate(call);
        }
        result.Reread();
        goto ran;
    commentKind:
        i = current.next;
        goto ran;
        // clang-format off
#define QARN_RUN_KIND(kind) \
    kind##Kind: \
        i = LoopForms::InKind<FormulaLoopKind::kind, preview>(current, result); \
        goto ran;
#define QARN_RUN_FORM(work, op) \
    work##op: \
        i = LoopForms::InForm<LoopForms::Code(Work::work, op), preview>(current, result); \
        goto ran;
        // clang-format on
        QARN_LOOP_KINDS(QARN_RUN_KIND)
        QARN_LOOP_FORMS(QARN_RUN_FORM)
#undef QARN_RUN_KIND
#undef QARN_RUN_FORM
    unused:
        // A step's form is its kind, found once from its class, or one of the above, which the loop gave it for
        // that kind.
        __builtin_unreachable();
    ran:
        i = Following(at, i);
    }
}

#undef QARN_LOOP_KINDS
#undef QARN_LOOP_OPERATORS
#undef QARN_LOOP_FORMS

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
