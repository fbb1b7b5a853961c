#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"

namespace Benchmarks {
namespace {

using namespace QarnFramework;

constexpr float kFrameTime = 1.0f / 60.0f;

/// Ten status values (health and its maximum first), a regeneration that heals every second and a long haste.
Ref<QarnProjectAsset> CombatantProject() {
    List<Ref<DataObject>> values;
    for (int id = 0; id < 10; ++id) {
        auto setting = Make<StatusValueSetting>("Value " + std::to_string(id));
        setting->maxValue = 9999;
        if (id == 1) {
            setting->type = StatusValueType::Consumable;
            setting->maxStatusID = 0;
        }
        values.Add(setting->GetData());
    }
    auto heal = Make<StatusConditionSetting>();
    heal->statusID = 1;
    heal->setter = ValueSetter::Value;
    heal->value = Make<FloatValue>(1.0f);
    heal->setOn = StatusConditionSetOn::Time;
    heal->setEvery = Make<FloatValue>(1.0f);
    heal->showText = heal->showConsole = false;
    auto regeneration = Make<StatusEffectSetting>("Regeneration");
    regeneration->condition = {heal};
    auto haste = Make<StatusEffectSetting>("Haste");
    haste->endAfter = EndAfterType::Time;
    haste->endAfterDuration = Make<FloatValue>(100000.0f);

    auto valueData = Make<DataObject>();
    valueData->Set("data", values);
    auto effectData = Make<DataObject>();
    effectData->Set("data", List<Ref<DataObject>>{regeneration->GetData(), haste->GetData()});
    auto kind = Make<DataObject>();
    kind->Set("noStatusDevelopment", true);
    kind->Set("startValue", List<int>{500, 250, 10, 10, 10, 10, 10, 10, 10, 10});
    auto combatants = Make<DataObject>();
    combatants->Set("data", List<Ref<DataObject>>{kind});

    auto project = Make<QarnProjectAsset>();
    project->AddData("statusValues", valueData->GetDataFile("statusValues"));
    project->AddData("statusEffects", effectData->GetDataFile("statusEffects"));
    project->AddData("combatants", combatants->GetDataFile("combatants"));
    return project;
}

Ref<Combatant> Spawn(int index, const List<int>& effects) {
    auto combatant = Make<Combatant>();
    combatant->BaseInit(Qarn::Combatants()->Get(0), 0, Make<Group>(0), /*showNotification=*/false,
                        /*showConsole=*/false, /*loadGame=*/true);
    auto status = combatant->Status();
    status->Init(1);
    status->ResetStatus(/*checkDeath=*/false);
    status->SetConsumableStartValues();
    for (int effect : effects) {
        status->Effects()->Add(effect, combatant, {}, /*force=*/false, /*isAuto=*/false, {}, {}, {});
    }
    const Vector3 position(static_cast<float>(index % 50) * 2, 0, static_cast<float>(index / 50) * 2);
    combatant->Object()->Spawn(position, /*setRotation=*/false, 0, /*setScale=*/false, Vector3(1, 1, 1));
    return combatant;
}

/// Kept out of line so that a profiler can count the measured frames apart from the set-up.
[[gnu::noinline]] void SteadyFrame(Engine::Runtime& runtime) {
    runtime.Step(kFrameTime);
}

/// Frames with that many spawned combatants, each with the given effects: their models' components, and the
/// framework's tick of every combatant in play.
void MeasureFrames(benchmark::State& state, const List<int>& effects) {
    Engine::Runtime runtime;
    Qarn::Reset();
    Qarn::Initialize(CombatantProject());
    Qarn::Game()->SetRunning(true);
    Qarn::Combatants()->Get(0)->model->model->Set(WorldObject::CreateModel("Body"));
    List<Ref<Combatant>> combatants;
    for (int index = 0; index < state.range(0); ++index) {
        combatants.Add(Spawn(index, effects));
    }
    // The combatants join the tick in the first frame and have their first tick in the second, which does what the
    // set-up left for it: the recalculation after the effects were added, and the heal that the regeneration gives at
    // once, whose check of the values' bounds falls in the third. All three are set-up; the measured frames are the
    // steady ones after, a heal every game second and its check in the next frame among plain ones, in the same mix
    // whatever the number of frames measured.
    runtime.Step(kFrameTime);
    runtime.Step(kFrameTime);
    runtime.Step(kFrameTime);
    for (auto _ : state) {
        SteadyFrame(runtime);
    }
    state.counters["effects"] = combatants[0]->Status()->Effects()->Count();
    state.counters["inPlay"] = Qarn::Game()->Combatants()->GetAll().Count();
    combatants.Clear();
    Qarn::Reset();
}

/// Each combatant regenerates every second and is hasted for a long time.
void CombatantFrame(benchmark::State& state) {
    MeasureFrames(state, {0, 1});
}
BENCHMARK(CombatantFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

/// No combatant has anything timed to do: a frame should cost what changes, not what exists.
void CombatantFrameIdle(benchmark::State& state) {
    MeasureFrames(state, {});
}
BENCHMARK(CombatantFrameIdle)->Name("CombatantFrame/Idle")->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
