#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/list.h"

namespace Foundation {
namespace Detail {

/// Finds the slots that have a given hash. Slots are numbered in the order added and stay put until `Compact`.
class HashIndex {
public:
    int SlotCount() const { return links_.Count(); }
    int LiveCount() const { return live_; }
    bool IsLive(int slot) const { return links_[slot] != kRemoved; }
    /// The first live slot at or after `slot`, or a number beyond the last.
    int SkipRemoved(int slot) const;

    /// The first slot that may have this hash, or -1; `Next` gives the others.
    int First(std::size_t hash) const { return buckets_.IsEmpty() ? -1 : buckets_[BucketOf(Fold(hash))]; }
    int Next(int slot) const { return links_[slot]; }

    void Append(std::size_t hash);
    void Remove(int slot);
    void Clear();
    /// Makes room for `count` live slots, so that filling up to them sizes the buckets no more.
    void Reserve(int count);

    bool IsSparse() const { return SlotCount() > 2 * live_ + 8; }
    /// Closes the gaps, telling the owner of the slots' contents about each move.
    void Compact(FunctionRef<void(int from, int to)> move);

private:
    static constexpr int kRemoved = -2;

    static int Fold(std::size_t hash) { return static_cast<int>(std::uint64_t{hash} * 0x9E3779B97F4A7C15 >> 33); }
    int BucketOf(int folded) const { return folded & (buckets_.Count() - 1); }
    void Link(int slot);
    static int BucketCountFor(int live);
    void Rebuild();
    void Rebuild(int bucketCount);

    List<int> buckets_;
    List<int> links_;
    List<int> hashes_;
    int live_ = 0;
};

/// A hash of a text that reads it eight bytes at a time; short names, the common keys, take a few instructions.
inline std::size_t HashText(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0xFF51AFD7ED558CCD;
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        return hash ^ (hash >> 32);
    };
    const char* bytes = text.data();
    std::size_t left = text.size();
    std::uint64_t hash = 0x9E3779B97F4A7C15 ^ left;
    for (; left >= 8; bytes += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        hash = mix(hash, word);
    }
    std::uint64_t tail = 0;
    if (left >= 4) {
        std::uint32_t low;
        std::uint32_t high;
        std::memcpy(&low, bytes, 4);
        std::memcpy(&high, bytes + left - 4, 4);
        tail = std::uint64_t{high} << 32 | low;
    } else if (left > 0) {
        const auto byte = [&](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(bytes[at])}; };
        tail = byte(0) << 16 | byte(left / 2) << 8 | byte(left - 1);
    }
    return mix(hash, tail);
}

/// Whether two texts are the same, read eight bytes at a time in line; a call to the library costs more than the
/// comparison of a short name.
inline bool SameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) {
        return false;
    }
    const char* x = a.data();
    const char* y = b.data();
    const auto word = [](const char* at) {
        std::uint64_t value;
        std::memcpy(&value, at, 8);
        return value;
    };
    const auto half = [](const char* at) {
        std::uint32_t value;
        std::memcpy(&value, at, 4);
        return value;
    };
    if (size >= 8) {
        // Whole words, then the last eight bytes, which may overlap the word before them.
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            if (word(x + at) != word(y + at)) {
                return false;
            }
        }
        return word(x + size - 8) == word(y + size - 8);
    }
    if (size >= 4) {
        return ((half(x) ^ half(y)) | (half(x + size - 4) ^ half(y + size - 4))) == 0;
    }
    // The first, middle and last bytes cover every text of one to three.
    return size == 0 || (x[0] == y[0] && x[size / 2] == y[size / 2] && x[size - 1] == y[size - 1]);
}

template <class K>
std::size_t HashOf(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return HashText(key);
    } else if constexpr (kIsRef<K>) {
        return reinterpret_cast<std::size_t>(key.Owner());
    } else if constexpr (requires { key.Hash(); }) {
        return key.Hash();
    } else if constexpr (requires { key.first, key.second; }) {
        return HashOf(key.first) * 1000003 + HashOf(key.second);
    } else {
        return std::hash<K>()(key);
    }
}

}  // namespace Detail

/// A hash map that is walked in the order of insertion. Keys are numbers, texts, references, pairs of those, or
/// structs with `==` and `Hash()`. Like `List`, its iterator yields copies and it may change while it is walked;
/// `Entries` lends the entries in place instead.
template <class K, class V>
class OrderedMap {
    using Lookup = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

    /// Yields the entries where they are, as a pair of references. The walk reads the map afresh at each step, as the
    /// copying iterator does, so it sees the same entries whatever changes on the way.
    template <class Map, class Value>
    class PlaceIterator {
    public:
        explicit PlaceIterator(Map* map) : map_(map), slot_(map->index_.SkipRemoved(0)) {}

        std::pair<const K&, Value&> operator*() const { return {map_->keys_[slot_], map_->values_[slot_]}; }
        PlaceIterator& operator++() {
            slot_ = map_->index_.SkipRemoved(slot_ + 1);
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return slot_ >= map_->keys_.Count(); }

    private:
        Map* map_;
        int slot_;
    };

    template <class Map, class Value>
    struct InPlace {
        Map* map;
        PlaceIterator<Map, Value> begin() const { return PlaceIterator<Map, Value>(map); }
        std::default_sentinel_t end() const { return {}; }
    };

public:
    class Iterator {
    public:
        Iterator() = default;
        explicit Iterator(const OrderedMap* map) : map_(map), slot_(map->index_.SkipRemoved(0)) {}

        std::pair<K, V> operator*() const { return {map_->keys_[slot_], map_->values_[slot_]}; }
        Iterator& operator++() {
            slot_ = map_->index_.SkipRemoved(slot_ + 1);
            return *this;
        }
        bool operator==(const Iterator&) const { return !map_ || slot_ >= map_->keys_.Count(); }

    private:
        const OrderedMap* map_ = nullptr;
        int slot_ = 0;
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    int Count() const { return index_.LiveCount(); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(Lookup key) const { return SlotOf(key) >= 0; }

    /// The value in place, or null. Like any element reference, it is good only until the next call.
    V* Find(Lookup key) & {
        const int slot = SlotOf(key);
        return slot < 0 ? nullptr : &values_[slot];
    }
    const V* Find(Lookup key) const& { return const_cast<OrderedMap&>(*this).Find(key); }
    /// Throws when the key is absent.
    V Get(Lookup key) const {
        const V* value = Find(key);
        return value ? *value : throw Error("The key is not in the map");
    }
    V GetOr(Lookup key, V fallback = {}) const { return values_.GetOr(SlotOf(key), std::move(fallback)); }

    /// Adds an empty value when the key is absent. A new key is hashed once, for both the look-up and its place.
    V& operator[](Lookup key) & {
        const std::size_t hash = Detail::HashOf(key);
        const int slot = SlotOf(key, hash);
        return values_[slot >= 0 ? slot : Append(K(key), V(), hash)];
    }
    /// A key that is already there keeps its place.
    void Set(Lookup key, V value) & {
        const std::size_t hash = Detail::HashOf(key);
        if (const int slot = SlotOf(key, hash); slot >= 0) {
            values_[slot] = std::move(value);
        } else {
            Append(K(key), std::move(value), hash);
        }
    }
    bool TryAdd(Lookup key, V value) & {
        const std::size_t hash = Detail::HashOf(key);
        if (SlotOf(key, hash) >= 0) {
            return false;
        }
        Append(K(key), std::move(value), hash);
        return true;
    }
    /// A key of the map's own type, given up by the caller, is moved in rather than copied; it is left as it was when
    /// it is already there.
    template <std::same_as<K> Key>
    bool TryAdd(Key&& key, V value) & {
        const std::size_t hash = Detail::HashOf(key);
        if (SlotOf(key, hash) >= 0) {
            return false;
        }
        Append(std::move(key), std::move(value), hash);
        return true;
    }
    /// Throws when the key is already there.
    void Add(Lookup key, V value) & {
        if (!TryAdd(key, std::move(value))) {
            throw Error("The key is already in the map");
        }
    }
    bool Remove(Lookup key) & {
        const int slot = SlotOf(key);
        if (slot >= 0) {
            index_.Remove(slot);
            keys_[slot] = K();
            values_[slot] = V();
        }
        return slot >= 0;
    }
    void Clear() & {
        index_.Clear();
        keys_.Clear();
        values_.Clear();
    }
    /// Makes room for `count` entries in all, for a map that is about to be filled with a known number of them.
    void Reserve(int count) & {
        // Removed slots keep their place until the map closes the gaps.
        const int slots = index_.SlotCount() - Count() + count;
        index_.Reserve(count);
        keys_.Reserve(slots);
        values_.Reserve(slots);
    }

    List<K> Keys() const { return Live(keys_); }
    List<V> Values() const { return Live(values_); }
    Iterator begin() const { return Iterator(this); }
    Iterator end() const { return Iterator(); }
    /// The live entries in place, without a copy of each. The map may change during the walk, which goes on from the
    /// next live slot: an entry added is seen, one removed before it is reached is not, a value changed is seen as it
    /// is then; an addition to a map with many removed slots closes the gaps first, which moves the entries under this
    /// walk as under the copying one. The references of a step are good only until the map changes: whatever is needed
    /// after a call that may add or remove entries is copied out first.
    InPlace<OrderedMap, V> Entries() & { return {this}; }
    InPlace<const OrderedMap, const V> Entries() const& { return {this}; }
    void Entries() && = delete;

    void Trace(Tracer& tracer) { tracer(keys_, values_); }

private:
    static bool SameKey(const K& stored, Lookup key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return Detail::SameText(stored, key);
        } else {
            return stored == key;
        }
    }

    int SlotOf(Lookup key) const { return SlotOf(key, Detail::HashOf(key)); }

    int SlotOf(Lookup key, std::size_t hash) const {
        int slot = index_.First(hash);
        while (slot >= 0 && !SameKey(keys_[slot], key)) {
            slot = index_.Next(slot);
        }
        return slot;
    }

    /// `hash` is the key's `Detail::HashOf`.
    int Append(K key, V value, std::size_t hash) {
        if (index_.IsSparse()) {
            index_.Compact([this](int from, int to) {
                keys_.Swap(from, to);
                values_.Swap(from, to);
            });
            keys_.RemoveRange(Count(), keys_.Count() - Count());
            values_.RemoveRange(Count(), values_.Count() - Count());
        }
        index_.Append(hash);
        keys_.Add(std::move(key));
        values_.Add(std::move(value));
        return keys_.Count() - 1;
    }

    template <class T>
    List<T> Live(const List<T>& slots) const {
        List<T> result;
        result.Reserve(Count());
        for (int slot = index_.SkipRemoved(0); slot < slots.Count(); slot = index_.SkipRemoved(slot + 1)) {
            result.Add(slots[slot]);
        }
        return result;
    }

    Detail::HashIndex index_;
    List<K> keys_;
    List<V> values_;
};

}  // namespace Foundation
