#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/function_ref.h"
#include "foundation/fwd.h"

namespace Foundation {

/// Decides when `Managed` objects are freed. Nothing here may be called while game code is on the stack.
class Heap {
public:
    /// What the engine does between frames: frees what was dropped, and collects cycles if one is due.
    static void Tidy();

    /// Frees the objects whose last reference is gone, and whatever only they held.
    static void FreeUnreferenced();

    /// Frees everything that no unlisted reference can reach. Returns the number of objects found in or behind cycles.
    static int CollectCycles();

    /// Makes the next `Tidy` collect cycles, as is worthwhile after a scene load.
    static void RequestCollection();

    static int LiveCount();
    /// How many collections of cycles have run, and how long the longest took, in seconds.
    static int CollectionCount();
    static double LongestCollection();
    /// Every object that has not been freed yet, for finding leaks.
    static List<Ref<Managed>> LiveObjects();

    class Apart;
    class Freeing;

private:
    friend class Managed;
    friend class RefBase;
    class Collector;
    class Husk;

    static void Enter(Managed& object);
    static void Leave(Managed& object);
    static void LeaveApart(Managed& object);
    static void Queue(Managed& object);
    static void Deallocate(void* storage, std::size_t size);
    static void FreeQueued(std::vector<Managed*>& queue);
};

/// The objects that another thread makes for the heap's thread, such as the tree of a file read ahead: while a `Scope`
/// stands on a thread, what it makes and drops there is noted here, in order, and not in the heap. They join the heap
/// later on its own thread, as if they had been made there at that moment, or are freed where they were made.
/// What is dropped apart must have been made apart.
class Heap::Apart {
public:
    Apart() = default;
    Apart(const Apart&) = delete;
    Apart& operator=(const Apart&) = delete;

    class Scope {
    public:
        explicit Scope(Apart& objects);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Apart* outer;
    };

    /// On the heap's thread: the objects enter the heap in the order they were made, each once `each` has seen it,
    /// and those that were dropped are queued in the order they were dropped.
    void Join(FunctionRef<void(Managed&)> each);
    void Join() {
        Join([](Managed&) {});
    }
    /// On the thread that made them, once nothing else holds them: frees what was dropped, and whatever only that
    /// held, without the heap.
    void Free();
    std::size_t Count() const { return made.size(); }

private:
    friend class Heap;

    std::vector<Managed*> made;
    std::vector<Managed*> dropped;
};

/// The objects that an owner frees at once, without their destructors, where those would do no more than drop each
/// other: such as a tree whose objects each hold only what the others are.
class Heap::Freeing {
public:
    /// Takes the object as the next to go, where it stands in the table of live objects, is held by exactly
    /// `references` references and is not waiting to be freed; says whether it did. Never on a thread where an
    /// `Apart::Scope` stands.
    bool Take(const Managed& object, int references);
    /// `Take` for each object in turn, the first held by `firstReferences` references and every other by one; false,
    /// having taken none of them, where any is not.
    bool TakeEach(std::span<const Managed* const> objects, int firstReferences);
    std::size_t Count() const { return places.size(); }
    /// Takes them out of the table, which ends as their destructors would have left it, run in the order taken.
    void Forget();

private:
    /// Whether the object stands in the table of live objects and is not waiting to be freed.
    static bool Stands(const Managed& object);

    std::vector<std::uint32_t> places;
};

}  // namespace Foundation
