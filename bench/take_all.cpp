#include <benchmark/benchmark.h>

#include "caches.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world_object.h"
#include "engine/storage/temporary_folder.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/item_collector.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"

namespace Benchmarks {

using namespace QarnFramework;

/// Taking all from a box of N entries into the leader's inventory, as the box dialogue's button does: each entry one
/// unit of an item that never stacks, one piece of a plain weapon, or one unit of an item of its own. Only the taking
/// is timed, not opening the box. In play, frames are drawn between opening a box and taking from it, so the stock is
/// no longer in the caches when the button is pressed; every size starts so here, or the stock that the set-up has just
/// made would still be in them at the small size and not at the large ones.
void TakeAllOf(benchmark::State& state, Ref<IShortcut> (*makeEntry)(int index), int itemCount = 1) {
    Engine::TemporaryFolder folder;
    Engine::Runtime runtime;
    runtime.OpenFolders(folder.Path(), folder.Path());
    Qarn::Reset();
    auto project = Make<QarnProjectAsset>();
    auto items = Make<ItemsSettings>();
    for (int index = 0; index < itemCount; ++index) {
        auto item = Make<Item>();
        item->overrideInventoryAddType = true;
        item->inventoryAddType = InventoryAddType::Add;
        item->SetLanguageName("Item " + ToString(index));
        items->data.Add(item);
    }
    project->AddData(items->FILENAME(), items->GetData()->GetDataFile(items->FILENAME()));
    auto weapons = Make<WeaponsSettings>();
    weapons->data.Add(Make<Weapon>());
    project->AddData(weapons->FILENAME(), weapons->GetData()->GetDataFile(weapons->FILENAME()));
    Qarn::Initialize(project);
    const auto leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), /*showNotification=*/false,
                                                   /*showConsole=*/false);

    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        leader->Inventory()->Clear();
        const auto collector = Make<Engine::WorldObject>("Chest")->AddComponent<ItemCollector>();
        collector->collectionType = CollectionType::Box;
        List<Ref<IShortcut>> stock;
        for (int i = 0; i < count; ++i) {
            stock.Add(makeEntry(i));
        }
        collector->SetItemList(stock);
        const auto box = Make<ItemBoxCollectorInventory>(collector, /*callCollectionFinished=*/false);
        stock.Clear();
        PushOutOfTheCaches();
        state.ResumeTiming();

        box->TakeAll(leader);

        state.PauseTiming();
        Engine::DestroyNow(collector->Object());
        Heap::Tidy();
        state.ResumeTiming();
    }
    state.counters["taken"] = leader->Inventory()->Count();
    Qarn::Reset();
}

void TakeAll(benchmark::State& state) {
    TakeAllOf(state, [](int) { return Ref<IShortcut>(Make<ItemShortcut>(0, 1)); });
}

void TakeAllEquipment(benchmark::State& state) {
    TakeAllOf(state, [](int) { return Ref<IShortcut>(Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1)); });
}

/// Each entry an item of its own, the project's list of items as long as the box's.
void TakeAllDistinct(benchmark::State& state) {
    TakeAllOf(
        state, [](int index) { return Ref<IShortcut>(Make<ItemShortcut>(index, 1)); },
        static_cast<int>(state.range(0)));
}

BENCHMARK(TakeAll)->Arg(2500)->Arg(25000)->Arg(250000)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeAllEquipment)->Arg(2500)->Arg(25000)->Arg(250000)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeAllDistinct)->Arg(2500)->Arg(25000)->Arg(250000)->Unit(benchmark::kMillisecond);

}  // namespace Benchmarks
