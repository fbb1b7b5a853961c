#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_handler.h"

namespace Benchmarks {

using namespace QarnFramework;

constexpr int kCombatants = 50;
constexpr int kInventoryEntries = 2000;
constexpr int kVariables = 5000;

/// A running game of the size that a long play reaches: a full player group, a large inventory, many variables.
class SavedGame {
public:
    SavedGame() {
        runtime.OpenFolders(folder.Path(), folder.Path());
        Qarn::Reset();
        auto project = Make<QarnProjectAsset>();
        auto items = Make<ItemsSettings>();
        for (int i = 0; i < kInventoryEntries; ++i) {
            items->data.Add(Make<Item>());
        }
        project->AddData(items->FILENAME(), items->GetData()->GetDataFile(items->FILENAME()));
        Qarn::Initialize(project);

        const auto group = Qarn::Game()->ActiveGroup();
        for (int i = 0; i < kCombatants; ++i) {
            Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
        }
        for (int i = 0; i < kInventoryEntries; ++i) {
            group->Inventory()->Add(Make<ItemShortcut>(i, 1 + i % 9), false, false, false);
        }
        const auto variables = Qarn::Game()->Variables();
        for (int i = 0; i < kVariables; ++i) {
            const std::string key = "var" + ToString(i);
            switch (i % 3) {
                case 0:
                    variables->Set(key, static_cast<float>(i) * 0.5f);
                    break;
                case 1:
                    variables->Set(key, "text " + ToString(i));
                    break;
                default:
                    variables->Set(key, i % 2 == 0);
            }
        }
    }
    ~SavedGame() { Qarn::Reset(); }

    /// What a save or a load dropped is freed between two frames of a game, which the bench's loop never reaches: left
    /// in place, it would pile up to a gigabyte and give every save and load fresh memory to fault in.
    static void BetweenFrames(benchmark::State& state) {
        state.PauseTiming();
        Heap::Tidy();
        state.ResumeTiming();
    }

    /// The text of the game's save data, before its checksum.
    static std::string Text() { return Qarn::SaveGame()->GetSaveData()->ToXML(Qarn::SaveGame()->GetFileName(0)); }

private:
    Engine::TemporaryFolder folder;
    Engine::Runtime runtime;
};

/// The whole save of the game as the player makes it, up to its storage: its data, its text and the text's checksum.
/// The retry slot keeps that text in memory; a file slot writes it, as `SaveGameToFile` shows.
void SaveGame(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        const bool saved = Qarn::SaveGame()->Save(SaveGameHandler::RETRY_INDEX);
        benchmark::DoNotOptimize(saved);
        SavedGame::BetweenFrames(state);
    }
    state.counters["kB"] = static_cast<double>(SavedGame::Text().size()) / 1000;
}

/// The same save into the first slot's file: beside it, then in its place, each synchronised with the disk. The disk's
/// own time is most of what this adds.
void SaveGameToFile(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        const bool saved = Qarn::SaveGame()->Save(0);
        benchmark::DoNotOptimize(saved);
        SavedGame::BetweenFrames(state);
    }
}

/// The time of each part of a load, so that a run tells where a load's time goes as well as how long it takes.
class LoadParts {
public:
    using Clock = std::chrono::steady_clock;

    void Add(int part, Clock::time_point from, Clock::time_point to) {
        times[part].push_back(std::chrono::duration<double, std::milli>(to - from).count());
    }
    /// The median of each part's times, as counters in milliseconds.
    void Report(benchmark::State& state) {
        static constexpr const char* kNames[] = {"read_ms", "game_ms", "groups_ms"};
        for (int part = 0; part < kParts; ++part) {
            auto& list = times[part];
            if (list.empty()) {
                continue;
            }
            const auto middle = list.begin() + static_cast<std::ptrdiff_t>(list.size() / 2);
            std::nth_element(list.begin(), middle, list.end());
            state.counters[kNames[part]] = *middle;
        }
    }

private:
    static constexpr int kParts = 3;
    std::vector<double> times[kParts];
};

/// Reads the first slot's file back in full, checks it, and restores the game's state and the player's groups from it.
/// The counters give the median time of each part: the file's read, check and parse (`read_ms`), the game's restore
/// (`game_ms`) and the groups' (`groups_ms`).
void LoadGame(benchmark::State& state) {
    SavedGame game;
    if (!Qarn::SaveGame()->Save(0)) {
        state.SkipWithError("the game could not be saved");
        return;
    }
    LoadParts parts;
    for (auto _ : state) {
        std::string error;
        const auto start = LoadParts::Clock::now();
        const auto data = Qarn::SaveGame()->ReadSave(0, error);
        if (!data) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto read = LoadParts::Clock::now();
        Qarn::Game()->LoadGame(data->GetFile("game"));
        const auto restored = LoadParts::Clock::now();
        Qarn::Game()->PlayerHandler()->LoadGame(data->GetFile("groups"));
        const auto grouped = LoadParts::Clock::now();
        parts.Add(0, start, read);
        parts.Add(1, read, restored);
        parts.Add(2, restored, grouped);
        SavedGame::BetweenFrames(state);
    }
    state.counters["members"] = Qarn::Game()->ActiveGroup()->Size();
    parts.Report(state);
}

BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveGameToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace Benchmarks
