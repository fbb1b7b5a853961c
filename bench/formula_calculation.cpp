/*
 * Times one damage rule in two forms, as a formula of linked steps and as a plain C++ function, so
 * that the difference shows what the formula machinery costs. Both benchmarks build the same scene
 * before their loop, from a small project made in memory, and calculate with its user and target
 * in each iteration. The two forms must be changed together, or their times no longer compare the
 * same work.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/value_steps.h"

namespace Benchmarks {

using namespace QarnFramework;
using namespace QarnFramework::Formulas::Steps;

// These indices follow the order of the names in `StatusProject` and of its `startValue` list;
// reordering one without the others would make the rule read the wrong status.
constexpr int kAttack = 0;
constexpr int kStrength = 1;
constexpr int kDefence = 2;

/// A project of three status values and one kind of combatant that has 120 attack, 15 strength and 40 defence.
Ref<QarnProjectAsset> StatusProject() {
    auto values = Make<DataObject>();
    List<Ref<DataObject>> settings;
    for (const char* name : {"Attack", "Strength", "Defence"}) {
        auto setting = Make<StatusValueSetting>(name);
        setting->maxValue = 9999;
        settings.Add(setting->GetData());
    }
    values->Set("data", settings);
    auto kind = Make<DataObject>();
    kind->Set("noStatusDevelopment", true);
    kind->Set("startValue", List<int>{120, 15, 40});
    auto combatants = Make<DataObject>();
    combatants->Set("data", List<Ref<DataObject>>{kind});

    auto project = Make<QarnProjectAsset>();
    project->AddData("statusValues", values->GetDataFile("statusValues"));
    project->AddData("combatants", combatants->GetDataFile("combatants"));
    return project;
}

// Needs `Qarn` to be initialized with `StatusProject`, since it takes the entry at index 0 of the
// registered combatants. User and target come from that same entry, each in a group object of its
// own.
Ref<Combatant> Spawn() {
    auto combatant = Make<Combatant>();
    combatant->BaseInit(Qarn::Combatants()->Get(0), 0, Make<Group>(0), /*showNotification=*/false,
                        /*showConsole=*/false, /*loadGame=*/true);
    combatant->Status()->Init(1);
    combatant->Status()->ResetStatus(/*checkDeath=*/false);
    return combatant;
}

// `op` says how the status joins the running value, and `next` is the index of the following step
// in the formula's list.
Ref<StatusValueStep> Read(FormulaOperator op, StatusOrigin whose, int status, int next) {
    auto step = Make<StatusValueStep>();
    step->formulaOperator = op;
    step->origin->origin = whose;
    step->status = status;
    step->next = next;
    return step;
}

/// (attack + strength - target defence) times a random factor, limited, rounded and halved past a cap.
Ref<Formula> DamageFormula() {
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
    auto halve = Make<ValueStep>();
    halve->formulaOperator = FormulaOperator::Multiply;
    halve->value = Make<FormulaFloat>(0.5f);

    auto formula = Make<Formula>("Damage");
    // The list positions are the targets of the `next` values: reads at 0 to 2, random at 3, limit
    // at 4, rounding at 5, cap at 6 and halving at 7. Inserting a step means renumbering the links
    // behind it. With the project's values the reads give 120, 135 and then 95.
    formula->step = {Read(FormulaOperator::Set, StatusOrigin::User, kAttack, 1),
                     Read(FormulaOperator::Add, StatusOrigin::User, kStrength, 2),
                     Read(FormulaOperator::Sub, StatusOrigin::Target, kDefence, 3),
                     random,
                     limit,
                     rounding,
                     cap,
                     halve};
    formula->startIndex = 0;
    return formula;
}

/// The game that both forms of the damage rule run in: the project above, and a user and a target.
struct DamageScene {
    // Declared first, so it is destroyed last: the combatants are released and `Qarn` is reset
    // while the runtime still exists.
    Engine::Runtime runtime;
    Ref<Combatant> user;
    Ref<Combatant> target;

    DamageScene() {
        Qarn::Reset();
        Qarn::Initialize(StatusProject());
        Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        user = Spawn();
        target = Spawn();
    }
    // The destructor resets global state, so the end of a copy would pull that state from under
    // the scene still in use.
    DamageScene(const DamageScene&) = delete;
    DamageScene& operator=(const DamageScene&) = delete;
    ~DamageScene() { Qarn::Reset(); }
};

// From here on the plain name `Formula` means this function within the namespace and hides the
// framework's type, so `DamageFormula`, which needs the type, has to stand above it.
void Formula(benchmark::State& state) {
    DamageScene scene;
    auto formula = DamageFormula();
    float damage = 0;
    for (auto _ : state) {
        FormulaCall call(0, scene.user, scene.target);
        damage = formula->Calculate(call);
        benchmark::DoNotOptimize(damage);
    }
    // Shows the last iteration's result as a check on the rule: 95 times 0.9 to 1.1, rounded down,
    // lies between 85 and 104.
    state.counters["damage"] = damage;
}
BENCHMARK(Formula);

/// The same rule as `DamageFormula`, written in C++ over the same combatants: the mark of what the rule itself costs.
float PlainDamage(Combatant& user, Combatant& target) {
    const Ref<CombatantStatus> own = user.Status();
    const Ref<CombatantStatus> other = target.Status();
    float value = static_cast<float>(own->Get(kAttack)->GetValue() + own->Get(kStrength)->GetValue() -
                                     other->Get(kDefence)->GetValue());
    value *= Engine::Random::Range(0.9f, 1.1f);
    // A defence above attack plus strength makes the value negative, and it is raised to 1 here;
    // as this comes before the rounding, the floor cannot bring it to 0.
    value = std::clamp(value, 1.0f, 9999.0f);
    value = std::floor(value);
    // Exactly 5000 stays whole, while 5001 becomes 2500.5, since nothing rounds after the halving.
    // The scene's values stay far below this cap.
    if (value > 5000.0f) {
        value *= 0.5f;
    }
    return value;
}

void PlainRule(benchmark::State& state) {
    DamageScene scene;
    float damage = 0;
    for (auto _ : state) {
        damage = PlainDamage(*scene.user, *scene.target);
        benchmark::DoNotOptimize(damage);
    }
    state.counters["damage"] = damage;
}
BENCHMARK(PlainRule);

}  // namespace Benchmarks
