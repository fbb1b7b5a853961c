#pragma once

#include "framework/core/data/data_children.h"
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
    void Set(std::string_view key, std::same_as<bool> auto value) { table.Add(DataKind::Bool, key, {value, 0}); }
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
    void Set(const DataKey& key, std::same_as<bool> auto value) { table.Add(DataKind::Bool, key, {value, 0}); }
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
        return table.SurelyLacks(DataKind::String, key) ? std::string_view() : GetTextElsewhere(key);
    }

    /// The sub object, or none.
    Ref<DataObject> GetFile(std::string_view key) const { return GetFile(DataKey(key)); }
    Ref<DataObject> GetFile(const DataKey& key) const { return GetOr(key, Ref<DataObject>()); }
    /// The sub objects, which may hold gaps; empty when the key is absent.
    List<Ref<DataObject>> GetFileArray(std::string_view key) const;

    /// The sub object under the key where it lies, without counting a reference; null when absent. Lasts until the
    /// object next changes.
    const Ref<DataObject>* PeekFile(const DataKey& key) const {
        if (const DataTable::Entry* entry = table.FindGuessed(DataKind::Object, key)) {
            return &children[static_cast<int>(entry->value.start)];
        }
        return table.SurelyLacks(DataKind::Object, key) ? nullptr : PeekFileElsewhere(key);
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
    bool Contains(DataKind kind, const DataKey& key) const { return table.Find(kind, key) != nullptr; }
    bool IsEmpty() const { return table.Entries().empty(); }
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
        return table.Remove(DataKindOf<T>(), key);
    }

    template <class T>
    bool RemoveArray(std::string_view key) {
        return table.Remove(DataArrayKindOf<T>(), key);
    }

    /// A copy of all values of one kind.
    template <class T>
    OrderedMap<std::string, T> GetData() const {
        return GetAll<T>(DataKindOf<T>());
    }

    template <class T>
    OrderedMap<std::string, List<T>> GetArrayData() const {
        return GetAll<List<T>>(DataArrayKindOf<T>());
    }

    /// Replaces all values of one kind.
    template <class T>
    void SetData(const OrderedMap<std::string, T>& values) {
        SetAll(DataKindOf<T>(), values);
    }

    template <class T>
    void SetArrayData(const OrderedMap<std::string, List<T>>& values) {
        SetAll(DataArrayKindOf<T>(), values);
    }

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
    static bool TakeListed(const DataObject& root, const DataArena& home, Heap::Freeing& tree);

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

    template <class T>
    OrderedMap<std::string, T> GetAll(DataKind kind) const {
        OrderedMap<std::string, T> values;
        for (const std::string& key : Keys(kind)) {
            values.Set(key, GetOr(key, T{}));
        }
        return values;
    }

    template <class T>
    void SetAll(DataKind kind, const OrderedMap<std::string, T>& values) {
        for (const std::string& key : Keys(kind)) {
            table.Remove(kind, key);
        }
        for (auto [key, value] : values) {
            Set(key, value);
        }
    }

    DataTable table;
    /// What the table's entries for sub objects and for assets point into. The children stand in the arena that the
    /// object stands in, if it does.
    DataChildren children;
    List<Ref<Managed>> assets;
    /// That of the innermost batch of this thread, if one stands.
    static constinit inline thread_local DataArena* batch = nullptr;
};

}  // namespace QarnFramework
