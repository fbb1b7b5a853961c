#include "framework/core/data/data_table.h"

#include <deque>

#include "framework/core/data/spare_data_blocks.h"

#if defined(__SANITIZE_ADDRESS__)
#define QARN_SPARE_BLOCKS_POISONED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QARN_SPARE_BLOCKS_POISONED 1
#endif
#endif
#ifdef QARN_SPARE_BLOCKS_POISONED
#include <sanitizer/asan_interface.h>
#endif

namespace QarnFramework {

DuplicateKeyError::DuplicateKeyError(std::string_view key)
    : Error("An item with the same key has already been added. Key: " + std::string(key)), key(key) {}

namespace Detail {

/// A block of an arena's memory, and of the spare ones: what follows its header is the arena's. The arena's own block,
/// which its header names, is one, so this has a name outside this file too.
struct BlockHeader {
    BlockHeader* next;
    std::size_t size;
};

}  // namespace Detail

namespace {

using Detail::BlockHeader;

constexpr std::size_t kFirstSlots = 4096;

}  // namespace

namespace Detail {

/// An open-addressed table of the numbers of the pooled keys, by their hash, and the blocks that keep the keys in
/// place.
struct PooledKeys {
    std::vector<std::unique_ptr<PooledKey[]>> blocks;
    std::vector<const PooledKey*> blockStarts;
    /// The texts of keys too long to stand in their pooled key.
    std::deque<std::string> longTexts;
    /// A quarter full at most, so that nearly every key is found in the slot it hashes to.
    std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(kFirstSlots, KeyPool::kNone);
    std::uint32_t count = 0;

    PooledKeys() = default;
    PooledKeys(const PooledKeys&) = delete;
    PooledKeys& operator=(const PooledKeys&) = delete;

    /// The same keys under the same numbers.
    static std::unique_ptr<PooledKeys> CopyOf(const PooledKeys& other) {
        auto copy = std::make_unique<PooledKeys>();
        copy->slots = other.slots;
        for (std::uint32_t number = 0; number < other.count; ++number) {
            const PooledKey& key = other.At(number);
            copy->Add(key.text, key.words);
        }
        return copy;
    }

    PooledKey& At(std::uint32_t number) const {
        return blocks[number >> KeyPool::kBlockBits][number & (KeyPool::kBlockSize - 1)];
    }

    std::size_t SlotOf(std::string_view text, std::uint64_t words) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = words & mask;
        for (; slots[slot] != KeyPool::kNone; slot = (slot + 1) & mask) {
            const PooledKey& key = At(slots[slot]);
            if (key.words == words && key.text.size() == text.size() &&
                Detail::SameBytes(key.text.data(), text.data(), text.size())) {
                break;
            }
        }
        return slot;
    }

    /// The blocks stay for the next keys.
    void Clear() {
        longTexts.clear();
        count = 0;
        slots.assign(kFirstSlots, KeyPool::kNone);
    }

    void Grow() {
        std::vector<std::uint32_t> old(slots.size() * 2, KeyPool::kNone);
        old.swap(slots);
        for (const std::uint32_t number : old) {
            if (number != KeyPool::kNone) {
                const PooledKey& key = At(number);
                slots[SlotOf(key.text, key.words)] = number;
            }
        }
    }

    /// The key's number, given on the first call for a text.
    std::uint32_t Intern(std::string_view text, std::uint64_t words) {
        std::size_t slot = SlotOf(text, words);
        if (slots[slot] == KeyPool::kNone) {
            if (std::size_t{count} * 4 >= slots.size()) {
                Grow();
                slot = SlotOf(text, words);
            }
            if (count >= KeyPool::kNone) {
                throw Error("Too many different keys");
            }
            slots[slot] = Add(text, words).number;
        }
        return slots[slot];
    }

    PooledKey& Add(std::string_view text, std::uint64_t words) {
        const std::uint32_t number = count;
        if ((number >> KeyPool::kBlockBits) == blocks.size()) {
            blocks.push_back(std::make_unique<PooledKey[]>(KeyPool::kBlockSize));
            blockStarts.push_back(blocks.back().get());
        }
        PooledKey& key = At(number);
        if (text.size() <= PooledKey::kInlineText) {
            Detail::CopyBytes(key.inlineText, text.data(), text.size());
            key.text = {key.inlineText, text.size()};
        } else {
            key.text = longTexts.emplace_back(text);
        }
        key.words = words;
        key.number = number;
        ++count;
        return key;
    }
};

}  // namespace Detail

namespace {

using Detail::PooledKeys;

/// Made once and never freed: tables that outlive the others at exit may still point into it.
PooledKeys& ThePooledKeys() {
    static PooledKeys& pool = *new PooledKeys;
    return pool;
}

}  // namespace

namespace Detail {

/// Objects read from the text of records of one class name their keys in the same order, so the key named after
/// another is mostly one of the two named after it the last times: it is found by comparing its text, without hashing
/// it. Two, since a key that opens a sub object is followed by another key in each class that holds one, as a status's
/// in a cost and in a change. Only a guess, forgotten whenever the pool gives its numbers to other keys.
struct KeyFollowers {
    struct Guesses {
        const PooledKey* latest = nullptr;
        const PooledKey* earlier = nullptr;
    };

    /// By pooled number, the last two keys named after that one that were not guessed, if any. Held apart from a
    /// vector, so that each thread's followers stand in the thread's own storage without a destructor to run.
    Guesses* after = nullptr;
    std::size_t afterCount = 0;
    std::uint32_t last = KeyPool::kNone;
    /// The keys of a text read apart, or none for the shared pool.
    PooledKeys* apart = nullptr;

    const PooledKeys& Keys() const { return apart ? *apart : ThePooledKeys(); }

    void Forget() {
        delete[] std::exchange(after, nullptr);
        afterCount = 0;
        last = KeyPool::kNone;
    }

    /// Whether two runs of four to sixteen bytes, as most keys are, are equal: by two words of each, which may overlap,
    /// without a loop.
    static bool SameShort(const char* a, const char* b, std::size_t length) {
        if (length >= 8) {
            return ((Detail::LoadWord(a) ^ Detail::LoadWord(b)) |
                    (Detail::LoadWord(a + length - 8) ^ Detail::LoadWord(b + length - 8))) == 0;
        }
        return ((Word32(a) ^ Word32(b)) | (Word32(a + length - 4) ^ Word32(b + length - 4))) == 0;
    }

    static std::uint32_t Word32(const char* at) {
        std::uint32_t word = 0;
        std::memcpy(&word, at, 4);
        return word;
    }

    static bool Names(const PooledKey* guess, std::string_view text) {
        if (!guess || guess->text.size() != text.size()) {
            return false;
        }
        const std::size_t length = text.size();
        if (length >= 4 && length <= 16) {
            return SameShort(guess->text.data(), text.data(), length);
        }
        return Detail::SameBytes(guess->text.data(), text.data(), length);
    }

    /// `Names` for a key of four to sixteen bytes; false for any other. Such a key's text stands in its pooled key,
    /// where it is compared without waiting for the pooled key to tell where its text is.
    static bool NamesShort(const PooledKey* guess, std::string_view text) {
        static_assert(PooledKey::kInlineText >= 16);
        const std::size_t length = text.size();
        return length >= 4 && length <= 16 && guess && guess->text.size() == length &&
               SameShort(guess->inlineText, text.data(), length);
    }

    /// The key when it is the latest guessed and four to sixteen bytes long, otherwise null, and `Guessed` settles it.
    /// Small enough that a table's add needs no call for most keys.
    const PooledKey* LatestGuessed(std::string_view text) {
        if (last < afterCount) {
            const PooledKey* guess = after[last].latest;
            if (NamesShort(guess, text)) {
                last = guess->number;
                return guess;
            }
        }
        return nullptr;
    }

    /// The key's number when it is one of the two guessed, otherwise `KeyPool::kNone`, and nothing is learnt.
    std::uint32_t Guessed(std::string_view text) {
        if (last < afterCount) {
            const Guesses& guesses = after[last];
            if (Names(guesses.latest, text)) {
                last = guesses.latest->number;
                return last;
            }
            if (Names(guesses.earlier, text)) {
                last = guesses.earlier->number;
                return last;
            }
        }
        return KeyPool::kNone;
    }

    /// A wrong guess: the key is looked up by its hash, and followed from then on.
    std::uint32_t InternHashed(std::string_view text) {
        const std::uint32_t number =
            apart ? apart->Intern(text, KeyPool::Words(text)) : KeyPool::Intern(text, KeyPool::Words(text));
        Follow(number);
        return number;
    }

    void Grow(std::size_t count) {
        auto* grown = new Guesses[count];
        std::copy_n(after, afterCount, grown);
        delete[] std::exchange(after, grown);
        afterCount = count;
    }

    void Follow(std::uint32_t number) {
        if (last != KeyPool::kNone) {
            // At least twice the room: an object of a million new keys grew it by one or two for each.
            if (last >= afterCount) {
                Grow(std::max({std::size_t{Keys().count}, std::size_t{last} + 1, afterCount * 2}));
            }
            Guesses& guesses = after[last];
            guesses.earlier = guesses.latest;
            guesses.latest = &Keys().At(number);
        }
        last = number;
    }
};

}  // namespace Detail

namespace {

using Detail::KeyFollowers;

/// Each thread's, made before any code runs, so that the reader's every key is guessed without a check that they
/// stand; never destroyed, as the pool is not. A thread that reads a text apart holds the followers of its keys here.
constinit thread_local KeyFollowers threadFollowers;

KeyFollowers& TheKeyFollowers() {
    return threadFollowers;
}

/// Whether this thread reads a text apart, whose arenas keep to themselves.
bool ReadingApart() {
    return threadFollowers.apart != nullptr;
}

/// A pool of no more keys than this is kept when no table holds them, as a project's are between two loads.
constexpr std::size_t kKeptUnheld = 4096;

/// Objects with more entries than this find keys through an index; smaller ones look at each entry, but for those read
/// into a draft that kept the index of a larger one.
constexpr std::size_t kIndexedFrom = 24;

[[noreturn]] void ThrowDuplicate(std::string_view key) {
    throw DuplicateKeyError(key);
}

std::size_t IndexSizeFor(std::size_t entries) {
    std::size_t size = 64;
    while (size < entries * 2) {
        size *= 2;
    }
    return size;
}

/// The blocks of arenas that went, kept up to a few megabytes for the arenas that follow: a game writes and reads a
/// save of some megabytes again and again, and blocks taken afresh for each lay wherever the C library's heap then had
/// room, so that what ran before made the next save slower or faster.
struct SpareBlocks {
    static constexpr std::size_t kMostBytes = 8 * 1024 * 1024;

    static inline BlockHeader* first = nullptr;
    static inline std::size_t bytes = 0;

    /// What a spare block holds past its header is no one's, and the address sanitizer is told so: a reference kept
    /// into a tree that went is reported as it was when the block went back to the C library.
    static void Mark(BlockHeader* block, bool spare) {
#ifdef QARN_SPARE_BLOCKS_POISONED
        if (spare) {
            ASAN_POISON_MEMORY_REGION(block + 1, block->size - sizeof(BlockHeader));
        } else {
            ASAN_UNPOISON_MEMORY_REGION(block + 1, block->size - sizeof(BlockHeader));
        }
#else
        (void)block;
        (void)spare;
#endif
    }

    /// The smallest spare block of at least `size` bytes, if any.
    static BlockHeader* Take(std::size_t size) {
        BlockHeader** best = nullptr;
        for (BlockHeader** at = &first; *at; at = &(*at)->next) {
            if ((*at)->size >= size && (!best || (*at)->size < (*best)->size)) {
                best = at;
            }
        }
        if (!best) {
            return nullptr;
        }
        BlockHeader* block = std::exchange(*best, (*best)->next);
        bytes -= block->size;
        Mark(block, /*spare=*/false);
        return block;
    }

    static void KeepOrFree(BlockHeader* block) {
        if (block->size > kMostBytes - bytes) {
            ::operator delete(block);
            return;
        }
        block->next = std::exchange(first, block);
        bytes += block->size;
        Mark(block, /*spare=*/true);
    }

    static void FreeAll() {
        while (first) {
            BlockHeader* block = std::exchange(first, first->next);
            Mark(block, /*spare=*/false);
            ::operator delete(block);
        }
        bytes = 0;
    }
};

/// The room of the last list of an arena's objects that went, for the next arena's list, up to a limit: a project or a
/// save is read again and again, and each of its lists would grow anew by doublings from nothing.
struct SpareList {
    static constexpr std::size_t kMostObjects = 256 * 1024;

    /// Never destroyed, since arenas that outlive the others at exit still give their lists back.
    static std::vector<const Managed*>& Room() {
        static auto& room = *new std::vector<const Managed*>;
        return room;
    }

    static void Keep(std::vector<const Managed*>& list) {
        if (list.capacity() <= kMostObjects && list.capacity() > Room().capacity()) {
            list.clear();
            Room().swap(list);
        }
        list = {};
    }

    static void Free() { Room() = {}; }
};

}  // namespace

std::uint32_t KeyPool::Find(std::string_view text, std::uint64_t words) {
    const PooledKeys& pool = ThePooledKeys();
    return pool.slots[pool.SlotOf(text, words)];
}

const PooledKey& KeyPool::GetMissing(std::uint32_t number) {
    const PooledKeys& pool = ThePooledKeys();
    if (number >= pool.count) {
        throw Error("No pooled key has that number");
    }
    return pool.At(number);
}

void KeyPool::KeepNumbered() {
    const PooledKeys& pool = ThePooledKeys();
    blocks = pool.blockStarts.data();
    numberedCount = pool.count;
}

std::size_t KeyPool::Count() {
    return ThePooledKeys().count;
}

void KeyPool::EmptyIfLarge() {
    PooledKeys& pool = ThePooledKeys();
    if (pool.count <= kKeptUnheld) {
        return;
    }
    pool.Clear();
    TheKeyFollowers().Forget();
    slots = pool.slots.data();
    mask = pool.slots.size() - 1;
    KeepNumbered();
    ++generation;
}

std::uint32_t KeyPool::InternElsewhere(std::string_view text, std::uint64_t words) {
    PooledKeys& pool = ThePooledKeys();
    const std::uint32_t before = pool.count;
    const std::uint32_t number = pool.Intern(text, words);
    if (pool.count != before) {
        KeepNumbered();
        ++added;
    }
    // What the inline look-up reads, which growing moves.
    slots = pool.slots.data();
    mask = pool.slots.size() - 1;
    return number;
}

const DataTable::Entry* DataTable::FindHashed(DataKind kind, std::uint32_t key, std::uint32_t hash) const {
    const auto matches = [&](const Entry& entry) { return entry.key == key && entry.kind == kind; };
    if (index.empty()) {
        for (const Entry& entry : entries) {
            if (matches(entry)) {
                return &entry;
            }
        }
        return nullptr;
    }
    const std::size_t mask = index.size() - 1;
    for (std::size_t slot = hash & mask; index[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& entry = entries[index[slot] - 1];
        if (matches(entry)) {
            return &entry;
        }
    }
    return nullptr;
}

const DataTable::Entry* DataTable::FindElsewhere(DataKind kind, const DataKey& key, std::uint32_t pooled) const {
    const Entry* found = MayHold(pooled, kind) ? FindHashed(kind, pooled, HashOf(pooled, kind)) : nullptr;
    if (found) {
        key.lastPosition = static_cast<std::uint32_t>(found - entries.data());
        MarkRead(*found);
    }
    return found;
}

/// Adds the value at the end of a table that has room for it, where the key is plainly not there yet: a small table
/// without an index whose filter does not have the key, or one whose index is roomy and has the key's first slot free,
/// as a reader's draft has after a large object. False, having changed nothing, otherwise.
inline bool DataTable::AddedAtEnd(DataKind kind, std::uint32_t pooled, Range value) {
    const std::size_t count = entries.size();
    const std::uint64_t bit = FilterBit(pooled, kind);
    if (!entries.HasRoom()) {
        return false;
    }
    if (index.empty()) {
        if (count >= kIndexedFrom || (hashFilter & bit) != 0) {
            return false;
        }
    } else {
        if (index.size() < (count + 1) * 2) {
            return false;
        }
        std::uint32_t& slot = index[HashOf(pooled, kind) & (index.size() - 1)];
        if (slot != 0) {
            return false;
        }
        slot = static_cast<std::uint32_t>(count + 1);
    }
    entries.PushInRoom({pooled, kind, false, value});
    if (arena) {
        arena->AddUnread(1);
    }
    hashFilter |= bit;
    return true;
}

// The reader adds every value through here. Most keys are the latest guessed, and most values go to the end of a small
// table that has room for them and cannot hold the key yet; whatever else the value needs is left to the calls after
// it, which are not given the key's text once it is guessed, so that this much calls nothing and saves no register.
void DataTable::Add(DataKind kind, std::string_view key, Range value) {
    const PooledKey* guessed = TheKeyFollowers().LatestGuessed(key);
    if (!guessed) {
        return AddUnguessed(kind, key, value);
    }
    const std::uint32_t pooled = guessed->number;
    if (!AddedAtEnd(kind, pooled, value)) {
        return AddNumbered(kind, pooled, value);
    }
}

// A key that no table holds yet is pooled as the reader's are.
void DataTable::Add(DataKind kind, const DataKey& key, Range value) {
    const std::uint32_t pooled = key.Pooled();
    if (pooled == KeyPool::kNone) {
        return AddUnguessed(kind, key.text, value);
    }
    if (!AddedAtEnd(kind, pooled, value)) {
        AddNumbered(kind, pooled, value);
    }
}

// A key that is not the latest guessed is one of the others or looked up, and then most values go to the end as there.
// Called from both adds: made once, apart from the reader's add, which would otherwise save registers for its calls.
void DataTable::AddUnguessed(DataKind kind, std::string_view key, Range value) {
    KeyFollowers& followers = TheKeyFollowers();
    std::uint32_t pooled = followers.Guessed(key);
    if (pooled == KeyPool::kNone) {
        pooled = followers.InternHashed(key);
    }
    if (!AddedAtEnd(kind, pooled, value)) {
        AddNumbered(kind, pooled, value);
    }
}

// The key's text, for the error, is that of its number in the keys of this thread, which numbered it.
void DataTable::AddNumbered(DataKind kind, std::uint32_t pooled, Range value) {
    const std::uint32_t hash = HashOf(pooled, kind);
    if (!index.empty() && index.size() >= (entries.size() + 1) * 2) {
        // The walk that looks for the key ends at the slot that it then takes: one probe rather than a filter, a search
        // and an insertion, for the large objects whose filter holds nearly every bit.
        const std::size_t mask = index.size() - 1;
        std::size_t slot = hash & mask;
        for (; index[slot] != 0; slot = (slot + 1) & mask) {
            const Entry& entry = entries[index[slot] - 1];
            if (entry.key == pooled && entry.kind == kind) {
                ThrowDuplicate(TheKeyFollowers().Keys().At(pooled).text);
            }
        }
        entries.push_back({pooled, kind, false, value}, arena);
        index[slot] = static_cast<std::uint32_t>(entries.size());
        if (arena) {
            arena->AddUnread(1);
        }
        hashFilter |= FilterBit(pooled, kind);
        return;
    }
    if (MayHold(pooled, kind) && FindHashed(kind, pooled, hash)) {
        ThrowDuplicate(TheKeyFollowers().Keys().At(pooled).text);
    }
    entries.push_back({pooled, kind, false, value}, arena);
    if (arena) {
        arena->AddUnread(1);
    }
    hashFilter |= FilterBit(pooled, kind);
    if (!index.empty() || entries.size() > kIndexedFrom) {
        RebuildIndex();
    }
}

bool DataTable::Remove(DataKind kind, std::string_view key) {
    const Entry* found = Find(kind, key);
    if (!found) {
        return false;
    }
    entries.Erase(static_cast<std::size_t>(found - entries.data()));
    hashFilter = 0;
    for (const Entry& entry : entries) {
        hashFilter |= FilterBit(entry.key, entry.kind);
    }
    if (!index.empty()) {
        RebuildIndex();
    }
    return true;
}

// Once for every object read. The copy holds its entries and texts in one run of the arena, just as large as they are,
// where the reader's draft has room for the largest object read at its depth.
void DataTable::CopyFrom(const DataTable& other, DataArena& into) {
    JoinArena(into);
    const std::size_t entryBytes = other.entries.size() * sizeof(Entry);
    const std::size_t bytes = entryBytes + other.buffer.size();
    if (bytes > 0) {
        char* run = static_cast<char*>(arena->Allocate(bytes));
        Detail::CopyBytes(run, reinterpret_cast<const char*>(other.entries.data()), entryBytes);
        Detail::CopyBytes(run + entryBytes, other.buffer.data(), other.buffer.size());
        entries.Place(reinterpret_cast<Entry*>(run), other.entries.size());
        buffer.Place(run + entryBytes, other.buffer.size());
    }
    // The other's index may be larger than its entries need, as a reader's draft keeps the room of the largest object
    // it held: the copy has one of its own size, or none where a small object is searched entry by entry.
    if (entries.size() > kIndexedFrom) {
        if (other.index.size() == IndexSizeFor(entries.size())) {
            const std::size_t indexBytes = other.index.size() * sizeof(index[0]);
            auto* kept = static_cast<std::uint32_t*>(arena->Allocate(indexBytes));
            std::memcpy(kept, other.index.data(), indexBytes);
            index.Place(kept, other.index.size());
        } else {
            RebuildIndex();
        }
    }
    hashFilter = other.hashFilter;
    // Every entry copied counts as unread, as each in a reader's draft is, since nothing looks a key up there: a walk
    // over their flags for every object read was a sixth of the copy. One that was read would count too, so that the
    // arena takes a tree without unread keys for one that may hold some, and the tree is walked to find out; never
    // the other way round.
    arena->AddUnread(entries.size());
}

void DataTable::JoinArena(DataArena& into) {
    if (!arena) {
        arena = &into;
        arena->Retain();
    }
}

std::size_t DataTable::UnreadCount() const {
    std::uint32_t read = 0;
    for (const Entry& entry : entries) {
        read += static_cast<std::uint32_t>(entry.read);
    }
    return entries.size() - read;
}

void DataTable::Clear() {
    if (arena) {
        arena->TakeUnread(UnreadCount());
    }
    // The index keeps its size, emptied, so that the next object as large needs no index built anew each time it
    // outgrows the last. Where it is large against the entries, as after a small object, only their slots are emptied:
    // a slot is found by the position it holds, which a walk over the slots from the entry's hash meets whatever it
    // passes on the way.
    if (!index.empty() && index.size() <= entries.size() * 32) {
        std::memset(index.data(), 0, index.size() * sizeof(index[0]));
    } else if (!index.empty()) {
        const std::size_t mask = index.size() - 1;
        for (std::uint32_t position = 0; position < entries.size(); ++position) {
            std::size_t slot = entries[position].Hash() & mask;
            while (index[slot] != position + 1) {
                slot = (slot + 1) & mask;
            }
            index[slot] = 0;
        }
    }
    entries.clear();
    buffer.clear();
    hashFilter = 0;
}

template void TableItems<DataTable::Entry>::AppendGrown(const DataTable::Entry*, std::size_t, DataArena*);
template void TableItems<char>::AppendGrown(const char*, std::size_t, DataArena*);
template void TableItems<std::uint32_t>::AppendGrown(const std::uint32_t*, std::size_t, DataArena*);

struct DataArena::Block : BlockHeader {};

DataArena::~DataArena() {
    for (DataArena* part : parts) {
        part->Release();
    }
    // The spare blocks and list are the shared pool's thread's.
    const bool apart = ReadingApart();
    if (!apart) {
        SpareList::Keep(made);
    }
    while (blocks) {
        Block* block = std::exchange(blocks, static_cast<Block*>(blocks->next));
        if (apart) {
            ::operator delete(block);
        } else {
            SpareBlocks::KeepOrFree(block);
        }
    }
}

namespace {

/// A tree's objects and their items each fill their own blocks, and a block is used in part at most.
constexpr std::size_t kLargestBlock = 2 * 1024 * 1024;

}  // namespace

void DataArena::AddBlock(Room& room, std::size_t bytes) {
    // Each block of a room is twice its last, up to a few megabytes: a small file keeps little, a project few blocks.
    const std::size_t size = std::max(bytes + sizeof(Block), room.blockSize);
    room.blockSize = std::min<std::size_t>(room.blockSize * 2, kLargestBlock);
    auto* block = ReadingApart() ? nullptr : static_cast<Block*>(SpareBlocks::Take(size));
    if (!block) {
        block = static_cast<Block*>(::operator new(size));
        block->size = size;
    }
    block->next = blocks;
    blocks = block;
    room.next = reinterpret_cast<char*>(block) + sizeof(Block);
    room.left = block->size - sizeof(Block);
}

void DataArena::TakeSpareList() {
    if (!ReadingApart()) {
        made.swap(SpareList::Room());
    }
}

void DataArena::GiveListBack() {
    if (ReadingApart()) {
        made = {};
    } else {
        SpareList::Keep(made);
    }
}

// The keys pooled so far keep their numbers here, so that a tree whose keys are all among them, or that is taken before
// any other key is pooled, needs no new numbers when it joins.
KeysApart::KeysApart() : pooled(PooledKeys::CopyOf(ThePooledKeys())), followers(std::make_unique<KeyFollowers>()) {
    followers->apart = pooled.get();
}

KeysApart::~KeysApart() {
    followers->Forget();
}

namespace {

/// Where a thread's count of tables stands while a scope apart does: halfway through its range, so that neither the
/// tables made there nor those made earlier and going there, as a read that nobody took does on the pool's thread,
/// bring it to zero, which would empty the shared pool.
constexpr std::size_t kTablesApart = std::numeric_limits<std::size_t>::max() / 2;

}  // namespace

// The thread's followers and the apart ones change places, and back at the end; a scope within one of the same keys
// leaves them.
KeysApart::Scope::Scope(KeysApart& keys) : keys(keys), outerFollowers(nullptr), outerTables(0) {
    if (threadFollowers.apart == keys.pooled.get()) {
        return;
    }
    std::swap(threadFollowers, *keys.followers);
    outerFollowers = keys.followers.get();
    outerTables = std::exchange(KeyPool::tables, kTablesApart);
}

KeysApart::Scope::~Scope() {
    if (!outerFollowers) {
        return;
    }
    keys.tables += static_cast<std::ptrdiff_t>(KeyPool::tables - kTablesApart);
    KeyPool::tables = outerTables;
    std::swap(threadFollowers, *keys.followers);
}

void KeysApart::Join() {
    numbers.resize(pooled->count);
    bool same = true;
    for (std::uint32_t number = 0; number < pooled->count; ++number) {
        const PooledKey& key = pooled->At(number);
        numbers[number] = KeyPool::Intern(key.text, key.words);
        same = same && numbers[number] == number;
    }
    // No table needs new numbers.
    if (same) {
        numbers.clear();
    }
    KeyPool::tables += static_cast<std::size_t>(std::exchange(tables, 0));
}

void KeysApart::Renumber(DataTable& table) const {
    if (numbers.empty() || table.entries.empty()) {
        return;
    }
    table.hashFilter = 0;
    for (std::size_t at = 0; at < table.entries.size(); ++at) {
        DataTable::Entry& entry = table.entries[at];
        entry.key = numbers[entry.key];
        table.hashFilter |= DataTable::FilterBit(entry.key, entry.kind);
    }
    // In the index's own room, which holds twice the entries at least: tables of different parts are renumbered on
    // threads of their own, and their arenas are no one's to grow there.
    if (!table.index.empty()) {
        std::memset(table.index.data(), 0, table.index.size() * sizeof(table.index[0]));
        for (std::uint32_t position = 0; position < table.entries.size(); ++position) {
            table.AddToIndex(position, table.entries[position].Hash());
        }
    }
}

void FreeSpareDataBlocks() {
    SpareBlocks::FreeAll();
    SpareList::Free();
}

void DataTable::ThrowTooLarge() {
    throw Error("A data object cannot hold more than 4 GB");
}

void DataTable::AddToIndex(std::uint32_t position, std::uint32_t hash) {
    const std::size_t mask = index.size() - 1;
    std::size_t slot = hash & mask;
    while (index[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    index[slot] = position + 1;
}

void DataTable::RebuildIndex() {
    index.AssignZeroes(IndexSizeFor(entries.size()), arena);
    for (std::uint32_t position = 0; position < entries.size(); ++position) {
        AddToIndex(position, entries[position].Hash());
    }
}

}  // namespace QarnFramework
