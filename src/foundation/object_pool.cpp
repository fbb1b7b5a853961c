#include "foundation/object_pool.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace Foundation::ObjectPool {
namespace {

/// Sizes are rounded up to this, which is also the alignment that the C library gives.
constexpr std::size_t kGrain = 16;
/// The largest size that the pool serves.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain + 1;
/// Storage of one size class is handed out block by block, so that what is made in a row lies together even after
/// frees. A block is aligned to its size, so that any storage finds its block's header by its address.
constexpr std::size_t kBlockSize = std::size_t{64} << 10;
/// What is taken from the system at once: one huge page, aligned to its size.
constexpr std::size_t kRegionSize = std::size_t{2} << 20;

struct FreeStorage {
    FreeStorage* next;
};

struct Pool;

/// The start of every block. Only the owning pool's thread touches the plain fields; other threads give storage back
/// through `returned` and tell the pool through `signalled`.
struct alignas(64) Block {
    Pool* owner;
    FreeStorage* free = nullptr;
    char* bump;
    char* end;
    Block* nextPartial = nullptr;
    std::atomic<FreeStorage*> returned = nullptr;
    std::atomic<bool> signalled = false;
    Block* nextSignalled = nullptr;
    std::uint32_t sizeClass;
    int used = 0;
    bool partial = false;
};

/// The memory of one thread, or of none since its thread ended.
struct Pool {
    /// The block that each size class hands out from.
    Block* current[kClasses] = {};
    /// For each size class, blocks other than the current one that have storage free.
    Block* partial[kClasses] = {};
    /// Blocks into which other threads have given storage back.
    std::atomic<Block*> signalled = nullptr;
    char* regionBump = nullptr;
    char* regionEnd = nullptr;
    /// Regions taken so far. A huge page is taken whole once touched, while a pool's first regions hold a block begun
    /// for each size class in use and are mostly untouched; so a pool asks for huge pages only once it has outgrown its
    /// first two regions. A game's first frame and a thread that reads files fit in those.
    int regions = 0;
    Pool* nextUnowned = nullptr;
};

/// Pools whose threads have ended, with whatever still lives in them; the next thread that needs a pool takes one.
/// Pools and their regions are never given back to the system.
struct Unowned {
    std::mutex lock;
    Pool* first = nullptr;
};

Unowned& UnownedPools() {
    static auto* pools = new Unowned;
    return *pools;
}

constinit thread_local Pool* current = nullptr;
constinit thread_local bool threadEnded = false;

/// Hands the thread's pool over when the thread ends.
struct ThreadPoolRelease {
    ~ThreadPoolRelease() {
        threadEnded = true;
        Pool* pool = std::exchange(current, nullptr);
        Unowned& pools = UnownedPools();
        const std::lock_guard guard(pools.lock);
        pool->nextUnowned = pools.first;
        pools.first = pool;
    }
};

Pool& Attach() {
    Pool* pool = nullptr;
    {
        Unowned& pools = UnownedPools();
        const std::lock_guard guard(pools.lock);
        pool = pools.first;
        if (pool) {
            pools.first = std::exchange(pool->nextUnowned, nullptr);
        }
    }
    if (!pool) {
        pool = new Pool;
    }
    current = pool;
    // A thread that allocates while its thread-local objects are destroyed keeps what it takes.
    if (!threadEnded) {
        static thread_local ThreadPoolRelease release;
        (void)release;
    }
    return *pool;
}

void NewRegion(Pool& pool) {
    // Twice the size is mapped so that an aligned region lies inside; the rest goes back at once.
    void* mapped = mmap(nullptr, 2 * kRegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto* start = static_cast<char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    auto* region = reinterpret_cast<char*>((address + kRegionSize - 1) & ~(kRegionSize - 1));
    if (region != start) {
        munmap(start, static_cast<std::size_t>(region - start));
    }
    if (char* after = region + kRegionSize; after != start + 2 * kRegionSize) {
        munmap(after, static_cast<std::size_t>(start + 2 * kRegionSize - after));
    }
    if (++pool.regions > 2) {
        madvise(region, kRegionSize, MADV_HUGEPAGE);
    }
    pool.regionBump = region;
    pool.regionEnd = region + kRegionSize;
}

Block& BlockOf(void* storage) {
    const auto address = reinterpret_cast<std::uintptr_t>(storage);
    return *reinterpret_cast<Block*>(address & ~(kBlockSize - 1));
}

/// A block with nothing in use hands out from its start again, in address order.
void Restart(Block& block) {
    block.free = nullptr;
    block.bump = reinterpret_cast<char*>(&block) + sizeof(Block);
}

void MarkPartial(Pool& pool, Block& block) {
    if (!block.partial && &block != pool.current[block.sizeClass]) {
        block.partial = true;
        block.nextPartial = pool.partial[block.sizeClass];
        pool.partial[block.sizeClass] = &block;
    }
}

/// Takes back what other threads have freed into this pool's blocks.
void TakeReturned(Pool& pool) {
    Block* block = pool.signalled.exchange(nullptr, std::memory_order_acquire);
    while (block) {
        Block* next = block->nextSignalled;
        // Cleared before the storage is taken, so that storage given back after this tells the pool again.
        block->signalled.store(false, std::memory_order_seq_cst);
        FreeStorage* returned = block->returned.exchange(nullptr, std::memory_order_acquire);
        while (returned) {
            FreeStorage* after = returned->next;
            returned->next = block->free;
            block->free = returned;
            --block->used;
            returned = after;
        }
        MarkPartial(pool, *block);
        block = next;
    }
}

Block& NewBlock(Pool& pool, std::size_t sizeClass) {
    if (pool.regionBump == pool.regionEnd) {
        NewRegion(pool);
    }
    auto* block = ::new (pool.regionBump) Block{.owner = &pool, .sizeClass = static_cast<std::uint32_t>(sizeClass)};
    pool.regionBump += kBlockSize;
    block->end = reinterpret_cast<char*>(block) + kBlockSize;
    Restart(*block);
    return *block;
}

void* TakeFrom(Block& block, std::size_t size) {
    if (FreeStorage* storage = block.free) {
        block.free = storage->next;
        ++block.used;
        return storage;
    }
    if (static_cast<std::size_t>(block.end - block.bump) >= size) {
        ++block.used;
        return std::exchange(block.bump, block.bump + size);
    }
    return nullptr;
}

void* Refill(Pool& pool, std::size_t sizeClass) {
    const std::size_t size = sizeClass * kGrain;
    if (pool.signalled.load(std::memory_order_relaxed)) {
        TakeReturned(pool);
        if (Block* block = pool.current[sizeClass]) {
            if (void* storage = TakeFrom(*block, size)) {
                return storage;
            }
        }
    }
    while (Block* block = pool.partial[sizeClass]) {
        pool.partial[sizeClass] = block->nextPartial;
        block->partial = false;
        if (block->used == 0) {
            Restart(*block);
        }
        pool.current[sizeClass] = block;
        if (void* storage = TakeFrom(*block, size)) {
            return storage;
        }
    }
    Block& block = NewBlock(pool, sizeClass);
    pool.current[sizeClass] = &block;
    return TakeFrom(block, size);
}

}  // namespace

void* Allocate(std::size_t size) {
    if (!kPooled || size > kLargest) {
        return ::operator new(size);
    }
    const std::size_t sizeClass = (size + kGrain - 1) / kGrain;
    Pool* pool = current;
    if (!pool) {
        pool = &Attach();
    }
    if (Block* block = pool->current[sizeClass]) {
        if (void* storage = TakeFrom(*block, sizeClass * kGrain)) {
            return storage;
        }
    }
    return Refill(*pool, sizeClass);
}

void Free(void* storage, std::size_t size) {
    if (!kPooled || size > kLargest) {
        ::operator delete(storage, size);
        return;
    }
    auto* freed = static_cast<FreeStorage*>(storage);
    Block& block = BlockOf(storage);
    Pool& owner = *block.owner;
    if (&owner == current) {
        freed->next = block.free;
        block.free = freed;
        --block.used;
        MarkPartial(owner, block);
        return;
    }
    FreeStorage* head = block.returned.load(std::memory_order_relaxed);
    do {
        freed->next = head;
    } while (!block.returned.compare_exchange_weak(head, freed, std::memory_order_release, std::memory_order_relaxed));
    if (!block.signalled.exchange(true, std::memory_order_seq_cst)) {
        Block* first = owner.signalled.load(std::memory_order_relaxed);
        do {
            block.nextSignalled = first;
        } while (!owner.signalled.compare_exchange_weak(first, &block, std::memory_order_release,
                                                        std::memory_order_relaxed));
    }
}

}  // namespace Foundation::ObjectPool
