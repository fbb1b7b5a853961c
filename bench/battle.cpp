#include "framework/battle/core/battle.h"

#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/world_object.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_change.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status/value_change.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace Benchmarks {
namespace {

using namespace QarnFramework;

constexpr float kBattleFrameTime = 1.0f / 60.0f;

Ref<QarnDataFile> RegistryFile(const std::string& key, const List<Ref<DataObject>>& entries) {
    auto data = Make<DataObject>();
    data->Set("data", entries);
    return data->GetDataFile(key);
}

/// Health and its maximum, a strike of 16 damage that is everyone's base attack, and heroes at enmity with monsters.
/// Seven strikes fell a fighter, which makes a battle of some fifty actions.
/// No entry has an animation, so every action is over as soon as it is calculated.
Ref<QarnProjectAsset> BattleProject() {
    auto maximum = Make<StatusValueSetting>("Health max");
    maximum->maxValue = 9999;
    auto health = Make<StatusValueSetting>("Health");
    health->type = StatusValueType::Consumable;
    health->maxStatusID = 0;
    health->deathOn = StatusValueDeathType::OnMinimum;

    auto damage = Make<ValueChange>();
    damage->simpleOperator = SimpleOperator::Sub;
    damage->statusID = 1;
    damage->value = 16;
    damage->showFlyingText = false;
    damage->showConsole = false;
    auto hit = Make<TargetStatusChange>();
    hit->consume = {damage};
    auto strike = Make<Ability>("Strike");
    strike->level[0]->active->targetChange = {hit};

    auto attack = Make<DataObject>();
    attack->Set("abilityID", 0);
    attack->Set("level", 1);
    auto kind = Make<DataObject>();
    kind->Set("noStatusDevelopment", true);
    kind->Set("startValue", List<int>{100, 0});
    kind->Set("baseAttack", List<Ref<DataObject>>{attack});
    kind->Set("aiControlledPlayer", true);

    auto project = Make<QarnProjectAsset>();
    project->AddData("statusValues", RegistryFile("statusValues", {maximum->GetData(), health->GetData()}));
    project->AddData("abilities", RegistryFile("abilities", {strike->GetData()}));
    project->AddData("combatants", RegistryFile("combatants", {kind}));
    project->AddData("factions", RegistryFile("factions", {Make<FactionSetting>("Heroes")->GetData(),
                                                           Make<FactionSetting>("Monsters")->GetData()}));
    return project;
}

/// Counts the actions that start.
class ActionCounter : public Managed {
    QARN_DECLARE(ActionCounter);

public:
    int started = 0;

    void StateChanged(Ref<Combatant> combatant) {
        if (combatant->Actions()->ActionState() == CombatantActionState::InAction) {
            ++started;
        }
    }
};

}  // namespace

QARN_CLASS(ActionCounter, Managed) {}

namespace {

Ref<Combatant> Fighter(Ref<Group> group, Vector3 position, Ref<ActionCounter> counter) {
    auto combatant = Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
    auto status = combatant->Status();
    status->Init(1);
    status->ResetStatus(/*checkDeath=*/false);
    status->SetConsumableStartValues();
    combatant->AI()->SetAIControlled(true);
    combatant->Object()->Spawn(position, /*setRotation=*/false, 0, /*setScale=*/false, Vector3(1, 1, 1));
    combatant->Actions()->ActionStateChanged() += QARN_BIND(counter, StateChanged);
    return combatant;
}

/// Headless turn-based battles of `side` heroes against as many monsters, fought by their AI to their end.
void FightBattles(benchmark::State& state, int side) {
    Engine::Runtime runtime;
    Qarn::Reset();
    Qarn::Initialize(BattleProject());
    Qarn::Game()->SetRunning(true);
    Qarn::Combatants()->Get(0)->model->model->Set(WorldObject::CreateModel("Body"));
    FactionHandler::Instance()->ChangeSympathy(0, 1, -100, SimpleOperator::Set);
    auto battle = Qarn::Battle();
    battle->Settings()->useAIRange = false;
    int frames = 0;
    auto counter = Make<ActionCounter>();
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Random::InjectAlways(0.5f);
        auto heroes = Qarn::Game()->ActiveGroup();
        auto monsters = Make<Group>(1);
        List<Ref<Combatant>> everyone;
        for (int i = 0; i < side; ++i) {
            everyone.Add(Fighter(heroes, {static_cast<float>(i), 0, 0}, counter));
            everyone.Add(Fighter(monsters, {static_cast<float>(i), 0, 6}, counter));
        }
        runtime.Step(kBattleFrameTime);
        counter->started = 0;
        if (Qarn::Game()->Combatants()->GetAll().Count() != everyone.Count()) {
            state.SkipWithError("a fighter of an earlier battle is still in play");
            break;
        }
        state.ResumeTiming();

        battle->Join(everyone);
        battle->SetType(BattleSystemType::TurnBased);
        battle->StartBattle(/*allowEscape=*/false);
        for (frames = 0; frames < 100000 && battle->IsBattleRunning(); ++frames) {
            runtime.Step(kBattleFrameTime);
        }

        state.PauseTiming();
        for (auto fighter : everyone) {
            fighter->Actions()->ActionStateChanged() -= QARN_BIND(counter, StateChanged);
            fighter->Group()->Remove(fighter, /*setGroup=*/true, /*destroyModel=*/true, /*showNotification=*/false,
                                     /*showConsole=*/false);
            // The fourth hero is beyond the player's battle group of three, so leaving the group keeps its model, and
            // it would stay in play, ticked in every later battle, which then ran otherwise.
            fighter->Object()->DestroyModelAccess();
            Qarn::Game()->Combatants()->Remove(fighter);
        }
        // Each battle's info texts wait for their turn to be shown; those of earlier battles would slow the next.
        Qarn::GUI()->ClearNotifications();
        runtime.Step(kBattleFrameTime);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["actions"] = counter->started;
    state.counters["victory"] = battle->Outcome() == BattleOutcome::Victory;
    Qarn::Reset();
}

/// A headless turn-based battle of four heroes against four monsters, fought by their AI to its end.
void Battle(benchmark::State& state) {
    FightBattles(state, 4);
}
BENCHMARK(Battle)->Unit(benchmark::kMillisecond);

/// The battle of N against N. Each fighter falls to seven strikes, so the actions grow with the fighters, and each
/// AI's choice of a target looks at each of them: the time of one action (`per action`) may grow as the fighters do,
/// and no faster.
void BattleSides(benchmark::State& state) {
    FightBattles(state, static_cast<int>(state.range(0)));
    state.counters["per action"] = benchmark::Counter(
        state.counters["actions"], benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BattleSides)->Name("Battle/Sides")->Arg(4)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
