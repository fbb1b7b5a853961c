#include "framework/core/data/data_object.h"

#include "framework/core/helpers/array_helper.h"

namespace QarnFramework {
namespace {

using Range = DataTable::Range;

std::string_view BytesOf(const auto& items) {
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0])};
}

std::uint32_t NumberBits(auto number) {
    return std::bit_cast<std::uint32_t>(number);
}

// Room for a list of `added` children after `count`: at least twice the children there are, so that an object given
// many lists one after another does not move all its children for each.
int RoomForChildren(int count, int added) {
    return std::max(count + added, 2 * count);
}

}  // namespace

QARN_CLASS(DataObject, Managed) {
    QARN_HOLDS(shared, children, assets);
}

class DataObject::SharedKinds final : public Managed {
public:
    std::array<Ref<DataMapBase>, EnumCount<DataKind>()> maps;

    void TraceReferences(Tracer& tracer) override { tracer(maps); }
};

DataObject::Batch::Batch() : arena(new DataArena), outer(std::exchange(batch, arena)) {
    arena->Retain();
    arena->GoByOne();
}

DataObject::Batch::~Batch() {
    batch = outer;
    arena->Release();
}

DataObject::DataObject() {
    // The storage came from the batch and holds it already.
    if (batch) {
        children.StandIn(*batch);
        table.JoinArena(*batch);
    }
}

DataObject::DataObject(DataArena& arena) {
    arena.Made(*this);
    arena.Retain();
    children.StandIn(arena);
    table.JoinArena(arena);
}

void DataObject::Set(std::string_view key, int value) {
    if (!AddedShared(DataKind::Int, key, value)) {
        table.Add(DataKind::Int, key, {NumberBits(value), 0});
    }
}

void DataObject::Set(const DataKey& key, int value) {
    if (!AddedShared(DataKind::Int, key.Text(), value)) {
        table.Add(DataKind::Int, key, {NumberBits(value), 0});
    }
}

void DataObject::Set(std::string_view key, float value) {
    if (!AddedShared(DataKind::Float, key, value)) {
        table.Add(DataKind::Float, key, {NumberBits(value), 0});
    }
}

void DataObject::Set(const DataKey& key, float value) {
    if (!AddedShared(DataKind::Float, key.Text(), value)) {
        table.Add(DataKind::Float, key, {NumberBits(value), 0});
    }
}

void DataObject::Set(std::string_view key, std::string_view value) {
    if (!AddedShared(DataKind::String, key, std::string(value))) {
        table.Add(DataKind::String, key, table.Keep(value));
    }
}

void DataObject::Set(const DataKey& key, std::string_view value) {
    if (!AddedShared(DataKind::String, key.Text(), std::string(value))) {
        table.Add(DataKind::String, key, table.Keep(value));
    }
}

void DataObject::Set(std::string_view key, Ref<DataObject> value) {
    if (AddedShared(DataKind::Object, key, value)) {
        return;
    }
    table.Add(DataKind::Object, key, {static_cast<std::uint32_t>(children.Count()), 1});
    AddChild(value);
}

void DataObject::Set(const DataKey& key, Ref<DataObject> value) {
    if (AddedShared(DataKind::Object, key.Text(), value)) {
        return;
    }
    table.Add(DataKind::Object, key, {static_cast<std::uint32_t>(children.Count()), 1});
    AddChild(value);
}

void DataObject::AddChild(const Ref<DataObject>& child) {
    Adopt(child);
    children.Add(child);
}

namespace {

/// Bools are kept as one byte each.
template <class T>
using Flat = std::conditional_t<std::same_as<T, bool>, std::uint8_t, T>;

template <class T>
Range KeepNumbers(DataTable& table, const List<T>& values) {
    std::vector<Flat<T>> flat;
    flat.reserve(static_cast<std::size_t>(values.Count()));
    for (const T value : values) {
        flat.push_back(static_cast<Flat<T>>(value));
    }
    const Range bytes = table.Keep(BytesOf(flat));
    return {bytes.start, static_cast<std::uint32_t>(flat.size())};
}

template <class T>
List<T> ReadNumbers(const DataTable& table, Range stored) {
    List<T> values;
    const char* bytes = table.Bytes({stored.start, 0}).data();
    for (std::uint32_t i = 0; i < stored.length; ++i) {
        Flat<T> value;
        std::memcpy(&value, bytes + i * sizeof value, sizeof value);
        values.Add(static_cast<T>(value));
    }
    return values;
}

}  // namespace

void DataObject::Set(std::string_view key, const List<int>& values) {
    if (!AddedShared(DataKind::IntArray, key, values)) {
        table.Add(DataKind::IntArray, key, KeepNumbers(table, values));
    }
}

void DataObject::Set(std::string_view key, const List<float>& values) {
    if (!AddedShared(DataKind::FloatArray, key, values)) {
        table.Add(DataKind::FloatArray, key, KeepNumbers(table, values));
    }
}

void DataObject::Set(std::string_view key, const List<bool>& values) {
    if (!AddedShared(DataKind::BoolArray, key, values)) {
        table.Add(DataKind::BoolArray, key, KeepNumbers(table, values));
    }
}

void DataObject::Set(std::string_view key, const List<std::string>& values) {
    if (AddedShared(DataKind::StringArray, key, values)) {
        return;
    }
    std::vector<Range> texts;
    texts.reserve(static_cast<std::size_t>(values.Count()));
    for (int i = 0; i < values.Count(); ++i) {
        texts.push_back(table.Keep(values[i]));
    }
    const Range list = table.Keep(BytesOf(texts));
    table.Add(DataKind::StringArray, key, {list.start, static_cast<std::uint32_t>(texts.size())});
}

void DataObject::Set(std::string_view key, const List<Ref<DataObject>>& values) {
    if (AddedShared(DataKind::ObjectArray, key, values)) {
        return;
    }
    table.Add(DataKind::ObjectArray, key,
              {static_cast<std::uint32_t>(children.Count()), static_cast<std::uint32_t>(values.Count())});
    children.Reserve(RoomForChildren(children.Count(), values.Count()));
    for (auto value : values) {
        AddChild(value);
    }
}

void DataObject::Set(const DataKey& key, const List<Ref<DataObject>>& values) {
    if (AddedShared(DataKind::ObjectArray, key.Text(), values)) {
        return;
    }
    table.Add(DataKind::ObjectArray, key,
              {static_cast<std::uint32_t>(children.Count()), static_cast<std::uint32_t>(values.Count())});
    children.Reserve(RoomForChildren(children.Count(), values.Count()));
    for (auto value : values) {
        AddChild(value);
    }
}

template <FloatTuple T>
void DataObject::Set(std::string_view key, T value) {
    Set(key, ArrayHelper::ToArray(value));
}

template void DataObject::Set(std::string_view, Vector2);
template void DataObject::Set(std::string_view, Vector3);
template void DataObject::Set(std::string_view, Vector4);
template void DataObject::Set(std::string_view, Rect);
template void DataObject::Set(std::string_view, Color);

bool DataObject::Get(const DataKey& key, int& value) const {
    const auto* entry = table.Find(DataKind::Int, key);
    if (entry) {
        value = ValueOf<int>(*entry);
    }
    return entry != nullptr || FoundShared(DataKind::Int, key.Text(), value);
}

bool DataObject::Get(const DataKey& key, float& value) const {
    const auto* entry = table.Find(DataKind::Float, key);
    if (entry) {
        value = ValueOf<float>(*entry);
    }
    return entry != nullptr || FoundShared(DataKind::Float, key.Text(), value);
}

bool DataObject::Get(const DataKey& key, bool& value) const {
    const auto* entry = table.Find(DataKind::Bool, key);
    if (entry) {
        value = ValueOf<bool>(*entry);
    }
    return entry != nullptr || FoundShared(DataKind::Bool, key.Text(), value);
}

bool DataObject::Get(const DataKey& key, std::string& value) const {
    const auto* entry = table.Find(DataKind::String, key);
    // The field of a new record often holds the stored text already, an empty one most of all, and is left as it is.
    if (entry && value != table.Bytes(entry->value)) {
        value = table.Bytes(entry->value);
    }
    return entry != nullptr || FoundShared(DataKind::String, key.Text(), value);
}

std::string_view DataObject::GetTextElsewhere(const DataKey& key) const {
    const auto* entry = table.Find(DataKind::String, key);
    if (entry) {
        return table.Bytes(entry->value);
    }
    const auto* texts = static_cast<const DataMap<std::string>*>(SharedMap(DataKind::String));
    const std::string* text = texts ? texts->Find(key.Text()) : nullptr;
    return text ? std::string_view(*text) : std::string_view();
}

bool DataObject::Get(const DataKey& key, Ref<DataObject>& value) const {
    const auto* entry = table.Find(DataKind::Object, key);
    if (entry) {
        value = children[static_cast<int>(entry->value.start)];
    }
    return entry != nullptr || FoundShared(DataKind::Object, key.Text(), value);
}

bool DataObject::Get(const DataKey& key, List<int>& values) const {
    const auto* entry = table.Find(DataKind::IntArray, key);
    values = entry ? ReadNumbers<int>(table, entry->value) : List<int>();
    return entry != nullptr || FoundShared(DataKind::IntArray, key.Text(), values);
}

bool DataObject::Get(const DataKey& key, List<float>& values) const {
    const auto* entry = table.Find(DataKind::FloatArray, key);
    values = entry ? ReadNumbers<float>(table, entry->value) : List<float>();
    return entry != nullptr || FoundShared(DataKind::FloatArray, key.Text(), values);
}

bool DataObject::Get(const DataKey& key, List<bool>& values) const {
    const auto* entry = table.Find(DataKind::BoolArray, key);
    values = entry ? ReadNumbers<bool>(table, entry->value) : List<bool>();
    return entry != nullptr || FoundShared(DataKind::BoolArray, key.Text(), values);
}

bool DataObject::Get(const DataKey& key, List<std::string>& values) const {
    const auto* entry = table.Find(DataKind::StringArray, key);
    values = {};
    if (entry) {
        values.Reserve(static_cast<int>(entry->value.length));
        for (const Range text : ReadNumbers<Range>(table, entry->value)) {
            values.Add(std::string(table.Bytes(text)));
        }
    }
    return entry != nullptr || FoundShared(DataKind::StringArray, key.Text(), values);
}

bool DataObject::Get(const DataKey& key, List<Ref<DataObject>>& values) const {
    const auto* entry = table.Find(DataKind::ObjectArray, key);
    values = {};
    if (entry) {
        // Room for the whole list at once: a save's lists of stacks and variables hold thousands.
        values.Reserve(static_cast<int>(entry->value.length));
        for (std::uint32_t i = 0; i < entry->value.length; ++i) {
            values.Add(children[static_cast<int>(entry->value.start + i)]);
        }
    }
    return entry != nullptr || FoundShared(DataKind::ObjectArray, key.Text(), values);
}

template <FloatTuple T>
bool DataObject::Get(const DataKey& key, T& value) const {
    const auto* entry = table.Find(DataKind::FloatArray, key);
    if (!entry) {
        List<float> shares;
        if (!FoundShared(DataKind::FloatArray, key.Text(), shares)) {
            return false;
        }
        value = ArrayHelper::GetFirst<T>(std::span<const float>(shares.Span()));
        return true;
    }
    // Read where they lie: a list of floats for each value cost more than all the rest of reading it.
    std::array<float, 4> floats{};
    const std::size_t count = std::min<std::size_t>(entry->value.length, floats.size());
    // An empty list may stand nowhere, which the library's copy refuses even for nothing.
    if (count > 0) {
        std::memcpy(floats.data(), table.Bytes({entry->value.start, 0}).data(), count * sizeof(float));
    }
    value = ArrayHelper::GetFirst<T>(std::span<const float>(floats.data(), count));
    return true;
}

template bool DataObject::Get(const DataKey&, Vector2&) const;
template bool DataObject::Get(const DataKey&, Vector3&) const;
template bool DataObject::Get(const DataKey&, Vector4&) const;
template bool DataObject::Get(const DataKey&, Rect&) const;
template bool DataObject::Get(const DataKey&, Color&) const;

std::string DataObject::GetOr(std::string_view key, const char* fallback) const {
    std::string value = fallback;
    Get(key, value);
    return value;
}

DataObjectArray DataObject::GetFileArray(std::string_view key) const {
    // The list hands out its entries to be set, as the object's own.
    const Ref<DataObject> self(const_cast<DataObject*>(this));
    const auto* entry = table.Find(DataKind::ObjectArray, key);
    if (entry) {
        return {self, std::string(key), entry->value.start, entry->value.length};
    }
    if (SharedHas(DataKind::ObjectArray, key)) {
        return {self, std::string(key)};
    }
    return {};
}

const Ref<DataObject>* DataObject::PeekFileElsewhere(const DataKey& key) const {
    const auto* entry = table.Find(DataKind::Object, key);
    if (entry) {
        return &children[static_cast<int>(entry->value.start)];
    }
    const auto* objects = static_cast<const DataMap<Ref<DataObject>>*>(SharedMap(DataKind::Object));
    return objects ? objects->Find(key.Text()) : nullptr;
}

std::span<const Ref<DataObject>> DataObject::PeekFileArrayElsewhere(const DataKey& key) const {
    const auto* entry = table.Find(DataKind::ObjectArray, key);
    if (!entry) {
        const auto* lists = static_cast<const DataMap<List<Ref<DataObject>>>*>(SharedMap(DataKind::ObjectArray));
        const List<Ref<DataObject>>* list = lists ? lists->Find(key.Text()) : nullptr;
        return list ? list->Span() : std::span<const Ref<DataObject>>();
    }
    if (entry->value.length == 0) {
        return {};
    }
    const int first = static_cast<int>(entry->value.start);
    // Both ends are checked: the children stand in one run.
    (void)children[first + static_cast<int>(entry->value.length) - 1];
    return {&children[first], entry->value.length};
}

void DataObject::SetAsset(DataKind kind, std::string_view key, Ref<Managed> asset) {
    if (DataMapBase* map = SharedMap(kind)) {
        map->AddObject(key, asset);
        return;
    }
    if (DataArena* arena = table.Arena()) {
        arena->Unlist();
    }
    table.Add(kind, key, {static_cast<std::uint32_t>(assets.Count()), 1});
    assets.Add(asset);
}

bool DataObject::GetAsset(DataKind kind, const DataKey& key, Ref<Managed>& asset) const {
    const auto* entry = table.Find(kind, key);
    if (entry) {
        asset = assets[static_cast<int>(entry->value.start)];
        return true;
    }
    const DataMapBase* map = SharedMap(kind);
    return map && map->GetObject(key.Text(), asset);
}

List<std::string> DataObject::Keys(DataKind kind) const {
    if (const DataMapBase* map = SharedMap(kind)) {
        return map->KeyList();
    }
    List<std::string> keys;
    for (const DataTable::Entry& entry : table.Entries()) {
        if (entry.kind == kind) {
            keys.Add(std::string(entry.Key()));
        }
    }
    return keys;
}

bool DataObject::Remove(DataKind kind, std::string_view key) {
    DataMapBase* map = SharedMap(kind);
    return map ? map->Drop(key) : table.Remove(kind, key);
}

DataMapBase* DataObject::SharedMap(DataKind kind) const {
    return shared ? shared->maps[static_cast<std::size_t>(kind)].Get() : nullptr;
}

bool DataObject::SharedHas(DataKind kind, std::string_view key) const {
    const DataMapBase* map = SharedMap(kind);
    return map && map->Has(key);
}

bool DataObject::SharedEmpty() const {
    return std::ranges::all_of(shared->maps, [](const Ref<DataMapBase>& map) { return !map || map->Size() == 0; });
}

void DataObject::Share(DataKind kind, Ref<DataMapBase> values) {
    if (!shared) {
        shared = Make<SharedKinds>();
        // What the maps hold stands outside the arena, so the tree cannot go at once.
        if (DataArena* arena = table.Arena()) {
            arena->HoldsOthers();
            arena->Unlist();
        }
    }
    if (!SharedMap(kind)) {
        for (const std::string& key : Keys(kind)) {
            table.Remove(kind, key);
        }
    }
    shared->maps[static_cast<std::size_t>(kind)] = values;
    // A kind without a map goes back to the table, empty.
}

Ref<DataObject> DataObject::Settled() const {
    auto settled = Make<DataObject>();
    for (const DataTable::Entry& entry : table.Entries()) {
        const std::string_view key = entry.Key();
        switch (entry.kind) {
            case DataKind::Int:
                settled->Set(key, ValueOf<int>(entry));
                break;
            case DataKind::Float:
                settled->Set(key, ValueOf<float>(entry));
                break;
            case DataKind::Bool:
                settled->Set(key, ValueOf<bool>(entry));
                break;
            case DataKind::String:
                settled->Set(key, table.Bytes(entry.value));
                break;
            case DataKind::IntArray:
                settled->Set(key, ReadNumbers<int>(table, entry.value));
                break;
            case DataKind::FloatArray:
                settled->Set(key, ReadNumbers<float>(table, entry.value));
                break;
            case DataKind::BoolArray:
                settled->Set(key, ReadNumbers<bool>(table, entry.value));
                break;
            case DataKind::StringArray: {
                List<std::string> texts;
                Get(key, texts);
                settled->Set(key, texts);
                break;
            }
            case DataKind::Object:
                settled->Set(key, children[static_cast<int>(entry.value.start)]);
                break;
            case DataKind::ObjectArray: {
                List<Ref<DataObject>> objects;
                Get(key, objects);
                settled->Set(key, objects);
                break;
            }
            default:
                settled->SetAsset(entry.kind, key, assets[static_cast<int>(entry.value.start)]);
                break;
        }
    }
    for (const Ref<DataMapBase>& map : shared->maps) {
        if (map) {
            map->CopyInto(*settled);
        }
    }
    return settled;
}

void DataObject::Adopt(const Ref<DataObject>& child) {
    // What a reader adds one by one goes to its drafts, which stand in no arena; what it puts into an object of the
    // arena, `DataChildren::TakeMadeHereFrom` counts.
    DataArena* arena = table.Arena();
    if (arena && !child.IsNull()) {
        if (child->table.Arena() == arena) {
            arena->Linked();
        } else {
            arena->HoldsOthers();
            arena->Unlist();
        }
    }
}

Ref<DataObject> DataObject::MakeIn(DataArena& arena) {
    auto* object = ::new (arena.AllocateObject(sizeof(DataObject))) DataObject(arena);
    Ref<DataObject> made(object);
    // The class's own, as `Make` calls it, without a look at the reference or the object's table of functions: the
    // object is of this class, and the reader makes one for every few values it reads.
    object->DataObject::OnConstructed();
    return made;
}

void* DataObject::operator new(std::size_t size) {
    if (!batch) {
        return Managed::operator new(size);
    }
    // Held by the storage rather than by the object, so that a construction that throws, wherever it throws, gives
    // back exactly what it took.
    void* storage = batch->Allocate(size);
    batch->Retain();
    return storage;
}

void DataObject::operator delete(void* storage, std::size_t size) {
    // The batch that gave the storage still stands, since no construction opens or closes one. Its memory goes with it.
    if (batch) {
        batch->Release();
    } else {
        Managed::operator delete(storage, size);
    }
}

void DataObject::operator delete(DataObject* object, std::destroying_delete_t) {
    DataArena* home = object->children.Arena();
    // An object without children goes as fast by its destructor.
    if (home && home->GoesWhole() && !object->children.IsEmpty() && FreedWhole(*object, *home)) {
        return;
    }
    if (home) {
        home->Unlist();
    }
    object->~DataObject();
    if (home) {
        home->Release();
    } else {
        Managed::operator delete(object, sizeof(DataObject));
    }
}

// A tree read from text is up to hundreds of thousands of objects that go together, and their destructors one after
// another, each queueing the next, cost a fifth of reading it.
bool DataObject::FreedWhole(DataObject& root, DataArena& home) {
    Heap::Freeing tree;
    if (!(Listed(root, home) ? TakeListed(home, tree) : TakeTree(root, home, tree))) {
        // From now on its objects go one by one: each would look through its own tree again otherwise.
        home.GoByOne();
        return false;
    }
    const std::size_t count = tree.Count();
    tree.Forget();
    KeyPool::TablesGone(count);
    // Each object uses the arena for its storage and for its table's.
    home.Unlist();
    home.Release(static_cast<int>(2 * count));
    return true;
}

bool DataObject::Listed(const DataObject& root, const DataArena& home) {
    return home.Listed() && !home.Objects().empty() && home.Objects().front() == &root &&
           home.Links() + 1 == home.Objects().size();
}

bool DataObject::TakeListed(const DataArena& home, Heap::Freeing& tree) {
    // Each object but the root stands once in a list of children of the arena, where the reader put it, and no list has
    // lost one since: where each is held by that list alone, they are the root's tree. The reader made each object
    // before its members, and those in the order of their lists, which is the order of the walk in `TakeTree`. Read
    // from first to last, each object costs one look at its count rather than its lists and its children's.
    return tree.TakeEach(home.Objects(), 0);
}

bool DataObject::TakeTree(DataObject& root, const DataArena& home, Heap::Freeing& tree) {
    // The root first, then each child's tree, from the first child to the last: the order in which a destructor drops
    // its children and the heap frees what they leave.
    std::vector<const DataObject*> pending{&root};
    while (!pending.empty()) {
        const DataObject& object = *pending.back();
        pending.pop_back();
        // What a table of the arena holds stands in the arena, and an empty list of assets never had room, since
        // nothing takes an asset out of an object: the destructors would free nothing else.
        if (!tree.Take(object, &object == &root ? 0 : 1) || object.children.Arena() != &home ||
            object.table.Arena() != &home || !object.assets.IsEmpty() || object.shared) {
            return false;
        }
        for (int at = object.children.Count() - 1; at >= 0; --at) {
            if (const Ref<DataObject>& child = object.children[at]; !child.IsNull()) {
                pending.push_back(child.Get());
            }
        }
    }
    return true;
}

// A list of sub objects where it is stored.

List<Ref<DataObject>>* DataObjectArray::SharedList() const {
    auto* lists = static_cast<DataMap<List<Ref<DataObject>>>*>(owner->SharedMap(DataKind::ObjectArray));
    List<Ref<DataObject>>* list = lists ? lists->Find(key) : nullptr;
    if (!list) {
        throw Error("The list of sub objects under " + key + " is no longer there");
    }
    return list;
}

bool DataObjectArray::InMap() const {
    return inMap || (!owner.IsNull() && owner->SharedMap(DataKind::ObjectArray));
}

int DataObjectArray::Count() const {
    return InMap() ? SharedList()->Count() : static_cast<int>(length);
}

const Ref<DataObject> DataObjectArray::operator[](int index) const {
    if (InMap()) {
        return (*SharedList())[index];
    }
    if (!HasIndex(index)) {
        throw Error("Index " + ToString(index) + " is out of range for " + ToString(static_cast<int>(length)));
    }
    return owner->children[static_cast<int>(start) + index];
}

void DataObjectArray::Set(int index, Ref<DataObject> value) {
    if (InMap()) {
        (*SharedList())[index] = value;
        return;
    }
    if (!HasIndex(index)) {
        throw Error("Index " + ToString(index) + " is out of range for " + ToString(static_cast<int>(length)));
    }
    owner->Adopt(value);
    owner->children.Replace(static_cast<int>(start) + index, value);
}

List<Ref<DataObject>> DataObjectArray::Items() const {
    List<Ref<DataObject>> items;
    items.Reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        items.Add((*this)[i]);
    }
    return items;
}

void DataObject::ThrowWrongAssetClass(std::string_view key) {
    throw Error("The asset under " + std::string(key) + " is of another class");
}

}  // namespace QarnFramework
