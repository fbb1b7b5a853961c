#pragma once

#include "foundation/list.h"
#include "foundation/managed.h"

namespace Foundation {

/// A list that several owners see: `Make<SharedList<int>>()`, then `shared->Add(1)` and `for (int n : *shared)`.
template <class T>
class SharedList final : public Managed, public List<T> {
public:
    SharedList() = default;
    explicit SharedList(List<T> items) : List<T>(std::move(items)) {}

    List<T>& Items() { return *this; }

    void TraceReferences(Tracer& tracer) override { this->Trace(tracer); }
};

}  // namespace Foundation
