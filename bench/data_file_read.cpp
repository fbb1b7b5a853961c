#include <benchmark/benchmark.h>
#include <expat.h>
#include <malloc.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/storage/json.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/spare_data_blocks.h"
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

/// A text written from `count` items by `write`, with the items' tree freed as a frame's end frees it, so that a
/// benchmark leaves nothing of its set-up to the heap of the benchmarks after it.
template <typename Write>
std::string ItemsText(int count, Write write) {
    std::string text = write(*Items(count));
    Heap::FreeUnreferenced();
    return text;
}

std::string ItemsXML(int count) {
    return ItemsText(count, [](const DataObject& items) { return items.ToXML("items"); });
}

/// The bytes that the program holds from the heap now.
std::size_t HeapInUse() {
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void ReadDataFile(benchmark::State& state) {
    const std::string text = ItemsXML(static_cast<int>(state.range(0)));
    {
        // One read outside the timing, for what the tree that it leaves holds: in blocks of its own, not in those that
        // trees before it left.
        FreeSpareDataBlocks();
        const std::size_t before = HeapInUse();
        auto data = XMLParser(text).Parse();
        const std::size_t held = HeapInUse() - before;
        state.counters["tree_MB"] = static_cast<double>(held) / 1e6;
        state.counters["tree_per_text"] = static_cast<double>(held) / static_cast<double>(text.size());
        data = nullptr;
        Heap::FreeUnreferenced();
    }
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

/// The same text made well-formed XML, for the general parsers, which refuse two things that the data format writes:
/// names that begin with a digit (the items of a list: `<0>` becomes `<i0>`) and values without a key (the numbers
/// of an array: `<ids 1 2 3 />` becomes `<ids v="1 2 3" />`). Texts are copied as they stand.
std::string WellFormed(std::string_view text) {
    constexpr std::string_view kOpen = "<![CDATA[";
    constexpr std::string_view kClose = "]]>";
    std::string xml;
    xml.reserve(text.size() + text.size() / 8);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t tag = text.find('<', at);
        if (tag == std::string_view::npos) {
            xml += text.substr(at);
            break;
        }
        xml += text.substr(at, tag - at);
        if (text.substr(tag).starts_with(kOpen)) {
            const std::size_t end = text.find(kClose, tag) + kClose.size();
            xml += text.substr(tag, end - tag);
            at = end;
            continue;
        }
        const std::size_t end = text.find('>', tag);
        std::string_view inside = text.substr(tag + 1, end - tag - 1);
        xml += '<';
        if (inside.starts_with('/')) {
            xml += '/';
            inside.remove_prefix(1);
        }
        if (!inside.empty() && inside[0] >= '0' && inside[0] <= '9') {
            xml += 'i';
        }
        const std::size_t space = inside.find(' ');
        const std::string_view rest = space == std::string_view::npos ? "" : inside.substr(space + 1);
        if (!rest.empty() && rest != "/" && rest.substr(0, rest.find(' ')).find('=') == std::string_view::npos) {
            // " 1 2 3 /": the numbers, each followed by a space, and the slash.
            xml += inside.substr(0, space);
            xml += " v=\"";
            xml += rest.substr(0, rest.size() - 2);
            xml += "\" /";
        } else {
            xml += inside;
        }
        xml += '>';
        at = end + 1;
    }
    return xml;
}

/// Elements that a general parser meets in the well-formed text: one for each object and each value section.
struct ElementCount {
    std::int64_t elements = 0;

    static void XMLCALL Start(void* user, const XML_Char*, const XML_Char**) {
        ++static_cast<ElementCount*>(user)->elements;
    }
    static void XMLCALL End(void*, const XML_Char*) {}
};

/// A scan that builds nothing: what a reader costs before it keeps anything.
std::int64_t ScanWithExpat(const std::string& xml) {
    ElementCount count;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &count);
    XML_SetElementHandler(parser, &ElementCount::Start, &ElementCount::End);
    const bool parsed = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), /*isFinal=*/1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed ? count.elements : -1;
}

std::int64_t CountElements(const pugi::xml_node& node) {
    std::int64_t count = node.type() == pugi::node_element ? 1 : 0;
    for (const pugi::xml_node& child : node.children()) {
        count += CountElements(child);
    }
    return count;
}

void ReadExpat(benchmark::State& state) {
    const std::string xml = WellFormed(ItemsXML(static_cast<int>(state.range(0))));
    const std::int64_t elements = ScanWithExpat(xml);
    if (elements < 0) {
        state.SkipWithError("expat refused the text");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScanWithExpat(xml));
    }
    state.counters["elements"] = static_cast<double>(elements);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
    state.SetComplexityN(state.range(0));
}

/// Memory that pugixml's trees take and give back, kept for the next tree of the same sizes as the reader keeps its
/// own blocks between reads. Left to the C library, a freed tree of tens of megabytes is sometimes handed back to the
/// system and faulted in anew by the next read, which made pugixml's time swing between runs by three times or more.
class KeptBlocks {
public:
    KeptBlocks()
        : allocate(pugi::get_memory_allocation_function()), deallocate(pugi::get_memory_deallocation_function()) {
        pugi::set_memory_management_functions(&Take, &Keep);
    }
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks() {
        pugi::set_memory_management_functions(allocate, deallocate);
        for (auto& [size, blocks] : kept) {
            for (void* block : blocks) {
                std::free(block);
            }
        }
        kept.clear();
    }

private:
    // Each block starts with its size, in room that keeps what follows aligned for any type.
    static constexpr std::size_t kHead = alignof(std::max_align_t);

    static void* Take(std::size_t size) {
        std::vector<void*>& same = kept[size];
        void* block = nullptr;
        if (same.empty()) {
            block = std::malloc(kHead + size);
            if (block == nullptr) {
                return nullptr;
            }
            *static_cast<std::size_t*>(block) = size;
        } else {
            block = same.back();
            same.pop_back();
        }
        return static_cast<char*>(block) + kHead;
    }
    static void Keep(void* memory) {
        if (memory != nullptr) {
            void* block = static_cast<char*>(memory) - kHead;
            kept[*static_cast<std::size_t*>(block)].push_back(block);
        }
    }

    static inline std::unordered_map<std::size_t, std::vector<void*>> kept;
    pugi::allocation_function allocate;
    pugi::deallocation_function deallocate;
};

/// An untyped tree of the same text, its texts left where they are in the parser's copy.
void ReadPugixml(benchmark::State& state) {
    const KeptBlocks blocks;
    const std::string xml = WellFormed(ItemsXML(static_cast<int>(state.range(0))));
    {
        pugi::xml_document document;
        if (!document.load_buffer(xml.data(), xml.size())) {
            state.SkipWithError("pugixml refused the text");
            return;
        }
        const std::int64_t elements = CountElements(document);
        if (elements != ScanWithExpat(xml)) {
            state.SkipWithError("pugixml and expat count different elements");
            return;
        }
        state.counters["elements"] = static_cast<double>(elements);
    }
    for (auto _ : state) {
        pugi::xml_document document;
        const bool parsed = static_cast<bool>(document.load_buffer(xml.data(), xml.size()));
        benchmark::DoNotOptimize(parsed);
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
    state.SetComplexityN(state.range(0));
}

void ReadJsonBaseline(benchmark::State& state) {
    const std::string text = ItemsText(static_cast<int>(state.range(0)),
                                       [](const DataObject& items) { return ToJson(items).dump(1, '\t'); });
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}

/// The same text read by the engine's reader, which places what it reads and keeps one member of each key.
void ReadJson(benchmark::State& state) {
    const std::string text = ItemsText(static_cast<int>(state.range(0)),
                                       [](const DataObject& items) { return ToJson(items).dump(1, '\t'); });
    for (auto _ : state) {
        auto json = Engine::Json::Parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}

/// 5,000 to 40,000 records, so that a run shows how the time grows with the size.
void Sizes(benchmark::internal::Benchmark* bench) {
    bench->DenseRange(5000, 40000, 5000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(ReadDataFile)->Apply(Sizes);
BENCHMARK(ReadExpat)->Apply(Sizes);
BENCHMARK(ReadPugixml)->Apply(Sizes);
BENCHMARK(ReadJsonBaseline)->Apply(Sizes);
BENCHMARK(ReadJson)->Apply(Sizes);

}  // namespace Benchmarks
