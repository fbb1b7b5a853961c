#include <benchmark/benchmark.h>

#include "framework/combatants/core/combatant.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/variables/variable_handler.h"

namespace Benchmarks {

using namespace QarnFramework;
using namespace QarnFramework::Formulas::Steps;

/// A number that the user or the target holds.
Ref<FormulaFloat> Held(StatusOrigin whose, const std::string& name) {
    auto value = Make<FormulaFloat>();
    value->type = FormulaFloatType::GameVariable;
    value->name = name;
    value->variableOrigin->variableOrigin = VariableOrigin::Object;
    value->variableOrigin->origin = Make<FormulaStatusOrigin>();
    value->variableOrigin->origin->origin = whose;
    return value;
}

Ref<ValueStep> Combine(FormulaOperator op, Ref<FormulaFloat> value, int next) {
    auto step = Make<ValueStep>();
    step->formulaOperator = op;
    step->value = value;
    step->next = next;
    return step;
}

/// Attack less defence, scaled by strength and a random factor, limited, rounded and halved past a cap.
Ref<Formula> DamageFormula() {
    auto formula = Make<Formula>("Damage");
    auto random = Make<RandomValueStep>();
    random->formulaOperator = FormulaOperator::Multiply;
    random->min = Make<FormulaFloat>(0.9f);
    random->max = Make<FormulaFloat>(1.1f);
    random->next = 4;
    auto limit = Make<LimitValueStep>();
    limit->useMin = true;
    limit->minValue = Make<FormulaFloat>(1.0f);
    limit->useMax = true;
    limit->maxValue = Make<FormulaFloat>(9999.0f);
    limit->next = 5;
    auto rounding = Make<RoundingStep>();
    rounding->rounding = Rounding::Floor;
    rounding->next = 6;
    auto cap = Make<CheckFormulaValueStep>();
    cap->check = Make<FormulaValueCheck>(5000.0f);
    cap->check->type = ValueCheckType::IsGreater;
    cap->next = 7;
    formula->step = {Combine(FormulaOperator::Set, Held(StatusOrigin::User, "attack"), 1),
                     Combine(FormulaOperator::Sub, Held(StatusOrigin::Target, "defence"), 2),
                     Combine(FormulaOperator::Multiply, Held(StatusOrigin::User, "strength"), 3),
                     random,
                     limit,
                     rounding,
                     cap,
                     Combine(FormulaOperator::Multiply, Make<FormulaFloat>(0.5f), -1)};
    formula->startIndex = 0;
    return formula;
}

void Formula(benchmark::State& state) {
    auto user = Make<Combatant>();
    auto target = Make<Combatant>();
    user->Variables()->Set("attack", 120.0f);
    user->Variables()->Set("strength", 1.5f);
    target->Variables()->Set("defence", 40.0f);
    auto formula = DamageFormula();
    for (auto _ : state) {
        FormulaCall call(0, user, target);
        benchmark::DoNotOptimize(formula->Calculate(call));
    }
}
BENCHMARK(Formula);

}  // namespace Benchmarks
