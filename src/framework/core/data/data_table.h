#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace QarnFramework {

/// The kinds of value that a `DataObject` holds. Each kind has its own keys.
enum class DataKind : std::uint8_t {
    Int,
    Float,
    Bool,
    String,
    IntArray,
    FloatArray,
    BoolArray,
    StringArray,
    Object,
    ObjectArray,
    Texture,
    AudioClip,
    WorldObject,
    GUISkin,
    Material,
    Font,
    EventAsset,
    GeneralAsset,
};

/// The storage behind a `DataObject`: one run of entries for all kinds, in the order they were added, and one buffer
/// for their keys, texts and arrays. A project is some hundred thousand small objects, so allocations are what counts.
class DataTable {
public:
    /// A stretch of the buffer, or of a list that the owner keeps. A number is held in `start` itself.
    struct Range {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };

    struct Entry {
        std::uint32_t hash;
        DataKind kind;
        Range key;
        Range value;
    };

    std::span<const Entry> Entries() const { return entries; }
    const Entry* Find(DataKind kind, std::string_view key) const;
    /// Throws when the kind already has the key.
    void Add(DataKind kind, std::string_view key, Range value);
    bool Remove(DataKind kind, std::string_view key);
    /// Keeps the memory, for the next object.
    void Clear();

    /// Copies bytes into the buffer.
    Range Keep(std::string_view bytes);
    std::string_view Bytes(Range range) const { return {buffer.data() + range.start, range.length}; }

private:
    void AddToIndex(std::uint32_t position);
    void RebuildIndex();

    std::vector<Entry> entries;
    std::vector<char> buffer;
    /// An open-addressed table of positions plus one. Only large objects have it.
    std::vector<std::uint32_t> index;
    /// One bit for each hash present, so that most misses need no search.
    std::uint64_t hashFilter = 0;
};

}  // namespace QarnFramework
