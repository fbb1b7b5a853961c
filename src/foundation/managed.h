#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/fwd.h"

namespace Foundation {

/// The base of every shared object: made with `Make`, held by `Ref`, freed by the `Heap` between frames.
/// It is the first base of a class that has several: `Make` and the class registry refuse one where it is not.
class Managed {
public:
    static ClassInfo classInfo;

    Managed(const Managed&) = delete;
    Managed& operator=(const Managed&) = delete;

    virtual const ClassInfo& GetClassInfo() const;

    /// Called by `Make` once the object is whole: the place for set-up that calls virtual functions.
    virtual void OnConstructed() {}

    /// Shows the collector every reference held, each once. The default reads the class's registration.
    virtual void TraceReferences(Tracer& tracer);

    /// A destroyed object is still readable, but references to it test false.
    bool IsDestroyed() const { return destroyed_; }
    int ReferenceCount() const { return references_; }

    static void* operator new(std::size_t size);
    static void operator delete(void* storage, std::size_t size);

protected:
    Managed();
    virtual ~Managed();

    void MarkDestroyed() { destroyed_ = true; }

private:
    friend class Heap;
    friend class RefBase;

    int references_ = 0;
    std::uint32_t slot_ : 29 = 0;  // Position in the heap's table of live objects.
    bool queued_ : 1 = false;
    bool destroyed_ : 1 = false;
    bool husk_ : 1 = false;
};

}  // namespace Foundation
