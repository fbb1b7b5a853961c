#include "foundation/heap.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>

#include "foundation/object_pool.h"

namespace Foundation {
namespace {

/// An object whose constructor threw while something already pointed at it.
struct AbandonedObject {
    void* address = nullptr;
    int references = 0;
    bool queued = false;
};

struct HeapState {
    std::vector<Managed*> live;
    std::vector<Managed*> unreferenced;
    /// A collection is due once the live objects are twice what the last one left, or once any live after it left none:
    /// a share of the heap rather than a count, so that a frame which doubles the heap collects whatever its size, at
    /// a cost in proportion to what it made.
    size_t collectAt = 1;
    int collections = 0;
    double longestCollection = 0;
};

/// Never destroyed, since references in other statics are dropped after `main` has returned.
union ImmortalHeapState {
    constexpr ImmortalHeapState() : state() {}
    ~ImmortalHeapState() {}
    HeapState state;
};

constinit ImmortalHeapState immortal;
constinit HeapState& heap = immortal.state;

/// Between a constructor that threw and the storage's release, which come one right after the other on one thread.
constinit thread_local AbandonedObject abandoned;
/// Where this thread's objects go instead of the heap, if anywhere.
constinit thread_local Heap::Apart* apart = nullptr;

/// The sizes of the storage that husks stand in, which they give back by that size. Husks are rare and may go on
/// another thread than the one they were made on.
struct HuskSizes {
    std::mutex lock;
    std::unordered_map<void*, std::size_t> sizes;
};

HuskSizes& HuskStorage() {
    static auto* sizes = new HuskSizes;
    return *sizes;
}

}  // namespace

/// Stands in the storage of an abandoned object until the references to it are gone.
class Heap::Husk final : public Managed {
public:
    explicit Husk(const AbandonedObject& abandoned) {
        references_ = abandoned.references;
        queued_ = abandoned.queued;
        destroyed_ = true;
        husk_ = true;
    }

    /// Puts a husk in the storage of the abandoned object, which is being given back.
    static void StandIn(void* storage, std::size_t size) {
        {
            HuskSizes& husks = HuskStorage();
            const std::lock_guard guard(husks.lock);
            husks.sizes[storage] = size;
        }
        ::new (storage) Husk(std::exchange(abandoned, {}));
    }

    /// The storage is larger than a husk: it goes back by the size it was taken with.
    static void operator delete(void* storage) {
        HuskSizes& husks = HuskStorage();
        std::size_t size = 0;
        {
            const std::lock_guard guard(husks.lock);
            size = husks.sizes.extract(storage).mapped();
        }
        ObjectPool::Free(storage, size);
    }
};

/// Trial deletion: an object with more references than listed members account for is held from outside.
///
/// The objects are asked for their references once, in the order of the table, and the record keeps only the slot of
/// each reference's object, so that the marking reads that compact list alone and never goes back to the objects.
/// Nothing changes the references until they are dropped, so an object found unreachable, which is rare, is asked
/// again for its references as they are dropped, in the order it shows them.
class Heap::Collector {
public:
    int Run() {
        RecordReferences();
        MarkReachable();
        return BreakUnreachable();
    }

private:
    template <class F>
    struct Visitor final : Tracer {
        explicit Visitor(F function) : visit(function) {}
        void Visit(RefBase& reference) override {
            if (!reference.IsNull()) {
                visit(reference);
            }
        }
        F visit;
    };

    // A heap larger than the cache is read from memory object by object, and the reads of one object wait on each
    // other (its class, its members, each reference's object), so that few are under way at once. Asked for a few
    // dozen objects before they are traced, the lines of the objects in between are already coming; the gain is
    // given beside the hint in `FetchEarly`. The same objects are read in the same order, so nothing found changes.
    static constexpr size_t kFetchedAhead = 32;
    /// The lines asked for of each object: more than a node's largest, its transform, lies on.
    static constexpr size_t kLinesFetched = 6;
    static constexpr size_t kLineBytes = 64;

    /// Asks for the lines of an object that the walk reaches `kFetchedAhead` places on: only a hint, which cannot fault
    /// and changes nothing found.
    static void FetchEarly(const Managed& object) {
        const auto* start = reinterpret_cast<const char*>(&object);
        for (size_t line = 0; line < kLinesFetched; ++line) {
            // The hint's gain, release builds with it and without it run in turn, three pairs of
            // `qarn-bench --benchmark_filter='^(HeapCollection/80000|PlacedNodesFirstFrame/80000)$'
            // --benchmark_repetitions=5` (medians, load 1.4-5.7): `HeapCollection/80000` 3.53-3.55 ms with it
            // against 4.19-4.64 ms without, `PlacedNodesFirstFrame/80000` 20.0-20.2 against 21.5-21.8 ms;
            // `HeapCollection/8000`, whose heap fits the cache, 323-331 against 319-338 us, nothing.
            __builtin_prefetch(start + line * kLineBytes);
        }
    }

    /// The slots of the objects that the references of the object in `slot` point at.
    std::span<const std::uint32_t> TargetsOf(size_t slot) const {
        return {targets_.get() + first_[slot], targets_.get() + first_[slot + 1]};
    }

    void Keep(std::uint32_t target) {
        if (targetCount_ == targetRoom_) {
            MakeRoom();
        }
        targets_[targetCount_++] = target;
    }

    void MakeRoom() {
        const size_t room = std::max<size_t>(2 * targetRoom_, 3 * heap.live.size() + 64);
        auto targets = std::make_unique_for_overwrite<std::uint32_t[]>(room);
        std::copy_n(targets_.get(), targetCount_, targets.get());
        targets_ = std::move(targets);
        targetRoom_ = room;
    }

    /// Keeps the slot of each reference's object, which it reads there.
    class Record final : public Tracer {
    public:
        explicit Record(Collector& collector) : collector_(collector) {}

        void Visit(RefBase& reference) override {
            if (!reference.IsNull()) {
                collector_.Keep(reference.Owner()->slot_);
            }
        }

        /// A list's slots in one call, where the tracer's own walk would make a call of its own for each entry.
        void VisitEach(std::span<RefBase> references) override {
            for (RefBase& reference : references) {
                Visit(reference);
            }
        }

    private:
        Collector& collector_;
    };

    void RecordReferences() {
        Record record(*this);
        // Room for a heap of the usual make-up, so that the record seldom grows.
        MakeRoom();
        const size_t count = heap.live.size();
        for (size_t slot = 0; slot < count; ++slot) {
            if (slot + kFetchedAhead < count) {
                FetchEarly(*heap.live[slot + kFetchedAhead]);
            }
            Managed* object = heap.live[slot];
            outside_[slot] = object->references_;
            first_[slot] = static_cast<std::uint32_t>(targetCount_);
            object->TraceReferences(record);
        }
        first_[count] = static_cast<std::uint32_t>(targetCount_);
        // Counted here rather than as each reference is shown, where every count waited for the read of its object.
        for (const std::uint32_t target : std::span(targets_.get(), targetCount_)) {
            --outside_[target];
        }
    }

    void MarkReachable() {
        reachable_.resize(heap.live.size());
        // Each object is put on it once at most.
        const auto pending = std::make_unique_for_overwrite<std::uint32_t[]>(heap.live.size());
        size_t waiting = 0;
        auto reach = [&](std::uint32_t slot) {
            if (!reachable_[slot]) {
                reachable_[slot] = true;
                pending[waiting++] = slot;
            }
        };
        for (std::uint32_t root = 0; root < heap.live.size(); ++root) {
            if (outside_[root] != 0) {
                reach(root);
            }
            while (waiting != 0) {
                for (std::uint32_t target : TargetsOf(pending[--waiting])) {
                    reach(target);
                }
            }
        }
    }

    int BreakUnreachable() {
        // An object's references are all found before any is dropped, so that a member read through another never
        // misses one.
        std::vector<RefBase*> held;
        Visitor find([&held](RefBase& reference) { held.push_back(&reference); });
        int found = 0;
        for (size_t slot = 0; slot < heap.live.size(); ++slot) {
            if (!reachable_[slot]) {
                held.clear();
                heap.live[slot]->TraceReferences(find);
                for (RefBase* reference : held) {
                    reference->Reset();
                }
                ++found;
            }
        }
        return found;
    }

    /// Written whole by the record before anything reads them, so never cleared: a heap larger than the cache had
    /// them cleared ahead of the walk and read again from memory behind it.
    std::unique_ptr<int[]> outside_ = std::make_unique_for_overwrite<int[]>(heap.live.size());
    std::unique_ptr<std::uint32_t[]> first_ = std::make_unique_for_overwrite<std::uint32_t[]>(heap.live.size() + 1);
    /// Cleared once the record is made, right before the marking reads it.
    std::vector<char> reachable_;
    std::unique_ptr<std::uint32_t[]> targets_;
    size_t targetCount_ = 0;
    size_t targetRoom_ = 0;
};

void Heap::Tidy() {
    FreeUnreferenced();
    if (heap.live.size() >= heap.collectAt) {
        CollectCycles();
    }
}

void Heap::FreeUnreferenced() {
    FreeQueued(heap.unreferenced);
}

void Heap::FreeQueued(std::vector<Managed*>& queue) {
    // Deleting only queues what the object held, so a chain of any length needs no stack.
    while (!queue.empty()) {
        Managed* object = queue.back();
        queue.pop_back();
        object->queued_ = false;
        if (object->references_ == 0) {
            delete object;
        }
    }
}

int Heap::CollectCycles() {
    const auto began = std::chrono::steady_clock::now();
    FreeUnreferenced();
    const int found = Collector().Run();
    FreeUnreferenced();
    heap.collectAt = std::max<size_t>(1, 2 * heap.live.size());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    ++heap.collections;
    heap.longestCollection = std::max(heap.longestCollection, took.count());
    return found;
}

int Heap::CollectionCount() {
    return heap.collections;
}

double Heap::LongestCollection() {
    return heap.longestCollection;
}

void Heap::RequestCollection() {
    heap.collectAt = 0;
}

int Heap::LiveCount() {
    return static_cast<int>(heap.live.size());
}

List<Ref<Managed>> Heap::LiveObjects() {
    List<Ref<Managed>> objects;
    for (Managed* object : heap.live) {
        objects.Add(object);
    }
    return objects;
}

bool Heap::Freeing::Stands(const Managed& object) {
    return !object.queued_ && object.slot_ < heap.live.size() && heap.live[object.slot_] == &object;
}

bool Heap::Freeing::Take(const Managed& object, int references) {
    if (apart || object.references_ != references || !Stands(object)) {
        return false;
    }
    places.push_back(object.slot_);
    return true;
}

namespace {

/// How many objects' counts `TakeEach` loads before it looks at anything else of them.
constexpr std::size_t kCountsAtOnce = 64;

}  // namespace

// A tree of a hundred thousand objects is larger than the cache, and each object's count is a miss. Loaded one object
// at a time together with the rest of the checks, few of those misses are under way at once; loaded alone for a run of
// objects, the loads do not wait on each other, and the checks after them find each object at hand. Against one pass
// that checks each object whole, in nine pairs of release builds run in turn, the median of `qarn-bench
// --benchmark_filter='ReadDataFile/20000' --benchmark_repetitions=5` went from 9.67 to 9.53 ms (-1.4 %), with the
// same instructions.
bool Heap::Freeing::TakeEach(std::span<const Managed* const> objects, int firstReferences) {
    if (objects.empty()) {
        return true;
    }
    places.reserve(places.size() + objects.size());
    if (!Take(*objects.front(), firstReferences)) {
        return false;
    }
    const std::size_t first = places.size() - 1;
    places.resize(first + objects.size());
    for (std::size_t from = 1; from < objects.size(); from += kCountsAtOnce) {
        const std::size_t to = std::min(objects.size(), from + kCountsAtOnce);
        bool heldOnce = true;
        for (std::size_t at = from; at < to; ++at) {
            heldOnce &= objects[at]->references_ == 1;
        }
        for (std::size_t at = from; heldOnce && at < to; ++at) {
            heldOnce = Stands(*objects[at]);
            places[first + at] = objects[at]->slot_;
        }
        if (!heldOnce) {
            places.resize(first);
            return false;
        }
    }
    return true;
}

void Heap::Freeing::Forget() {
    const std::size_t kept = heap.live.size() - places.size();
    // Where they are the last entries, as a tree freed right after it was read is, each destructor would take another
    // of them into its place, whatever their order: the rest stands where it stood.
    if (std::ranges::all_of(places, [&](std::uint32_t place) { return place >= kept; })) {
        heap.live.resize(kept);
        places.clear();
        return;
    }
    // Each destructor would take the last entry into its object's place. Only the last places are ever the last entry,
    // so it is known there which of these objects stands in each; an entry that stays is told its new place.
    constexpr std::uint32_t kStays = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> freedAt(places.size(), kStays);
    for (std::uint32_t taken = 0; taken < places.size(); ++taken) {
        if (places[taken] >= kept) {
            freedAt[places[taken] - kept] = taken;
        }
    }
    for (const std::uint32_t place : places) {
        const std::size_t lastPlace = heap.live.size() - 1;
        Managed* last = heap.live[lastPlace];
        const std::uint32_t moved = freedAt[lastPlace - kept];
        if (moved == kStays) {
            last->slot_ = place;
        } else {
            places[moved] = place;
        }
        if (place >= kept) {
            freedAt[place - kept] = moved;
        }
        heap.live[place] = last;
        heap.live.pop_back();
    }
    places.clear();
}

void Heap::Enter(Managed& object) {
    if (apart) {
        apart->made.push_back(&object);
        return;
    }
    object.slot_ = static_cast<std::uint32_t>(heap.live.size());
    heap.live.push_back(&object);
}

void Heap::Leave(Managed& object) {
    if (apart) {
        LeaveApart(object);
        return;
    }
    Managed* last = heap.live.back();
    last->slot_ = object.slot_;
    heap.live[object.slot_] = last;
    heap.live.pop_back();
    if (object.references_ > 0 || object.queued_) {
        abandoned = {&object, object.references_, object.queued_};
    }
}

void Heap::LeaveApart(Managed& object) {
    // Only a constructor that threw ends an object apart while its list is kept.
    if (const auto made = std::ranges::find(apart->made, &object); made != apart->made.end()) {
        apart->made.erase(made);
    }
    if (object.references_ > 0 || object.queued_) {
        abandoned = {&object, object.references_, object.queued_};
    }
}

void Heap::Queue(Managed& object) {
    if (!object.queued_) {
        object.queued_ = true;
        if (apart) {
            apart->dropped.push_back(&object);
        } else {
            heap.unreferenced.push_back(&object);
        }
    }
}

void Heap::Deallocate(void* storage, size_t size) {
    if (storage == abandoned.address) {
        Husk::StandIn(storage, size);
    } else {
        ObjectPool::Free(storage, size);
    }
}

Heap::Apart::Scope::Scope(Apart& objects) : outer(std::exchange(apart, &objects)) {}

Heap::Apart::Scope::~Scope() {
    apart = outer;
}

void Heap::Apart::Join(FunctionRef<void(Managed&)> each) {
    const std::size_t count = made.size();
    for (std::size_t at = 0; at < count; ++at) {
        Managed& object = *made[at];
        each(object);
        Enter(object);
    }
    // Each is marked as queued already.
    heap.unreferenced.insert(heap.unreferenced.end(), dropped.begin(), dropped.end());
    made.clear();
    dropped.clear();
}

void Heap::Apart::Free() {
    const Scope scope(*this);
    made.clear();
    FreeQueued(dropped);
}

Managed::Managed() {
    Heap::Enter(*this);
}

Managed::~Managed() {
    Heap::Leave(*this);
}

void* Managed::operator new(size_t size) {
    return ObjectPool::Allocate(size);
}

void Managed::operator delete(void* storage, size_t size) {
    Heap::Deallocate(storage, size);
}

ClassInfo Managed::classInfo({.type = &typeid(Managed*)}, nullptr);

const ClassInfo& Managed::GetClassInfo() const {
    return classInfo;
}

void Managed::TraceReferences(Tracer& tracer) {
    GetClassInfo().Trace(*this, tracer);
}

}  // namespace Foundation
