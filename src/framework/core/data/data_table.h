#pragma once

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

/// A key stored again in a table, which keeps its first value.
class DuplicateKeyError : public Error {
public:
    explicit DuplicateKeyError(std::string_view key);

    const std::string& Key() const { return key; }

private:
    std::string key;
};

namespace Detail {

inline std::uint64_t MixWord(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
    return hash ^ (hash >> 32);
}

inline std::uint64_t LoadWord(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    return word;
}

/// The last one to seven bytes of a key, without a copy of unknown length.
inline std::uint64_t LoadTail(const char* at, std::size_t left) {
    std::uint64_t word = 0;
    if (left >= 4) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::memcpy(&low, at, 4);
        std::memcpy(&high, at + left - 4, 4);
        word = low | (std::uint64_t{high} << 32);
    } else {
        word = static_cast<unsigned char>(at[0]);
        word |= std::uint64_t{static_cast<unsigned char>(at[left / 2])} << 8;
        word |= std::uint64_t{static_cast<unsigned char>(at[left - 1])} << 16;
    }
    return word;
}

/// Whether two runs of `length` bytes are equal, without a library call: keys are short and compared very often.
inline bool SameBytes(const char* a, const char* b, std::size_t length) {
    if (length >= 8) {
        std::size_t at = 0;
        for (; at + 8 < length; at += 8) {
            if (LoadWord(a + at) != LoadWord(b + at)) {
                return false;
            }
        }
        return LoadWord(a + length - 8) == LoadWord(b + length - 8);
    }
    return length == 0 || LoadTail(a, length) == LoadTail(b, length);
}

/// Most copies are of a key, a few bytes long, where a library call costs more than the copy.
inline void CopyBytes(char* to, const char* from, std::size_t length) {
    if (length >= 8 && length <= 16) {
        const std::uint64_t head = LoadWord(from);
        const std::uint64_t tail = LoadWord(from + length - 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + length - 8, &tail, 8);
    } else if (length >= 4 && length < 8) {
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + length - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + length - 4, &tail, 4);
    } else if (length > 0) {
        std::memcpy(to, from, length);
    }
}

}  // namespace Detail

/// The one copy of a key's text that all tables share. Each distinct key is kept once while any table is alive: a
/// project has a few thousand of them, held by a million entries, so a table holds the key's number in place of its
/// own copy, and two keys are the same exactly when their numbers are. A short key's text stands in the pooled key
/// itself, beside its words, so that finding a key reads one line of memory rather than three places.
struct alignas(64) PooledKey {
    static constexpr std::size_t kInlineText = 36;

    PooledKey() = default;
    PooledKey(const PooledKey&) = delete;
    PooledKey& operator=(const PooledKey&) = delete;

    std::string_view text;
    std::uint64_t words = 0;
    std::uint32_t number = 0;
    char inlineText[kInlineText];
};

static_assert(sizeof(PooledKey) == 64);

class KeysApart;
class DataObject;

namespace Detail {
struct PooledKeys;
struct KeyFollowers;
}  // namespace Detail

/// Where the pooled keys are kept. Like the heap, it is used by one thread at a time; a text read on another thread
/// pools its keys apart, in `KeysApart`.
class KeyPool {
public:
    KeyPool() = delete;

    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    /// Keys stand in blocks of this many, which never move: a key's text lasts as long as the pool keeps it.
    static constexpr std::uint32_t kBlockBits = 10;
    static constexpr std::uint32_t kBlockSize = 1U << kBlockBits;

    /// The number of a key hashed to `words`, or `kNone` when no table has ever held it.
    static std::uint32_t Find(std::string_view text, std::uint64_t words);
    /// Tables name their keys by number, and the walks that need the text ask for it for every entry.
    static const PooledKey& Get(std::uint32_t number) {
        if (number < numberedCount) {
            return At(number);
        }
        return GetMissing(number);
    }
    /// The number of keys pooled.
    static std::size_t Count();

    /// What a number found before is worth: the pool forgets all its keys, and gives their numbers to others, once no
    /// table holds any and there are many of them. Texts of every kind read one after another would otherwise pile up.
    static std::uint32_t Generation() { return generation; }
    /// How many keys have been pooled in all: a key that was not found stays absent until this changes.
    static std::uint64_t Added() { return added; }
    static void TableMade() { ++tables; }
    static void TableGone() { TablesGone(1); }
    /// The tables of a tree that goes together, as if each went by itself.
    static void TablesGone(std::size_t count) {
        tables -= count;
        if (count != 0 && tables == 0) {
            EmptyIfLarge();
        }
    }

    /// The key's number, given on the first call for a text. Most keys are found in the first slot they hash to.
    static std::uint32_t Intern(std::string_view text, std::uint64_t words) {
        if (slots) {
            const std::uint32_t number = slots[words & mask];
            if (number != kNone) {
                const PooledKey& first = At(number);
                if (first.words == words && first.text.size() == text.size() &&
                    Detail::SameBytes(first.text.data(), text.data(), text.size())) {
                    return number;
                }
            }
        }
        return InternElsewhere(text, words);
    }

    /// Keys are read eight bytes at a time: hashing them is a good part of reading a project. The length is mixed in
    /// first, so the overlapping reads of a short tail cannot make two keys of different lengths alike.
    static std::uint64_t Words(std::string_view text) {
        std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ text.size();
        const char* at = text.data();
        std::size_t left = text.size();
        for (; left > 8; at += 8, left -= 8) {
            hash = Detail::MixWord(hash, Detail::LoadWord(at));
        }
        if (left == 8) {
            hash = Detail::MixWord(hash, Detail::LoadWord(at));
        } else if (left > 0) {
            hash = Detail::MixWord(hash, Detail::LoadTail(at, left));
        }
        return hash;
    }

private:
    friend class KeysApart;

    static const PooledKey& At(std::uint32_t number) { return blocks[number >> kBlockBits][number & (kBlockSize - 1)]; }
    static std::uint32_t InternElsewhere(std::string_view text, std::uint64_t words);
    static void EmptyIfLarge();
    static const PooledKey& GetMissing(std::uint32_t number);
    static void KeepNumbered();

    /// The open-addressed table of the numbers of all pooled keys, by their words, `kNone` where empty; its size is a
    /// power of two. None before the first key.
    static inline const std::uint32_t* slots = nullptr;
    static inline std::size_t mask = 0;
    /// Those of this thread: a thread that reads apart counts its own until they join.
    static constinit inline thread_local std::size_t tables = 0;
    static inline std::uint32_t generation = 0;
    static inline std::uint64_t added = 0;
    /// The blocks of pooled keys, in the order of their numbers.
    static inline const PooledKey* const* blocks = nullptr;
    static inline std::size_t numberedCount = 0;
};

/// A key whose bytes are hashed once, so that it can be looked up in many objects, under any kind, without reading
/// them again. It also remembers where it was found last: objects written from records of one class hold their keys in
/// the same places, so that is where the next object has it too.
class DataKey {
public:
    explicit DataKey(std::string_view text) : text(text), words(KeyPool::Words(text)) {}

    std::string_view Text() const { return text; }

    /// The key's number in the pool, or `KeyPool::kNone` while no table holds it. Once found it is kept until the
    /// pool is emptied, and a key that is not there is looked for again only once the pool has more keys.
    std::uint32_t Pooled() const {
        if (pooledIn != KeyPool::Generation() || (pooled == KeyPool::kNone && missedAt != KeyPool::Added())) {
            pooled = KeyPool::Find(text, words);
            pooledIn = KeyPool::Generation();
            missedAt = KeyPool::Added();
        }
        return pooled;
    }

private:
    friend class DataTable;

    static constexpr std::uint32_t kNowhere = std::numeric_limits<std::uint32_t>::max();

    std::string_view text;
    std::uint64_t words = 0;
    mutable std::uint32_t pooled = KeyPool::kNone;
    mutable std::uint32_t pooledIn = 0;
    mutable std::uint64_t missedAt = std::numeric_limits<std::uint64_t>::max();
    /// Only a guess, checked at each look-up.
    mutable std::uint32_t lastPosition = kNowhere;
};

/// The memory of the tables read from one text, or gathered for one save, in a few large blocks that are freed together
/// when the last table that uses them goes. Reading a project makes a hundred thousand tables, and a save some ten
/// thousand, whose storage one by one cost more than the reading or the writing. Like the heap, it is used by one
/// thread at a time.
class DataArena {
public:
    DataArena() = default;
    DataArena(const DataArena&) = delete;
    DataArena& operator=(const DataArena&) = delete;

    /// Aligned for any of the tables' items.
    void* Allocate(std::size_t bytes) { return Take(items, bytes); }
    /// The same for an object: the objects stand together, apart from their items, so that a walk over them, as a
    /// tree's free makes, reads one line of memory after another.
    void* AllocateObject(std::size_t bytes) { return Take(objects, bytes); }

    void Retain() { ++users; }
    /// Frees the arena with its last user, or with the last of `count` users that go together.
    void Release(int count = 1) {
        users -= count;
        if (users == 0) {
            delete this;
        }
    }

    /// Whether a tree of its objects whose root goes may be freed with it at once, without their destructors. Not the
    /// objects of a batch, which may be of classes made from `DataObject`, nor once a tree was found held otherwise.
    bool GoesWhole() const { return goesWhole; }
    void GoByOne() { goesWhole = false; }

    /// The tables in the arena count their entries that no look-up has found yet, or more where some went unread with
    /// their table. Once none is left and no object from elsewhere was put into one of them, a tree read from the text
    /// has no unread key, and need not be walked to find that out.
    void AddUnread(std::size_t count) { unread += count; }
    void ReadOne() { --unread; }
    void TakeUnread(std::size_t count) { unread -= count; }
    void HoldsOthers() { holdsOthers = true; }
    /// A tree read in parts stands in the arenas of the parts too, which this one keeps and counts with its own.
    void AddPart(DataArena& part) {
        part.Retain();
        parts.push_back(&part);
    }
    bool AllRead() const {
        return unread == 0 && !holdsOthers &&
               std::ranges::all_of(parts, [](const DataArena* part) { return part->AllRead(); });
    }

    /// The objects made in the arena, in the order they were made, and how many of them the lists of children of its
    /// objects hold: what a tree's free needs to take all of them at once without walking the tree. Whatever may give
    /// one of them another holder, or take one out of its list, ends the list (`Unlist`): an object of it going by
    /// itself, a list of children emptied or shown to the collector, an asset or an object from elsewhere held.
    void Made(const Managed& object) {
        if (listed) {
            if (made.capacity() == 0) {
                TakeSpareList();
            }
            made.push_back(&object);
        }
    }
    void Linked(std::size_t count = 1) { links += count; }
    void Unlist() {
        listed = false;
        if (made.capacity() != 0) {
            GiveListBack();
        }
    }
    /// Whether `Objects` and `Links` still tell of all its objects; never for a tree read in parts.
    bool Listed() const { return listed && parts.empty(); }
    std::span<const Managed* const> Objects() const { return made; }
    std::size_t Links() const { return links; }

private:
    static constexpr std::size_t kAlignment = 8;

    /// Where the next bytes of one kind are taken from, and how large its next block is.
    struct Room {
        char* next = nullptr;
        std::size_t left = 0;
        std::size_t blockSize = 64 * 1024;
    };

    ~DataArena();
    void AddBlock(Room& room, std::size_t bytes);
    /// The list of objects starts in the room that an arena before it left, and leaves its own for the next: grown anew
    /// by doublings for every text read, the list of a tree of a hundred thousand objects took and gave back some
    /// seventeen blocks of the heap each time.
    void TakeSpareList();
    void GiveListBack();

    void* Take(Room& room, std::size_t bytes) {
        bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
        if (bytes > room.left) {
            AddBlock(room, bytes);
        }
        void* at = room.next;
        room.next += bytes;
        room.left -= bytes;
        return at;
    }

    struct Block;
    Block* blocks = nullptr;
    Room items;
    Room objects;
    int users = 0;
    std::size_t unread = 0;
    bool holdsOthers = false;
    bool goesWhole = true;
    std::vector<DataArena*> parts;
    bool listed = true;
    std::vector<const Managed*> made;
    std::size_t links = 0;
};

/// A growing array of plain values, in the memory of the table that holds it: the table's arena where it has one, and
/// the heap where it has none. The table passes its arena to every call that takes or frees memory, so the array holds
/// no more than where its items are and how many there are and have room.
template <class T>
class TableItems {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    TableItems() = default;
    TableItems(const TableItems&) = delete;
    TableItems& operator=(const TableItems&) = delete;

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* data() { return items; }
    const T* data() const { return items; }
    T& operator[](std::size_t i) { return items[i]; }
    const T& operator[](std::size_t i) const { return items[i]; }
    T& back() { return items[count - 1]; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

    void push_back(const T& item, DataArena* arena) {
        Reserve(std::size_t{count} + 1, arena);
        items[count++] = item;
    }

    /// Whether one more item fits in the room there is.
    bool HasRoom() const { return count < capacity; }
    /// `push_back` where `HasRoom` holds.
    void PushInRoom(const T& item) { items[count++] = item; }

    /// The caller keeps the total below 4 G items. Every text that a table keeps comes through here, and most fit in
    /// the room there is: that path leaves the copy for last and keeps growing apart, so that it saves no register.
    void Append(const T* from, std::size_t added, DataArena* arena) {
        if (added > capacity - count) {
            return AppendGrown(from, added, arena);
        }
        T* at = items + count;
        count += static_cast<std::uint32_t>(added);
        Detail::CopyBytes(reinterpret_cast<char*>(at), reinterpret_cast<const char*>(from), added * sizeof(T));
    }

    void Erase(std::size_t at) {
        std::memmove(items + at, items + at + 1, (count - at - 1) * sizeof(T));
        --count;
    }

    void clear() { count = 0; }

    /// `length` zero items.
    void AssignZeroes(std::size_t length, DataArena* arena) {
        count = 0;
        Reserve(length, arena);
        std::memset(items, 0, length * sizeof(T));
        count = static_cast<std::uint32_t>(length);
    }

    /// Takes `length` items that stand in the arena, as they are and without room for more, in place of none.
    void Place(T* at, std::size_t length) {
        items = at;
        count = static_cast<std::uint32_t>(length);
        capacity = count;
    }

    /// Gives the memory back where it came from the heap; the arena's goes with the arena.
    void Free(DataArena* arena) {
        if (!arena) {
            delete[] items;
        }
        items = nullptr;
        count = 0;
        capacity = 0;
    }

private:
    /// The room taken first: a few entries or words, or a few short texts.
    static constexpr std::size_t kFirstRoom = std::max<std::size_t>(4, 32 / sizeof(T));

    /// `Append` where the items need more room.
    void AppendGrown(const T* from, std::size_t added, DataArena* arena);

    /// Called for every item added.
    void Reserve(std::size_t needed, DataArena* arena) {
        if (needed > capacity) {
            Grow(needed, arena);
        }
    }

    void Grow(std::size_t needed, DataArena* arena) {
        std::size_t grown = std::max<std::size_t>(std::size_t{capacity} * 2, kFirstRoom);
        while (grown < needed) {
            grown *= 2;
        }
        T* moved = arena ? static_cast<T*>(arena->Allocate(grown * sizeof(T))) : new T[grown];
        if (count > 0) {
            std::memcpy(moved, items, count * sizeof(T));
        }
        if (!arena) {
            delete[] items;
        }
        items = moved;
        capacity = static_cast<std::uint32_t>(grown);
    }

    T* items = nullptr;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
};

template <class T>
void TableItems<T>::AppendGrown(const T* from, std::size_t added, DataArena* arena) {
    Grow(std::size_t{count} + added, arena);
    Detail::CopyBytes(reinterpret_cast<char*>(items + count), reinterpret_cast<const char*>(from), added * sizeof(T));
    count += static_cast<std::uint32_t>(added);
}

/// The storage behind a `DataObject`: one run of entries for all kinds, in the order they were added, and one buffer
/// for their texts and arrays. The keys are pooled. A project is some hundred thousand small objects, so allocations
/// are what counts. A table in an arena takes all its memory there, and one outside it all from the heap.
class DataTable {
public:
    DataTable() { KeyPool::TableMade(); }
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;
    ~DataTable() {
        if (arena) {
            arena->Release();
        } else {
            entries.Free(nullptr);
            buffer.Free(nullptr);
            index.Free(nullptr);
        }
        KeyPool::TableGone();
    }

    /// A stretch of the buffer, or of a list that the owner keeps. A number is held in `start` itself.
    struct Range {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };

    /// Where a key of a kind is looked for in an index. Keys are numbered in the order they were first pooled, and the
    /// keys of one object mostly come together, so an odd multiple of the number spreads them over the slots.
    static std::uint32_t HashOf(std::uint32_t key, DataKind kind) {
        return (key ^ (std::uint32_t{static_cast<std::uint8_t>(kind)} << 27)) * 0x9E3779B1U;
    }

    /// Sixteen bytes: a project holds a million of them.
    struct Entry {
        /// In the key pool.
        std::uint32_t key;
        DataKind kind;
        /// Whether a look-up has found it: what no class asks for is a key that no class reads.
        mutable bool read = false;
        Range value;

        std::string_view Key() const { return KeyPool::Get(key).text; }
        std::uint32_t Hash() const { return HashOf(key, kind); }
    };

    std::span<const Entry> Entries() const { return {entries.data(), entries.size()}; }
    const Entry* Find(DataKind kind, std::string_view key) const { return Find(kind, DataKey(key)); }
    /// Most reads find the key where it was last time, and most misses are settled by the filter without a call.
    const Entry* Find(DataKind kind, const DataKey& key) const {
        const std::uint32_t pooled = key.Pooled();
        if (pooled == KeyPool::kNone) {
            return nullptr;
        }
        if (key.lastPosition < entries.size()) {
            const Entry& guessed = entries[key.lastPosition];
            if (guessed.key == pooled && guessed.kind == kind) {
                MarkRead(guessed);
                return &guessed;
            }
        }
        return FindElsewhere(kind, key, pooled);
    }
    /// The entry where the key was found last time, if it is there; null says nothing, and `Find` settles it. Only a
    /// number of the pool as it stands can match: an entry's key is never `KeyPool::kNone`.
    const Entry* FindGuessed(DataKind kind, const DataKey& key) const {
        if (key.pooledIn == KeyPool::Generation() && key.lastPosition < entries.size()) {
            const Entry& guessed = entries[key.lastPosition];
            if (guessed.key == key.pooled && guessed.kind == kind) {
                MarkRead(guessed);
                return &guessed;
            }
        }
        return nullptr;
    }
    /// Whether it is plain without a call that the table does not hold the key under the kind: no table holds the key,
    /// or the filter has no bit for it. False says nothing.
    bool SurelyLacks(DataKind kind, const DataKey& key) const {
        if (key.pooledIn != KeyPool::Generation()) {
            return false;
        }
        return key.pooled == KeyPool::kNone ? key.missedAt == KeyPool::Added() : !MayHold(key.pooled, kind);
    }
    /// Throws when the kind already has the key.
    void Add(DataKind kind, std::string_view key, Range value);
    /// The same with a key hashed beforehand, as objects written from records of one class use.
    void Add(DataKind kind, const DataKey& key, Range value);
    bool Remove(DataKind kind, std::string_view key);
    /// Into an empty table of the arena, with no more memory than the entries need: the entries and their texts in one
    /// run of the arena, the index, where there is one, in another.
    void CopyFrom(const DataTable& other, DataArena& arena);
    /// The table, which holds no memory yet, stands in the arena and counts its unread entries there; it takes its
    /// memory from the arena until it goes.
    void JoinArena(DataArena& into);
    /// The arena that the table stands in, if any.
    DataArena* Arena() const { return arena; }
    /// Keeps the memory, for the next object.
    void Clear();
    /// Counts every entry as found, as when what they belong to is told of as a whole.
    void MarkAllRead() const {
        for (const Entry& entry : entries) {
            MarkRead(entry);
        }
    }

    /// Copies bytes into the buffer.
    Range Keep(std::string_view bytes) {
        if (bytes.size() > kMaxBytes - buffer.size()) {
            ThrowTooLarge();
        }
        const Range range{static_cast<std::uint32_t>(buffer.size()), static_cast<std::uint32_t>(bytes.size())};
        buffer.Append(bytes.data(), bytes.size(), arena);
        return range;
    }
    std::string_view Bytes(Range range) const { return {buffer.data() + range.start, range.length}; }

private:
    friend class KeysApart;

    static constexpr std::size_t kMaxBytes = std::numeric_limits<std::uint32_t>::max();

    [[noreturn]] static void ThrowTooLarge();
    void MarkRead(const Entry& entry) const {
        if (!entry.read) {
            entry.read = true;
            if (arena) {
                arena->ReadOne();
            }
        }
    }
    std::size_t UnreadCount() const;
    /// The keys that an object's writer adds together were mostly pooled together, so their numbers follow each other
    /// and take bits of their own.
    static std::uint64_t FilterBit(std::uint32_t key, DataKind kind) {
        return std::uint64_t{1} << ((key + std::uint32_t{static_cast<std::uint8_t>(kind)} * 23U) & 63U);
    }
    bool MayHold(std::uint32_t key, DataKind kind) const { return (hashFilter & FilterBit(key, kind)) != 0; }
    const Entry* FindHashed(DataKind kind, std::uint32_t key, std::uint32_t hash) const;
    const Entry* FindElsewhere(DataKind kind, const DataKey& key, std::uint32_t pooled) const;
    bool AddedAtEnd(DataKind kind, std::uint32_t pooled, Range value);
    void AddUnguessed(DataKind kind, std::string_view key, Range value);
    void AddNumbered(DataKind kind, std::uint32_t pooled, Range value);
    void AddToIndex(std::uint32_t position, std::uint32_t hash);
    void RebuildIndex();

    TableItems<Entry> entries;
    TableItems<char> buffer;
    /// An open-addressed table of positions plus one. Only large objects have it, and a reader's draft that held one,
    /// which keeps it emptied for the objects after it; while there is an index, every entry stands in it.
    TableItems<std::uint32_t> index;
    /// One bit for each key and kind present, so that most misses need no search.
    std::uint64_t hashFilter = 0;
    /// Where the entries, texts and index stand, for a table read from text or made in a batch.
    DataArena* arena = nullptr;
};

// Made once, beside the table, for the items that tables keep: a caller of `Append`, where most texts fit, then calls
// the growth rather than taking it in, and needs no register saved for it.
extern template void TableItems<DataTable::Entry>::AppendGrown(const DataTable::Entry*, std::size_t, DataArena*);
extern template void TableItems<char>::AppendGrown(const char*, std::size_t, DataArena*);
extern template void TableItems<std::uint32_t>::AppendGrown(const std::uint32_t*, std::size_t, DataArena*);

/// The keys of a text read on a thread other than the pool's, such as a file read ahead. While a `Scope` stands on a
/// thread, the keys that the reader adds there are pooled here, numbered in the order they are first met; the tables
/// made there are counted here, and arenas there keep to themselves. Once the reading is done, the keys join the pool
/// on its own thread in that same order, which gives them the numbers that reading the text there would have given.
class KeysApart {
public:
    KeysApart();
    KeysApart(const KeysApart&) = delete;
    KeysApart& operator=(const KeysApart&) = delete;
    ~KeysApart();

    class Scope {
    public:
        explicit Scope(KeysApart& keys);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        KeysApart& keys;
        Detail::KeyFollowers* outerFollowers;
        std::size_t outerTables;
    };

    /// On the pool's thread: pools the keys met, and counts the tables made apart that are left as the pool's.
    void Join();
    /// After `Join`, for a table made apart: gives its entries their keys' numbers in the pool.
    void Renumber(DataTable& table) const;
    /// After `Join`: whether any table made apart needs `Renumber`, which it does not when every key kept its number.
    bool Renumbers() const { return !numbers.empty(); }

private:
    std::unique_ptr<Detail::PooledKeys> pooled;
    std::unique_ptr<Detail::KeyFollowers> followers;
    /// The pool's number of each key met, by its number here.
    std::vector<std::uint32_t> numbers;
    /// The tables made less those gone, while a scope stood.
    std::ptrdiff_t tables = 0;
};

}  // namespace QarnFramework
