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

// The work of the steps that a formula's calculation runs in its own loop. The steps' own `Calculate` does the same
// work through these, so that both are one rule; the sources of the formulas alone include this. They are always
// inlined: a formula runs them many times a frame, and a reading's optional result would otherwise be written to
// memory in two widths and read back in one, which stalls.

namespace QarnFramework::Formulas::Steps {

/// A number read from a combatant, or none when it cannot be read.
using Reading = std::optional<float>;

[[gnu::always_inline]] inline void Combine(FormulaCall& call, FormulaOperator op, Reading number) {
    if (number) {
        ValueHelper::UseOperator(call.result, *number, op);
    }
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
        default:
            return nullptr;
    }
}

[[gnu::always_inline]] inline Reading StatusReading(Combatant& combatant, int status, StatusValueOrigin origin,
                                                    bool preview) {
    // Reading a value changes neither the combatant's status nor its list of values.
    const Ref<StatusValue>& value = combatant.Status()->Get(status);
    switch (origin) {
        case StatusValueOrigin::Base:
            return static_cast<float>(value->GetBaseValue());
        case StatusValueOrigin::Current:
            return static_cast<float>(preview ? value->GetPreviewValue(/*display=*/false) : value->GetValue());
        case StatusValueOrigin::Maximum:
            return static_cast<float>(preview ? value->GetPreviewMaxValue() : value->GetMaxValue());
    }
    return std::nullopt;
}

[[gnu::always_inline]] inline int StatusValueWork(StatusValueStep& step, FormulaCall& call, bool preview) {
    // The common case, a combatant's own value, reads without building lists; the call's user or target is read where
    // it stands, since a reading never replaces it.
    const FormulaStatusOrigin& whose = *step.origin;
    if (!step.wholeGroup && !(whose.origin == StatusOrigin::Selected && step.fromAllSelectedData)) {
        if (const Ref<Combatant>* own = OwnCombatant(whose, call)) {
            if (!own->IsNull()) {
                Combine(call, step.formulaOperator,
                        StatusReading(**own, step.status, step.svOrigin, preview).value_or(0.0f));
            }
            return step.next;
        }
    }
    return step.RunLookedUp(call, preview);
}

[[gnu::always_inline]] inline int ValueWork(ValueStep& step, FormulaCall& call) {
    ValueHelper::UseOperator(call.result, step.value->GetValue(call), step.formulaOperator);
    return step.next;
}

[[gnu::always_inline]] inline int RandomValueWork(RandomValueStep& step, FormulaCall& call) {
    const float a = step.min->GetValue(call);
    const float b = step.max->GetValue(call);
    ValueHelper::UseOperator(call.result, StepKit::RandomBetween(a, b, step.asInt), step.formulaOperator);
    return step.next;
}

[[gnu::always_inline]] inline int MinimumWork(MinimumValueStep& step, FormulaCall& call) {
    const float a = step.min->GetValue(call);
    const float b = step.max->GetValue(call);
    ValueHelper::UseOperator(call.result, std::min(a, b), step.formulaOperator);
    return step.next;
}

[[gnu::always_inline]] inline int MaximumWork(MaximumValueStep& step, FormulaCall& call) {
    const float a = step.min->GetValue(call);
    const float b = step.max->GetValue(call);
    ValueHelper::UseOperator(call.result, std::max(a, b), step.formulaOperator);
    return step.next;
}

[[gnu::always_inline]] inline int CheckValueWork(CheckFormulaValueStep& step, FormulaCall& call) {
    return step.check->Check(call.result, call) ? step.next : step.nextFail;
}

[[gnu::always_inline]] inline int RoundingWork(RoundingStep& step, FormulaCall& call) {
    call.result = StepKit::Round(call.result, step.rounding, step.doSum);
    return step.next;
}

[[gnu::always_inline]] inline int LimitWork(LimitValueStep& step, FormulaCall& call) {
    if (step.useMin) {
        call.result = std::max(call.result, step.minValue->GetValue(call));
    }
    if (step.useMax) {
        call.result = std::min(call.result, step.maxValue->GetValue(call));
    }
    return step.next;
}

[[gnu::always_inline]] inline int AbsoluteWork(FormulaCall& call, int next) {
    call.result = std::abs(call.result);
    return next;
}

}  // namespace QarnFramework::Formulas::Steps
