#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"

namespace Benchmarks {

using namespace QarnFramework;

/// Much what an item of a project's item list holds: texts in two languages, numbers, flags, a few nested records.
Ref<DataObject> ItemLike(int index) {
    auto item = Make<DataObject>();
    item->Set("typeID", index % 7);
    item->Set("buyPrice", 10 + index);
    item->Set("sellPrice", 5 + index / 2);
    item->Set("useRange", 1.5F + static_cast<float>(index % 10) / 4);
    item->Set("stackable", index % 2 == 0);
    item->Set("dropable", true);
    item->Set("name", List<std::string>{"Potion " + ToString(index), "Trank " + ToString(index)});
    item->Set("description", List<std::string>{"Restores a little health.", "Heilt ein wenig."});
    item->Set("iconTextCode", "<icon=" + ToString(index) + ">");
    item->Set("dropOffset", List<float>{0, 0.5F, -0.25F});
    item->Set("equipPartIDs", List<int>{1, 4, 9});
    auto cost = Make<DataObject>();
    cost->Set("statusID", 2);
    cost->Set("value", 0.1F);
    cost->Set("formula", "Value * 1.2");
    item->Set("useCost", cost);
    List<Ref<DataObject>> changes;
    for (int i = 0; i < 2; ++i) {
        auto change = Make<DataObject>();
        change->Set("statusID", i);
        change->Set("amount", 25 + i);
        change->Set("percent", i == 1);
        changes.Add(change);
    }
    item->Set("statusChanges", changes);
    return item;
}

Ref<DataObject> Items(int count) {
    List<Ref<DataObject>> items;
    for (int i = 0; i < count; ++i) {
        items.Add(ItemLike(i));
    }
    auto root = Make<DataObject>();
    root->Set("version", 3);
    root->Set("data", items);
    return root;
}

template <class T>
std::vector<T> Plain(const List<T>& list) {
    std::vector<T> values;
    for (const T& value : list) {
        values.push_back(value);
    }
    return values;
}

/// The same tree as JSON, by hand for the few kinds that it holds.
nlohmann::json ToJson(const DataObject& data) {
    nlohmann::json json = nlohmann::json::object();
    for (const std::string& key : data.Keys(DataKind::Int)) {
        json[key] = data.GetOr(key, 0);
    }
    for (const std::string& key : data.Keys(DataKind::Float)) {
        json[key] = data.GetOr(key, 0.0F);
    }
    for (const std::string& key : data.Keys(DataKind::Bool)) {
        json[key] = data.GetOr(key, false);
    }
    for (const std::string& key : data.Keys(DataKind::String)) {
        json[key] = data.GetOr(key, "");
    }
    for (const std::string& key : data.Keys(DataKind::IntArray)) {
        json[key] = Plain(data.GetOr(key, List<int>()));
    }
    for (const std::string& key : data.Keys(DataKind::FloatArray)) {
        json[key] = Plain(data.GetOr(key, List<float>()));
    }
    for (const std::string& key : data.Keys(DataKind::StringArray)) {
        json[key] = Plain(data.GetOr(key, List<std::string>()));
    }
    for (const std::string& key : data.Keys(DataKind::Object)) {
        json[key] = ToJson(*data.GetFile(key));
    }
    for (const std::string& key : data.Keys(DataKind::ObjectArray)) {
        nlohmann::json& list = json[key] = nlohmann::json::array();
        for (auto element : data.GetFileArray(key)) {
            list.push_back(ToJson(*element));
        }
    }
    return json;
}

void ReadDataFile(benchmark::State& state) {
    const std::string text = Items(static_cast<int>(state.range(0)))->ToXML("items");
    for (auto _ : state) {
        auto data = XMLParser(text).Parse();
        benchmark::DoNotOptimize(data);
        // The tree is freed, as the JSON is, rather than left for the end of a frame that never comes.
        data = nullptr;
        Heap::FreeUnreferenced();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}

void ReadJsonBaseline(benchmark::State& state) {
    const std::string text = ToJson(*Items(static_cast<int>(state.range(0)))).dump(1, '\t');
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(ReadDataFile)
    ->RangeMultiplier(2)
    ->Range(5000, 40000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(ReadJsonBaseline)
    ->RangeMultiplier(2)
    ->Range(5000, 40000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace Benchmarks
