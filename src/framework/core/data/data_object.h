#pragma once

#include "framework/core/data/data_children.h"
#include "framework/core/data/data_map.h"
#include "framework/core/data/data_table.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

namespace Detail {

template <class T>
struct Referent {
    using Type = T;
};

template <class T>
struct Referent<Ref<T>> {
    using Type = T;
};

template <class T, class Base>
concept KindOfClass = std::is_same_v<T, Base> || std::is_base_of_v<Base, T>;

}  // namespace Detail

/// A value that is stored as an array of floats.
template <class T>
concept FloatTuple = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Rect> || std::same_as<T, Color>;

/// The kind under which a `T` is stored. A class may be named bare or as a `Ref`.
template <class Named, class T = typename Detail::Referent<Named>::Type>
consteval DataKind DataKindOf() {
    // clang-format off
    if constexpr (std::same_as<T, int> || std::is_enum_v<T>)   return DataKind::Int;
    else if constexpr (std::same_as<T, float>)                 return DataKind::Float;
    else if constexpr (std::same_as<T, bool>)                  return DataKind::Bool;
    else if constexpr (std::same_as<T, std::string>)           return DataKind::String;
    else if constexpr (FloatTuple<T>)                          return DataKind::FloatArray;
    else if constexpr (std::same_as<T, DataObject>)            return DataKind::Object;
    else if constexpr (std::same_as<T, AudioClip>)             return DataKind::AudioClip;
    else if constexpr (std::same_as<T, WorldObject>)           return DataKind::WorldObject;
    else if constexpr (std::same_as<T, GUISkin>)               return DataKind::GUISkin;
    else if constexpr (std::same_as<T, Material>)              return DataKind::Material;
    else if constexpr (std::same_as<T, Font>)                  return DataKind::Font;
    else if constexpr (std::same_as<T, EngineObject>)          return DataKind::GeneralAsset;
    else if constexpr (std::same_as<T, QarnEventAsset>)        return DataKind::EventAsset;
    else if constexpr (Detail::KindOfClass<T, Texture>)        return DataKind::Texture;
    else if constexpr (Detail::KindOfClass<T, QarnEventAsset>) return DataKind::EventAsset;
    // clang-format on
    else {
        static_assert(std::is_base_of_v<EngineObject, T>, "a data object cannot hold this type");
        return DataKind::GeneralAsset;
    }
}

/// The kind under which a list of `T` is stored.
template <class T>
consteval DataKind DataArrayKindOf() {
    // clang-format off
    if constexpr (DataKindOf<T>() == DataKind::Int)         return DataKind::IntArray;
    else if constexpr (DataKindOf<T>() == DataKind::Float)  return DataKind::FloatArray;
    else if constexpr (DataKindOf<T>() == DataKind::Bool)   return DataKind::BoolArray;
    else if constexpr (DataKindOf<T>() == DataKind::String) return DataKind::StringArray;
    // clang-format on
    else {
        static_assert(DataKindOf<T>() == DataKind::Object, "a data object cannot hold a list of this type");
        return DataKind::ObjectArray;
    }
}

/// What the values of a kind are, one by one, in a map of the whole kind: a number, a flag or a text as itself, a sub
/// object or an asset as a `Ref` to the kind's class.
template <DataKind kind>
struct DataValueOf;
// clang-format off
template <> struct DataValueOf<DataKind::Int> { using Type = int; };
template <> struct DataValueOf<DataKind::Float> { using Type = float; };
template <> struct DataValueOf<DataKind::Bool> { using Type = bool; };
template <> struct DataValueOf<DataKind::String> { using Type = std::string; };
template <> struct DataValueOf<DataKind::Object> { using Type = Ref<DataObject>; };
template <> struct DataValueOf<DataKind::Texture> { using Type = Ref<Texture>; };
template <> struct DataValueOf<DataKind::AudioClip> { using Type = Ref<AudioClip>; };
template <> struct DataValueOf<DataKind::WorldObject> { using Type = Ref<WorldObject>; };
template <> struct DataValueOf<DataKind::GUISkin> { using Type = Ref<GUISkin>; };
template <> struct DataValueOf<DataKind::Material> { using Type = Ref<Material>; };
template <> struct DataValueOf<DataKind::Font> { using Type = Ref<Font>; };
template <> struct DataValueOf<DataKind::EventAsset> { using Type = Ref<QarnEventAsset>; };
template <> struct DataValueOf<DataKind::GeneralAsset> { using Type = Ref<EngineObject>; };
template <> struct DataValueOf<DataKind::IntArray> { using Type = List<int>; };
template <> struct DataValueOf<DataKind::FloatArray> { using Type = List<float>; };
template <> struct DataValueOf<DataKind::BoolArray> { using Type = List<bool>; };
template <> struct DataValueOf<DataKind::StringArray> { using Type = List<std::string>; };
template <> struct DataValueOf<DataKind::ObjectArray> { using Type = List<Ref<DataObject>>; };
// clang-format on

/// A kind's values are exactly `T`s.
template <class T, DataKind kind>
concept ValueOfKind = std::same_as<T, typename DataValueOf<kind>::Type>;

class DataObjectArray;

/// A tree of keyed values: what settings, events and save games are made of between their records and their text.
///
/// Each kind of value has its own keys, in the order they were added, so a key stored as another kind reads as absent.
/// Values are added and never replaced: storing a key twice throws.
class DataObject : public Managed {
    QARN_DECLARE(DataObject);

public:
    /// While one stands, the objects made with `Make<DataObject>()` stand in one arena, which goes with the last of
    /// them: a save gathers some ten thousand objects that are written once and dropped together. An object that is
    /// kept after that keeps the whole arena.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        DataArena* arena;
        DataArena* outer;
    };

    DataObject();

    void Set(std::string_view key, int value);
    void Set(std::string_view key, float value);
    void Set(std::string_view key, std::same_as<bool> auto value) {
        if (!AddedShared(DataKind::Bool, key, value)) {
            table.Add(DataKind::Bool, key, {value, 0});
        }
    }
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, Ref<DataObject> value);
    void Set(std::string_view key, const List<int>& values);
    void Set(std::string_view key, const List<float>& values);
    void Set(std::string_view key, const List<bool>& values);
    void Set(std::string_view key, const List<std::string>& values);
    void Set(std::string_view key, const List<Ref<DataObject>>& values);

    template <FloatTuple T>
    void Set(std::string_view key, T value);

    template <class T>
    requires std::is_enum_v<T>
    void Set(std::string_view key, T value) { Set(key, static_cast<int>(value)); }

    template <class T>
    void Set(std::string_view key, Ref<T> asset) {
        SetAsset(DataKindOf<T>(), key, asset);
    }

    /// The same with keys hashed beforehand, for objects written from many records of one class.
    void Set(const DataKey& key, int value);
    void Set(const DataKey& key, float value);
    void Set(const DataKey& key, std::same_as<bool> auto value) {
        if (!AddedShared(DataKind::Bool, key.Text(), value)) {
            table.Add(DataKind::Bool, key, {value, 0});
        }
    }
    void Set(const DataKey& key, std::string_view value);
    void Set(const DataKey& key, Ref<DataObject> value);
    void Set(const DataKey& key, const List<Ref<DataObject>>& values);

    template <class T>
    requires std::is_enum_v<T>
    void Set(const DataKey& key, T value) { Set(key, static_cast<int>(value)); }

    template <FloatTuple T>
    void Set(const DataKey& key, T value) {
        Set(key.Text(), value);
    }

    /// Each `Get` tells whether the key is there, and takes the key as text or, where it is read from many objects,
    /// hashed beforehand. When it is not there, a single value is left as it was...
    bool Get(std::string_view key, int& value) const { return Get(DataKey(key), value); }
    bool Get(const DataKey& key, int& value) const;
    bool Get(std::string_view key, float& value) const { return Get(DataKey(key), value); }
    bool Get(const DataKey& key, float& value) const;
    bool Get(std::string_view key, bool& value) const { return Get(DataKey(key), value); }
    bool Get(const DataKey& key, bool& value) const;
    bool Get(std::string_view key, std::string& value) const { return Get(DataKey(key), value); }
    bool Get(const DataKey& key, std::string& value) const;
    bool Get(std::string_view key, Ref<DataObject>& value) const { return Get(DataKey(key), value); }
    bool Get(const DataKey& key, Ref<DataObject>& value) const;
    /// The same in line where the key stands where it was found last time, as most of a record's numbers and flags
    /// do; the rest take the call.
    template <class T>
    requires std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool>
    bool GetInline(const DataKey& key, T& value) const {
        if (const DataTable::Entry* entry = table.FindGuessed(DataKindOf<T>(), key)) {
            value = ValueOf<T>(*entry);
            return true;
        }
        return Get(key, value);
    }
    /// ...and a list is emptied.
    bool Get(std::string_view key, List<int>& values) const { return Get(DataKey(key), values); }
    bool Get(const DataKey& key, List<int>& values) const;
    bool Get(std::string_view key, List<float>& values) const { return Get(DataKey(key), values); }
    bool Get(const DataKey& key, List<float>& values) const;
    bool Get(std::string_view key, List<bool>& values) const { return Get(DataKey(key), values); }
    bool Get(const DataKey& key, List<bool>& values) const;
    bool Get(std::string_view key, List<std::string>& values) const { return Get(DataKey(key), values); }
    bool Get(const DataKey& key, List<std::string>& values) const;
    bool Get(std::string_view key, List<Ref<DataObject>>& values) const { return Get(DataKey(key), values); }
    bool Get(const DataKey& key, List<Ref<DataObject>>& values) const;

    /// Too short an array reads as all zeroes.
    template <FloatTuple T>
    bool Get(std::string_view key, T& value) const {
        return Get(DataKey(key), value);
    }
    template <FloatTuple T>
    bool Get(const DataKey& key, T& value) const;

    template <class T>
    requires std::is_enum_v<T>
    bool Get(std::string_view key, T& value) const { return Get(DataKey(key), value); }
    template <class T>
    requires std::is_enum_v<T>
    bool Get(const DataKey& key, T& value) const {
        int number = static_cast<int>(value);
        const bool found = Get(key, number);
        value = static_cast<T>(number);
        return found;
    }

    /// Throws when the stored asset is not a `T`.
    template <class T>
    bool Get(std::string_view key, Ref<T>& asset) const {
        Ref<Managed> stored;
        if (!GetAsset(DataKindOf<T>(), key, stored)) {
            return false;
        }
        Ref<T> converted = As<T>(stored);
        if (converted.IsNull() && !stored.IsNull()) {
            ThrowWrongAssetClass(key);
        }
        asset = converted;
        return true;
    }

    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        return GetOr(DataKey(key), std::move(fallback));
    }
    template <class T>
    T GetOr(const DataKey& key, T fallback) const {
        T value = fallback;
        return Get(key, value) ? value : fallback;
    }

    std::string GetOr(std::string_view key, const char* fallback) const;

    /// For older keys: `if (auto queued = data->Find<bool>("queue")) ...`.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        return Find<T>(DataKey(key));
    }
    template <class T>
    std::optional<T> Find(const DataKey& key) const {
        T value{};
        return Get(key, value) ? std::optional<T>(std::move(value)) : std::nullopt;
    }

    /// The stored text itself, which lasts until the object next changes; empty when the key is absent.
    std::string_view GetText(const DataKey& key) const {
        if (const DataTable::Entry* entry = table.FindGuessed(DataKind::String, key)) {
            return table.Bytes(entry->value);
        }
        return table.SurelyLacks(DataKind::String, key) && !shared ? std::string_view() : GetTextElsewhere(key);
    }

    /// The sub object, or none.
    Ref<DataObject> GetFile(std::string_view key) const { return GetFile(DataKey(key)); }
    Ref<DataObject> GetFile(const DataKey& key) const { return GetOr(key, Ref<DataObject>()); }
    /// The list of sub objects as the object stores it, which may hold gaps: an entry set through it is set in the
    /// object. Empty when the key is absent.
    DataObjectArray GetFileArray(std::string_view key) const;

    /// The sub object under the key where it lies, without counting a reference; null when absent. Lasts until the
    /// object next changes.
    const Ref<DataObject>* PeekFile(const DataKey& key) const {
        if (const DataTable::Entry* entry = table.FindGuessed(DataKind::Object, key)) {
            return &children[static_cast<int>(entry->value.start)];
        }
        return table.SurelyLacks(DataKind::Object, key) && !shared ? nullptr : PeekFileElsewhere(key);
    }
    /// The sub objects under the key where they lie; empty when the key is absent. Lasts until the object next changes.
    std::span<const Ref<DataObject>> PeekFileArray(const DataKey& key) const {
        // Most lists of records are stored empty.
        if (const DataTable::Entry* entry = table.FindGuessed(DataKind::ObjectArray, key);
            entry && entry->value.length == 0) {
            return {};
        }
        return PeekFileArrayElsewhere(key);
    }

    void SetAsset(DataKind kind, std::string_view key, Ref<Managed> asset);
    bool GetAsset(DataKind kind, std::string_view key, Ref<Managed>& asset) const {
        return GetAsset(kind, DataKey(key), asset);
    }
    bool GetAsset(DataKind kind, const DataKey& key, Ref<Managed>& asset) const;

    bool Contains(DataKind kind, std::string_view key) const { return Contains(kind, DataKey(key)); }
    bool Contains(DataKind kind, const DataKey& key) const {
        return table.Find(kind, key) != nullptr || (shared && SharedHas(kind, key.Text()));
    }
    bool IsEmpty() const { return table.Entries().empty() && (!shared || SharedEmpty()); }
    /// In the order they were added.
    List<std::string> Keys(DataKind kind) const;

    template <class T>
    bool Contains(std::string_view key) const {
        return Contains(DataKindOf<T>(), key);
    }
    template <class T>
    bool Contains(const DataKey& key) const {
        return Contains(DataKindOf<T>(), key);
    }

    template <class T>
    bool ContainsArray(std::string_view key) const {
        return Contains(DataArrayKindOf<T>(), key);
    }
    template <class T>
    bool ContainsArray(const DataKey& key) const {
        return Contains(DataArrayKindOf<T>(), key);
    }

    template <class T>
    bool Remove(std::string_view key) {
        return Remove(DataKindOf<T>(), key);
    }

    template <class T>
    bool RemoveArray(std::string_view key) {
        return Remove(DataArrayKindOf<T>(), key);
    }

    /// All values of one kind, the object's own map of them: a value set or removed in the map is set or removed in
    /// the object, and one stored in the object shows in the map. None while the kind holds no value. `T` is the
    /// kind's value itself: `int`, `std::string`, `Ref<DataObject>`, `Ref<Texture>`.
    template <class T>
    requires ValueOfKind < T, DataKindOf<T>()
    > Ref<DataMap<T>> GetData() { return SharedKind<T>(DataKindOf<T>()); }

    template <class T>
    requires ValueOfKind < List<T>, DataArrayKindOf<T>()
    > Ref<DataMap<List<T>>> GetArrayData() { return SharedKind<List<T>>(DataArrayKindOf<T>()); }

    /// A copy of all values of one kind, for a load that only reads them: the object goes on holding them itself.
    template <class T>
    requires ValueOfKind < T, DataKindOf<T>()
    > OrderedMap<std::string, T> GetDataCopy() const { return CopyOfKind<T>(DataKindOf<T>()); }

    template <class T>
    requires ValueOfKind < List<T>, DataArrayKindOf<T>()
    > OrderedMap<std::string, List<T>> GetArrayDataCopy() const { return CopyOfKind<List<T>>(DataArrayKindOf<T>()); }

    /// Makes the map all values of one kind, shared with whoever holds it, in place of those the object held; none
    /// leaves the kind without values.
    template <class T>
    requires ValueOfKind < T, DataKindOf<T>()
    > void SetData(Ref<DataMap<T>> values) { Share(DataKindOf<T>(), values); }

    template <class T>
    requires ValueOfKind < List<T>, DataArrayKindOf<T>()
    > void SetArrayData(Ref<DataMap<List<T>>> values) { Share(DataArrayKindOf<T>(), values); }

    /// The text together with the assets that it refers to.
    Ref<QarnDataFile> GetDataFile(const std::string& name, bool encrypt = false) const;
    /// The text alone, without asset references.
    std::string ToXML(const std::string& name) const;

    /// An object read from text or made in a batch stands in an arena, which its storage keeps until it goes.
    static void operator delete(DataObject* object, std::destroying_delete_t);
    static void* operator new(std::size_t size);
    /// Only for a construction that threw.
    static void operator delete(void* storage, std::size_t size);

private:
    friend class DataChildren;
    friend class DataObjectArray;
    friend class ReadAhead;
    friend class XMLParser;
    friend class XMLWriter;
    friend class UnreadKeys;

    /// An empty object in the arena.
    static Ref<DataObject> MakeIn(DataArena& arena);
    explicit DataObject(DataArena& arena);

    void AddChild(const Ref<DataObject>& child);
    /// Frees the tree whose root goes at once, where nothing but its objects holds them, each object but the root once,
    /// and all of them stand in the arena and hold nothing else; false where they do not, and nothing is freed.
    static bool FreedWhole(DataObject& root, DataArena& home);
    /// Takes the tree's objects in the order that their destructors would free them, while they are such a tree.
    static bool TakeTree(DataObject& root, const DataArena& home, Heap::Freeing& tree);
    /// Whether the arena's list of its objects tells of the tree whose root goes, and all of it: then `TakeListed`
    /// takes the same objects as `TakeTree`, in the same order, where they are such a tree.
    static bool Listed(const DataObject& root, const DataArena& home);
    static bool TakeListed(const DataArena& home, Heap::Freeing& tree);

    const Ref<DataObject>* PeekFileElsewhere(const DataKey& key) const;
    std::span<const Ref<DataObject>> PeekFileArrayElsewhere(const DataKey& key) const;
    std::string_view GetTextElsewhere(const DataKey& key) const;

    template <class T>
    static T ValueOf(const DataTable::Entry& entry) {
        if constexpr (std::same_as<T, bool>) {
            return entry.value.start != 0;
        } else {
            return std::bit_cast<T>(entry.value.start);
        }
    }

    [[noreturn]] static void ThrowWrongAssetClass(std::string_view key);
    /// An object of an arena that is given a child tells the arena: one of the arena's own is counted as linked, and
    /// one from elsewhere ends the arena's list of its objects.
    void Adopt(const Ref<DataObject>& child);

    bool Remove(DataKind kind, std::string_view key);

    // The kinds that the object shares as maps, which hold their values in place of the table.
    class SharedKinds;
    /// The kind's map, where it is shared.
    DataMapBase* SharedMap(DataKind kind) const;
    bool SharedHas(DataKind kind, std::string_view key) const;
    bool SharedEmpty() const;
    /// Makes the map the kind's values, or the kind empty when there is none; the table lets go of the kind's own.
    void Share(DataKind kind, Ref<DataMapBase> values);
    /// Stores the value in the kind's map, where the kind is shared.
    template <class V>
    bool AddedShared(DataKind kind, std::string_view key, const V& value) {
        if (!shared) {
            return false;
        }
        auto* map = static_cast<DataMap<V>*>(SharedMap(kind));
        if (!map) {
            return false;
        }
        map->Add(key, value);
        return true;
    }
    /// Reads the value from the kind's map, where the kind is shared.
    template <class V>
    bool FoundShared(DataKind kind, std::string_view key, V& value) const {
        if (!shared) {
            return false;
        }
        const auto* map = static_cast<const DataMap<V>*>(SharedMap(kind));
        const V* found = map ? map->Find(key) : nullptr;
        if (found) {
            value = *found;
        }
        return found != nullptr;
    }

    template <class V>
    OrderedMap<std::string, V> CopyOfKind(DataKind kind) const {
        OrderedMap<std::string, V> values;
        for (const std::string& key : Keys(kind)) {
            V value{};
            Get(key, value);
            values.Set(key, std::move(value));
        }
        return values;
    }

    template <class V>
    Ref<DataMap<V>> SharedKind(DataKind kind) {
        if (DataMapBase* held = SharedMap(kind)) {
            return Ref<DataMap<V>>(static_cast<DataMap<V>*>(held));
        }
        const List<std::string> keys = Keys(kind);
        if (keys.IsEmpty()) {
            return {};
        }
        auto values = Make<DataMap<V>>();
        for (const std::string& key : keys) {
            V value{};
            Get(key, value);
            values->Add(key, std::move(value));
        }
        Share(kind, values);
        return values;
    }

    /// An object whose kinds are shared is written as a plain object with the same values.
    Ref<DataObject> Settled() const;

    DataTable table;
    /// What the table's entries for sub objects and for assets point into. The children stand in the arena that the
    /// object stands in, if it does.
    DataChildren children;
    List<Ref<Managed>> assets;
    /// None but for an object that shares a kind, after what the reader and the writer read of every object.
    Ref<SharedKinds> shared;
    /// That of the innermost batch of this thread, if one stands.
    static constinit inline thread_local DataArena* batch = nullptr;
};

/// A list of sub objects where its object stores it: what is set at an index is set in the object. It has the length
/// that the list had when it was stored.
class DataObjectArray {
public:
    DataObjectArray() = default;

    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    /// Throws out of range. The entry is set with `Set`.
    const Ref<DataObject> operator[](int index) const;
    Ref<DataObject> GetOr(int index) const { return HasIndex(index) ? (*this)[index] : Ref<DataObject>(); }
    /// Throws out of range.
    void Set(int index, Ref<DataObject> value);

    /// A copy of the entries.
    List<Ref<DataObject>> Items() const;
    operator List<Ref<DataObject>>() const { return Items(); }

    class Iterator {
    public:
        Iterator(const DataObjectArray* array, int at) : array(array), at(at) {}
        Ref<DataObject> operator*() const { return (*array)[at]; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        const DataObjectArray* array;
        int at;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }

private:
    friend class DataObject;

    /// A run of the object's children, or, where the object shares its lists of sub objects, the list of a key there.
    DataObjectArray(Ref<DataObject> owner, std::string key, std::uint32_t start, std::uint32_t length)
        : owner(std::move(owner)), start(start), length(length), key(std::move(key)) {}
    DataObjectArray(Ref<DataObject> owner, std::string key)
        : owner(std::move(owner)), key(std::move(key)), inMap(true) {}

    /// Once the object has moved its lists of sub objects into a shared map, a run taken before goes by the key's list
    /// there, which the map made from that run: what is set through either is set in both.
    bool InMap() const;
    List<Ref<DataObject>>* SharedList() const;

    Ref<DataObject> owner;
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::string key;
    bool inMap = false;
};

template <class V>
void DataMap<V>::CopyInto(DataObject& into) const {
    for (auto [key, value] : *this) {
        into.Set(key, value);
    }
}

}  // namespace QarnFramework
