#pragma once

#include <cstddef>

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

private:
    friend class Managed;
    friend class RefBase;
    class Collector;
    class Husk;

    static void Enter(Managed& object);
    static void Leave(Managed& object);
    static void Queue(Managed& object);
    static void Deallocate(void* storage, std::size_t size);
};

}  // namespace Foundation
