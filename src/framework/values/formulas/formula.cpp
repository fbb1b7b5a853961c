#include "framework/values/formulas/formula.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Counted down as formulas nest, so that a calculation takes its level and tests it in one.
int nestingLeft = kMaxNestedFormulas;

/// Gives back the level that a calculation took.
class NestingGuard {
public:
    NestingGuard() = default;
    ~NestingGuard() { ++nestingLeft; }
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
    if (--nestingLeft < 0) [[unlikely]] {
        nestingLeft = 0;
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
    // Both flags in one reading: most formulas use neither limit.
    static_assert(offsetof(Formula, useMaxValue) == offsetof(Formula, useMinValue) + 1);
    std::uint16_t limits;
    std::memcpy(&limits, &useMinValue, sizeof limits);
    if (limits != 0) [[unlikely]] {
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

}  // namespace QarnFramework

namespace QarnFramework::Formulas::Steps {

/// Besides its kind's own form, a value, a draw or a reading of the current value of the call's own user or target
/// that combines its number by one of the four common operators has a form for that operator, and a reading one for
/// whose value it reads: the loop then has both in its code, where the kind's own form tests them anew at each run.
/// A rounding by one of the modes without a sum, and a check by one of the six comparisons, have a form for that
/// mode or comparison. A step is given its form where it runs in its kind's form. Each run in a form checks the fields
/// that the form stands for, and a step whose fields no longer fit runs in its kind's form, which gives it its form
/// anew; so a changed step runs as it now stands.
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
    /// Past the operators' forms, the roundings' by mode and then the checks' by comparison.
    static constexpr std::uint8_t kFirstRounding = kFirst + 16;
    static constexpr std::uint8_t kFirstCheck = kFirstRounding + 4;
    static constexpr int kComparisons = 6;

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

    [[gnu::noinline]] static int InKindForm(RoundingStep& step, FormulaCall& call) {
        step.loopForm = FormOf(step);
        RunningResult result(call);
        return RoundingWork(step, result);
    }

    [[gnu::noinline]] static int InKindForm(CheckFormulaValueStep& step, FormulaCall& call) {
        step.loopForm = FormOf(step);
        RunningResult result(call);
        return CheckValueWork(step, result);
    }

    template <class Step, class... Preview>
    [[gnu::always_inline]] static int InKindForm(Step& step, RunningResult& result, Preview... preview) {
        const int next = InKindForm(step, result.Call(), preview...);
        result.Reread();
        return next;
    }

    /// Where the loop jumps for a step: its form, among the enabled steps' places where it is enabled, which stand
    /// past those of the disabled ones. Both are next to each other in the step, so the loop reads them in one.
    [[gnu::always_inline]] static std::size_t Place(const BaseFormulaStep& step) {
        return std::size_t{step.loopForm} | std::size_t{step.active} << 8;
    }
    static constexpr std::size_t kFirstEnabled = 256;

    /// A step's exit as the loop's index holds it: its bits as an unsigned number, so that a negative exit lies past
    /// every list, in a full register. Each way out of a form widens its own, which costs nothing where the exit is
    /// read from the step; widened where the ways meet, it would cost an instruction at every step.
    [[gnu::always_inline]] static std::uint64_t Exit(int next) {
        std::uint64_t wide = static_cast<std::uint32_t>(next);
        asm("" : "+r"(wide));
        return wide;
    }

    /// An enabled step of the kind `kind` in its kind's own form.
    template <FormulaLoopKind kind, bool preview>
    [[gnu::always_inline]] static std::uint64_t InKind(BaseFormulaStep& current, RunningResult& result) {
        if constexpr (kind == FormulaLoopKind::Value) {
            return Exit(InKindForm(static_cast<ValueStep&>(current), result));
        } else if constexpr (kind == FormulaLoopKind::RandomValue) {
            return Exit(InKindForm(static_cast<RandomValueStep&>(current), result));
        } else if constexpr (kind == FormulaLoopKind::Minimum) {
            return Exit(MinimumWork(static_cast<MinimumValueStep&>(current), result));
        } else if constexpr (kind == FormulaLoopKind::Maximum) {
            return Exit(MaximumWork(static_cast<MaximumValueStep&>(current), result));
        } else if constexpr (kind == FormulaLoopKind::CheckValue) {
            return Exit(InKindForm(static_cast<CheckFormulaValueStep&>(current), result));
        } else if constexpr (kind == FormulaLoopKind::StatusValue) {
            return Exit(InKindForm(static_cast<StatusValueStep&>(current), result, preview));
        } else if constexpr (kind == FormulaLoopKind::Rounding) {
            return Exit(InKindForm(static_cast<RoundingStep&>(current), result));
        } else if constexpr (kind == FormulaLoopKind::Limit) {
            return Exit(LimitWork(static_cast<LimitValueStep&>(current), result));
        } else {
            static_assert(kind == FormulaLoopKind::Absolute);
            return Exit(AbsoluteWork(result, current.next));
        }
    }

    /// An enabled step in the form `form`, which only a step of the form's kind is given.
    template <std::uint8_t form, bool preview>
    [[gnu::always_inline]] static std::uint64_t InForm(BaseFormulaStep& current, RunningResult& result) {
        constexpr Work work = static_cast<Work>((form - kFirst) / 4);
        constexpr FormulaOperator op = kOperators[(form - kFirst) % 4];
        if constexpr (work == Work::Value) {
            auto& step = static_cast<ValueStep&>(current);
            if (step.formulaOperator != op) [[unlikely]] {
                return Exit(InKindForm(step, result));
            }
            Combine(result, op, NumberOf(*step.value, result));
            return Exit(step.next);
        } else if constexpr (work == Work::Draw) {
            auto& step = static_cast<RandomValueStep&>(current);
            if (step.formulaOperator != op) [[unlikely]] {
                return Exit(InKindForm(step, result));
            }
            Combine(result, op, DrawnBetween(step, result));
            return Exit(step.next);
        } else {
            auto& step = static_cast<StatusValueStep&>(current);
            constexpr StatusOrigin whose = work == Work::ReadUser ? StatusOrigin::User : StatusOrigin::Target;
            if (step.formulaOperator != op || !ReadsOwnCurrent(step, whose)) [[unlikely]] {
                return Exit(InKindForm(step, result, preview));
            }
            // As the kind's form reads it: the call's own combatant where it stands, and nothing without one.
            const Ref<Combatant>& own = whose == StatusOrigin::User ? result.Call().user : result.Call().target;
            if (!own.IsNull()) {
                Combine(result, op,
                        StatusReading(*own, step.status, StatusValueOrigin::Current, preview).value_or(0.0f));
            }
            return Exit(step.next);
        }
    }

    /// An enabled rounding without a sum in the form for its mode, or an enabled check of fixed values in the form for
    /// its comparison.
    /// The mode that rounds nothing sums nothing either; a step without its check or its value throws here as its
    /// kind's form does.
    template <std::uint8_t form>
    [[gnu::always_inline]] static std::uint64_t InSettingForm(BaseFormulaStep& current, RunningResult& result) {
        if constexpr (form < kFirstCheck) {
            constexpr Rounding rounding = static_cast<Rounding>(form - kFirstRounding);
            auto& step = static_cast<RoundingStep&>(current);
            if (step.rounding != rounding || (rounding != Rounding::None && step.doSum)) [[unlikely]] {
                return Exit(InKindForm(step, result));
            }
            result.Set(ValueHelper::GetRounded(result.Get(), rounding));
            return Exit(step.next);
        } else {
            constexpr ValueCheckType comparison = static_cast<ValueCheckType>(form - kFirstCheck);
            auto& step = static_cast<CheckFormulaValueStep&>(current);
            FormulaValueCheck& check = *step.check;
            FormulaFloat& first = *check.value;
            FormulaFloat* second = check.value2.IsNull() ? nullptr : &*check.value2;
            // Only fixed operands leave the comparison as it was read: the work of any other may change it, and the
            // kind's form reads it after them.
            if (check.type != comparison || first.type != FormulaFloatType::Value ||
                (second && second->type != FormulaFloatType::Value)) [[unlikely]] {
                return Exit(InKindForm(step, result));
            }
            return Exit(ValueHelper::CheckValue(result.Get(), first.value, second ? second->value : 0.0f, comparison)
                            ? step.next
                            : step.nextFail);
        }
    }

private:
    static std::uint8_t FormOf(const RoundingStep& step) {
        const int mode = static_cast<int>(step.rounding);
        const bool fits = step.rounding == Rounding::None || (mode > 0 && mode < 4 && !step.doSum);
        return fits ? static_cast<std::uint8_t>(kFirstRounding + mode) : static_cast<std::uint8_t>(step.LoopKind());
    }

    static std::uint8_t FormOf(const CheckFormulaValueStep& step) {
        if (!step.check.IsNull()) {
            const int type = static_cast<int>(step.check->type);
            if (type >= 0 && type < kComparisons) {
                return static_cast<std::uint8_t>(kFirstCheck + type);
            }
        }
        return static_cast<std::uint8_t>(step.LoopKind());
    }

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

/// Moves `at` on to the step to go on with after the one there, which named `next`. Steps mostly follow one another
/// in the list; where they do, the index is counted on from `at` instead of taken from the step just run, so that
/// finding the next step need not wait for reading this one's exit. It is the same index either way.
[[gnu::always_inline]] inline void GoOn(std::uint64_t& at, std::uint64_t next) {
    ++at;
    // Each way hides the index from the compiler, which would otherwise take the exit it has just found equal, or
    // merge the two ways into one that waits for the exit. The marks differ, so that they are not merged either.
    if (next == at) [[likely]] {
        asm("# on" : "+r"(at));
    } else {
        at = next;
        asm("# elsewhere" : "+r"(at));
    }
}

/// The step at `at`, which lies within the list. A reference is two words, and its place is found as twice the index
/// in words, which one instruction gives; hidden, so that it is not folded back into a shift of its own.
[[gnu::always_inline]] inline const Ref<Formulas::Steps::BaseFormulaStep>& StepAt(
    const List<Ref<Formulas::Steps::BaseFormulaStep>>& steps, std::uint64_t at) {
    static_assert(sizeof(Ref<Formulas::Steps::BaseFormulaStep>) == 2 * sizeof(std::uint64_t));
    std::uint64_t words = at + at;
    asm("" : "+r"(words));
    return *reinterpret_cast<const Ref<Formulas::Steps::BaseFormulaStep>*>(
        reinterpret_cast<const std::uint64_t*>(steps.Span().data()) + words);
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
#define QARN_LOOP_ROUNDINGS(FORM) FORM(Rounding, 0) FORM(Rounding, 1) FORM(Rounding, 2) FORM(Rounding, 3)
#define QARN_LOOP_CHECKS(FORM) FORM(Check, 0) FORM(Check, 1) FORM(Check, 2) FORM(Check, 3) FORM(Check, 4) FORM(Check, 5)
// clang-format on

// The loop jumps from a table of its own places, which keeps a compiler from taking it in line; it is out of line by
// design, so that its registers serve the steps alone.
template <bool preview>
[[gnu::noinline]] void Formula::RunSteps(FormulaCall& call) {
    using namespace Formulas::Steps;
    using Work = LoopForms::Work;
    // Where each form's work begins, by the form's number: the jump needs neither a range test nor an offset added.
    static_assert(static_cast<int>(FormulaLoopKind::Comment) == 10 && LoopForms::kFirst == 16 &&
                  LoopForms::Code(Work::ReadTarget, 3) == 31 && LoopForms::kFirstRounding == 32 &&
                  LoopForms::kFirstCheck == 36 && LoopForms::kComparisons == 6);
#define QARN_KIND_PLACE(kind) &&kind##Kind,
#define QARN_FORM_PLACE(work, op) &&work##op,
#define QARN_DISABLED_KIND(kind) &&disabled,
#define QARN_DISABLED_FORM(work, op) &&disabled,
#define QARN_UNUSED_4 &&unused, &&unused, &&unused, &&unused,
#define QARN_UNUSED_16 QARN_UNUSED_4 QARN_UNUSED_4 QARN_UNUSED_4 QARN_UNUSED_4
    // clang-format off
    static const void* const kForms[] = {
        // A disabled step: the kinds that the loop works go on at its exit; the others ask the step.
        &&otherKind, QARN_LOOP_KINDS(QARN_DISABLED_KIND) &&commentKind,
        &&unused, &&unused, &&unused, &&unused, &&unused,
        QARN_LOOP_FORMS(QARN_DISABLED_FORM) QARN_LOOP_ROUNDINGS(QARN_DISABLED_FORM) QARN_LOOP_CHECKS(QARN_DISABLED_FORM)
        // Up to the enabled ones.
        QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16
        QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16 QARN_UNUSED_16
        &&unused, &&unused, &&unused, &&unused, &&unused, &&unused,
        // An enabled step.
        &&otherKind, QARN_LOOP_KINDS(QARN_KIND_PLACE) &&commentKind,
        // Numbers below the first of the forms that the loop gives.
        &&unused, &&unused, &&unused, &&unused, &&unused,
        QARN_LOOP_FORMS(QARN_FORM_PLACE) QARN_LOOP_ROUNDINGS(QARN_FORM_PLACE) QARN_LOOP_CHECKS(QARN_FORM_PLACE)};
    // clang-format on
    static_assert(std::size(kForms) == LoopForms::kFirstEnabled + LoopForms::kFirstCheck + LoopForms::kComparisons);
#undef QARN_KIND_PLACE
#undef QARN_FORM_PLACE
#undef QARN_DISABLED_KIND
#undef QARN_DISABLED_FORM
#undef QARN_UNUSED_4
#undef QARN_UNUSED_16
    int budget = kMaxStepsPerCalculation;
    RunningResult result(call);
    // The index of the step that runs, as `LoopForms::Exit` gives it, and the step. It never reaches 2^32, so that
    // its lower half alone is compared with the count.
    std::uint64_t at = static_cast<std::uint32_t>(startIndex);
    BaseFormulaStep* current = nullptr;
    const List<Ref<BaseFormulaStep>>* steps = &step;
    // Each form ends in its own copy of the way on to the next step, so that its jump predicts from its own place and
    // a step costs no jump back to a shared one. The list is read again for each step, since a step may change it;
    // nothing is freed during a frame, so the step outlives its turn even then. An empty step throws here, as it
    // would when it is run.
    // clang-format off
#define QARN_NEXT_STEP \
    /* Hidden anew at each step, so that the list's count and storage are reached from where it stands. */ \
    asm("" : "+r"(steps)); \
    if (static_cast<std::uint32_t>(at) >= static_cast<std::uint32_t>(steps->Count())) { \
        return; \
    } \
    if (--budget < 0) [[unlikely]] { \
        ReportEndlessGraph(); \
        return; \
    } \
    current = &*StepAt(*steps, at); \
    { \
        std::size_t form = LoopForms::Place(*current); \
        /* Marked apart in each copy, which keeps a compiler from merging the copies back into one. */ \
        asm("# %1" : "+r"(form) : "i"(__COUNTER__)); \
        goto* kForms[form]; \
    }
#define QARN_RAN(exit) \
    GoOn(at, exit); \
    result.Anew(); \
    QARN_NEXT_STEP
    // clang-format on
    QARN_NEXT_STEP
    // The kinds that the loop works itself neither change how they are enabled nor where a disabled one goes, so
    // each reads its own flag; every other kind asks its virtual functions.
otherKind:
    if (!current->IsEnabled()) {
        GoOn(at, LoopForms::Exit(current->GetNext(0)));
    } else {
        GoOn(at, LoopForms::Exit(preview ? current->CalculatePreview(call) : current->Calculate(call)));
    }
    result.Reread();
    result.Anew();
    QARN_NEXT_STEP
commentKind:
    QARN_RAN(LoopForms::Exit(current->next))
disabled:
    QARN_RAN(LoopForms::Exit(current->next))
    // clang-format off
#define QARN_RUN_KIND(kind) \
kind##Kind: \
    QARN_RAN((LoopForms::InKind<FormulaLoopKind::kind, preview>(*current, result)))
#define QARN_RUN_FORM(work, op) \
work##op: \
    QARN_RAN((LoopForms::InForm<LoopForms::Code(Work::work, op), preview>(*current, result)))
#define QARN_RUN_SETTING(work, n) \
work##n: \
    QARN_RAN((LoopForms::InSettingForm<LoopForms::kFirst##work + n>(*current, result)))
    // clang-format on
    QARN_LOOP_KINDS(QARN_RUN_KIND)
    QARN_LOOP_FORMS(QARN_RUN_FORM)
    QARN_LOOP_ROUNDINGS(QARN_RUN_SETTING)
    QARN_LOOP_CHECKS(QARN_RUN_SETTING)
#undef QARN_RUN_KIND
#undef QARN_RUN_FORM
#undef QARN_RUN_SETTING
#undef QARN_RAN
#undef QARN_NEXT_STEP
unused:
    // A step's form is its kind, found once from its class, or one of the above, which the loop gave it for that
    // kind.
    __builtin_unreachable();
}

#undef QARN_LOOP_KINDS
#undef QARN_LOOP_OPERATORS
#undef QARN_LOOP_FORMS
#undef QARN_LOOP_ROUNDINGS
#undef QARN_LOOP_CHECKS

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
[[gnu::always_inline]] inline void Formula::ApplyLimits(FormulaCall& call) {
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
