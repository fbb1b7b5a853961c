#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/data_table.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace Benchmarks {

using namespace QarnFramework;

/// The text of a registry of `count` default entries.
template <class Registry, class Entry>
std::string RegistryText(int count) {
    auto registry = Make<Registry>();
    for (int i = 0; i < count; ++i) {
        registry->data.Add(Make<Entry>());
    }
    return registry->GetData()->GetDataFile(registry->FILENAME())->xmlData;
}

/// A project whose files have not been read yet, as at every start.
Ref<QarnProjectAsset> Project(const OrderedMap<std::string, std::string>& texts) {
    auto project = Make<QarnProjectAsset>();
    for (const auto& [key, text] : texts) {
        auto file = Make<QarnDataFile>(key, /*encrypted=*/false);
        file->xmlData = text;
        project->AddData(key, file);
    }
    return project;
}

/// Makes the key pool forget every key, as at a process's first start, when a project's keys are new to it: the pool
/// empties once no table holds its keys and there are many of them.
bool ForgetPooledKeys(int iteration) {
    {
        auto keys = Make<DataObject>();
        const std::string prefix = "forgotten " + ToString(iteration) + " ";
        for (int i = 0; i < 5000; ++i) {
            keys->Set(prefix + ToString(i), i);
        }
    }
    Heap::FreeUnreferenced();
    return KeyPool::Count() < 5000;
}

/// Loads all kinds of settings of a project with that many items, abilities and combatants in all; with `newKeys`, its
/// keys are new to the key pool at each load, so that the parts of a file read on other threads give their keys other
/// numbers than the pool does, and join with new ones.
void LoadSettings(benchmark::State& state, bool newKeys) {
    Engine::Runtime runtime;
    Qarn::Reset();
    Qarn::Initialize(Make<QarnProjectAsset>());
    const int third = static_cast<int>(state.range(0)) / 3;
    const OrderedMap<std::string, std::string> texts{
        {"items", RegistryText<ItemsSettings, Item>(third)},
        {"abilities", RegistryText<AbilitiesSettings, Ability>(third)},
        {"combatants", RegistryText<CombatantsSettings, CombatantSetting>(third)},
    };
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // What the last load replaced is freed between frames, as in a game.
        Heap::FreeUnreferenced();
        if (newKeys) {
            // The records of the last load hold tables of their own.
            Qarn::Reset();
            Qarn::Initialize(Make<QarnProjectAsset>());
        }
        if (newKeys && !ForgetPooledKeys(iteration++)) {
            state.SkipWithError("a table outlived the load, so the key pool keeps its keys");
            break;
        }
        const auto project = Project(texts);
        state.ResumeTiming();
        Qarn::Data()->SetProject(project);
    }
    state.counters["items"] = Qarn::Items()->Count();
    double bytes = 0;
    for (const auto& [key, text] : texts) {
        bytes += static_cast<double>(text.size());
    }
    state.counters["text bytes"] = bytes;
    Qarn::Reset();
}

/// Every key of the project is pooled before the first load, by writing its texts, as at a reload.
void LoadProject(benchmark::State& state) {
    LoadSettings(state, /*newKeys=*/false);
}

/// A designer's first start of a project, whose keys the process has not met yet.
void LoadProjectNewKeys(benchmark::State& state) {
    LoadSettings(state, /*newKeys=*/true);
}

BENCHMARK(LoadProject)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProjectNewKeys)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace Benchmarks
