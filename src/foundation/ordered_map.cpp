#include "foundation/ordered_map.h"

#include <bit>

namespace Foundation::Detail {

int HashIndex::SkipRemoved(int slot) const {
    while (slot < SlotCount() && !IsLive(slot)) {
        ++slot;
    }
    return slot;
}

void HashIndex::Append(size_t hash) {
    hashes_.Add(Fold(hash));
    links_.Add(-1);
    if (++live_ > buckets_.Count()) {
        Rebuild();
    } else {
        Link(SlotCount() - 1);
    }
}

void HashIndex::Remove(int slot) {
    int* link = &buckets_[BucketOf(hashes_[slot])];
    while (*link != slot) {
        link = &links_[*link];
    }
    *link = std::exchange(links_[slot], kRemoved);
    --live_;
}

void HashIndex::Clear() {
    buckets_.Clear();
    links_.Clear();
    hashes_.Clear();
    live_ = 0;
}

void HashIndex::Compact(FunctionRef<void(int, int)> move) {
    int kept = 0;
    for (int slot = SkipRemoved(0); slot < SlotCount(); slot = SkipRemoved(slot + 1)) {
        hashes_[kept] = hashes_[slot];
        move(slot, kept++);
    }
    hashes_.Resize(kept);
    links_ = List<int>::Filled(kept, -1);
    Rebuild();
}

void HashIndex::Link(int slot) {
    links_[slot] = std::exchange(buckets_[BucketOf(hashes_[slot])], slot);
}

void HashIndex::Rebuild() {
    buckets_ = List<int>::Filled(static_cast<int>(std::bit_ceil(2U * static_cast<unsigned>(live_ + 1))), -1);
    for (int slot = SkipRemoved(0); slot < SlotCount(); slot = SkipRemoved(slot + 1)) {
        Link(slot);
    }
}

}  // namespace Foundation::Detail
