#pragma once

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/step_kit.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/variables/value_helper.h"

// The work of the common formula steps, which their `Calculate` and `CalculatePreview` share, and the list of those
// that the loop works in line; the formulas' sources and tests alone include this.
//
// Its functions are taken in line on purpose, so that the loop keeps the running result in a register from step to
// step. The figures that follow were measured on 2027-01-01, on the code of then; today's figure of the bench is in
// docs/performance.md. Without these and the formulas' other attributes a formula took a quarter more instructions
// (605 -> 758 a call, of which 628 with these alone kept): `valgrind --tool=callgrind build/clang/qarn-bench
// --benchmark_filter='^Formula$' --benchmark_min_time=0.2`, the count of `Formula::Calculate` by its calls. On the
// release build the formulas' other attributes counted for more than their instructions: without them a formula took
// 127 to 137 ns against 72 to 73 ns with them, `build/release/qarn-bench --benchmark_filter='^Formula$'
// --benchmark_repetitions=5`, medians, at a load of 7 to 11 on 15 cores.

namespace QarnFramework::Formulas::Steps {

/// A number read from a combatant, or none when it cannot be read.
using Reading = std::optional<float>;

[[gnu::always_inline]] inline void Combine(FormulaCall& call, FormulaOperator op, Reading number) {
    if (number) {
        ValueHelper::UseOperator(call.result, *number, op);
    }
}

/// The result of a calculation while its steps run. Every change is written to the call at once, so that whatever
/// reads the call meanwhile sees it; the work in line takes it from a copy beside the call, which stays in a register
/// from step to step rather than going through memory at each. Work out of line gets the call alone (`Call`) and may
/// change its result, so the copy is read again from the call after each such call (`Reread`); nothing else writes it.
/// A debug build throws where the copy is used while the call is still handed out.
class RunningResult {
public:
    explicit RunningResult(FormulaCall& call) : call(&call), number(call.result) {}

    /// The call, for work out of line; `Reread` follows before the copy is used again.
    FormulaCall& Call() {
        MarkHandedOut();
        return *call;
    }
    /// The call, for reading what it holds in line.
    const FormulaCall& Peek() const { return *call; }
    float Get() const {
        CheckRead();
        return number;
    }
    void Set(float changed) {
        CheckRead();
        number = changed;
        call->result = changed;
    }
    /// After work out of line that had the call.
    void Reread() {
        number = call->result;
#ifndef NDEBUG
        handedOut = false;
#endif
    }

private:
#ifndef NDEBUG
    void MarkHandedOut() {
        handedOut = true;
    }
    void CheckRead() const {
        if (handedOut) {
            throw Error("A formula step used its running result after work out of line without reading it again");
        }
    }
    bool handedOut = false;
#else
    void MarkHandedOut() {}
    void CheckRead() const {}
#endif

    FormulaCall* call;
    float number;
};

/// A value's number. One that is not fixed is worked out of line with the call, which may change its result.
[[gnu::always_inline]] inline float NumberOf(FormulaFloat& value, RunningResult& result) {
    if (value.type == FormulaFloatType::Value) [[likely]] {
        return value.value;
    }
    const float number = value.GetValue(result.Call());
    result.Reread();
    return number;
}

[[gnu::always_inline]] inline void Combine(RunningResult& result, FormulaOperator op, float number) {
    float combined = result.Get();
    ValueHelper::UseOperator(combined, number, op);
    result.Set(combined);
}

/// The call's own user or target where the origin names it directly, so that a step can read it in place; none where
/// the origin has to look its combatant up.
[[gnu::always_inline]] inline const Ref<Combatant>* OwnCombatant(const FormulaStatusOrigin& origin,
                                                                 const FormulaCall& call) {
    if (origin.groupLeader) {
        return nullptr;
    }
    switch (origin.origin) {
        case StatusOrigin::User:
            return &call.user;
        case StatusOrigin::Target:
            return &call.target;
        case StatusOrigin::Player:
        case StatusOrigin::Selected:
            break;
    }
    return nullptr;
}

[[gnu::always_inline]] inline Reading StatusReading(Combatant& combatant, int status, StatusValueOrigin origin,
                                                    bool preview) {
    // Reading a value changes neither the combatant's status nor its list of values.
    StatusValue& value = combatant.StatusValueAt(status);
    // The current value, the common reading, is tested for first.
    if (origin == StatusValueOrigin::Current) [[likely]] {
        return static_cast<float>(preview ? value.GetPreviewValue(/*display=*/false) : value.GetValue());
    }
    switch (origin) {
        case StatusValueOrigin::Base:
            return static_cast<float>(value.GetBaseValue());
        case StatusValueOrigin::Current:
            return static_cast<float>(preview ? value.GetPreviewValue(/*display=*/false) : value.GetValue());
        case StatusValueOrigin::Maximum:
            return static_cast<float>(preview ? value.GetPreviewMaxValue() : value.GetMaxValue());
    }
    return std::nullopt;
}

[[gnu::always_inline]] inline int Work(StatusValueStep& step, RunningResult& result, bool preview) {
    // The common case, a combatant's own value, reads without building lists; the call's user or target is read where
    // it stands, since a reading never replaces it. A user or target is never the selected data, whose readings are
    // looked up.
    const FormulaStatusOrigin& whose = *step.origin;
    if (!step.wholeGroup) {
        if (const Ref<Combatant>* own = OwnCombatant(whose, result.Peek())) {
            if (!own->IsNull()) {
                const float reading = StatusReading(**own, step.status, step.svOrigin, preview).value_or(0.0f);
                // A reading that is not at hand is worked out of line; the running number is read again after it
                // rather than kept across it.
                result.Reread();
                Combine(result, step.formulaOperator, reading);
            }
            return step.next;
        }
    }
    const int next = step.RunLookedUp(result.Call(), preview);
    result.Reread();
    return next;
}

[[gnu::always_inline]] inline int Work(ValueStep& step, RunningResult& result, bool /*preview*/) {
    Combine(result, step.formulaOperator, NumberOf(*step.value, result));
    return step.next;
}

/// A number drawn between a step's bounds. The result is read again after the draw, so that it need not be kept
/// across the draw's call.
template <class Step>
[[gnu::always_inline]] inline float DrawnBetween(Step& step, RunningResult& result) {
    const float a = NumberOf(*step.min, result);
    const float b = NumberOf(*step.max, result);
    const float drawn = StepKit::RandomBetween(a, b, step.asInt);
    result.Reread();
    return drawn;
}

[[gnu::always_inline]] inline int Work(RandomValueStep& step, RunningResult& result, bool /*preview*/) {
    Combine(result, step.formulaOperator, DrawnBetween(step, result));
    return step.next;
}

[[gnu::always_inline]] inline int Work(MinimumValueStep& step, RunningResult& result, bool /*preview*/) {
    const float a = NumberOf(*step.min, result);
    const float b = NumberOf(*step.max, result);
    Combine(result, step.formulaOperator, std::min(a, b));
    return step.next;
}

[[gnu::always_inline]] inline int Work(MaximumValueStep& step, RunningResult& result, bool /*preview*/) {
    const float a = NumberOf(*step.min, result);
    const float b = NumberOf(*step.max, result);
    Combine(result, step.formulaOperator, std::max(a, b));
    return step.next;
}

[[gnu::always_inline]] inline int Work(CheckFormulaValueStep& step, RunningResult& result, bool /*preview*/) {
    // As the check's own test, its comparison is read after its operands, whose work may change it. They are taken
    // before the value, which neither can change, so that the value need not be kept across an operand's work out of
    // line.
    FormulaValueCheck& check = *step.check;
    const float first = NumberOf(*check.value, result);
    const float second = check.value2.IsNull() ? 0.0f : NumberOf(*check.value2, result);
    return ValueHelper::CheckValue(result.Get(), first, second, check.type) ? step.next : step.nextFail;
}

[[gnu::always_inline]] inline int Work(RoundingStep& step, RunningResult& result, bool /*preview*/) {
    result.Set(StepKit::Round(result.Get(), step.rounding, step.doSum));
    return step.next;
}

[[gnu::always_inline]] inline int Work(LimitValueStep& step, RunningResult& result, bool /*preview*/) {
    if (step.useMin) {
        const float min = NumberOf(*step.minValue, result);
        result.Set(std::max(result.Get(), min));
    }
    if (step.useMax) {
        const float max = NumberOf(*step.maxValue, result);
        result.Set(std::min(result.Get(), max));
    }
    return step.next;
}

[[gnu::always_inline]] inline int Work(AbsoluteValueStep& step, RunningResult& result, bool /*preview*/) {
    result.Set(std::abs(result.Get()));
    return step.next;
}

inline int Work(CommentStep& step, RunningResult& /*result*/, bool /*preview*/) {
    return step.next;
}

/// A list of step classes.
template <class... Steps>
struct StepList {
    static constexpr std::size_t size = sizeof...(Steps);
};

/// The classes that a formula's loop works in line, each through its `Work` above, which its own `Calculate` calls
/// too. A class joins the loop with its `Work` and its entry here; a step of a class not listed, or of a class derived
/// from a listed one, runs through its virtual `Calculate`.
using LoopSteps = StepList<ValueStep, RandomValueStep, MinimumValueStep, MaximumValueStep, CheckFormulaValueStep,
                           StatusValueStep, RoundingStep, LimitValueStep, AbsoluteValueStep, CommentStep>;

/// A class's loop kind: its place in the list, counted from 1; 0 for a class not in it.
template <class Step, class... Steps>
constexpr std::uint8_t KindIn(StepList<Steps...>) {
    const bool listed[] = {std::is_same_v<Step, Steps>...};
    for (std::size_t place = 0; place < sizeof...(Steps); ++place) {
        if (listed[place]) {
            return static_cast<std::uint8_t>(place + 1);
        }
    }
    return 0;
}

/// The loop kind of a class known at run time. Only the class itself is found: a class derived from a listed one may
/// do its work differently.
template <class... Steps>
std::uint8_t KindIn(StepList<Steps...> steps, const ClassInfo& type) {
    const std::pair<const ClassInfo*, std::uint8_t> kinds[] = {{&Steps::classInfo, KindIn<Steps>(steps)}...};
    for (const auto& [listed, kind] : kinds) {
        if (listed == &type) {
            return kind;
        }
    }
    return 0;
}

/// A class with a `Work` of its own, not only that of a class it derives from.
template <class Step>
concept HasOwnWork = requires {
    static_cast<int (*)(Step&, RunningResult&, bool)>(&Work);
};

template <class Step, class... Steps>
constexpr int TimesIn(StepList<Steps...>) {
    return (0 + ... + (std::is_same_v<Step, Steps> ? 1 : 0));
}

template <class... Steps>
constexpr bool EachOnceWithItsOwnWork(StepList<Steps...> steps) {
    return (... && (TimesIn<Steps>(steps) == 1 && HasOwnWork<Steps>));
}

static_assert(EachOnceWithItsOwnWork(LoopSteps{}), "each class of LoopSteps is listed once and has its own Work");
static_assert(LoopSteps::size < 256, "a step keeps its loop kind in a byte");

}  // namespace QarnFramework::Formulas::Steps
