/*
 * Chains slots by hash: a bucket holds its newest slot, and links lead to older ones until -1.
 * Removal only marks a slot, so numbers hold until Compact closes the gaps. Rebuild relinks live
 * slots from their stored hashes, without the keys.
 */
#include "foundation/ordered_map.h"

#include <bit>

namespace Foundation::Detail {
namespace {

constexpr int kMostReserved = (1 << 29) - 1;

}  // namespace

int HashIndex::SkipRemoved(int slot) const {
    while (slot < SlotCount() && !IsLive(slot)) {
        ++slot;
    }
    return slot;
}

void HashIndex::Append(size_t hash) {
    hashes_.Add(Fold(hash));
    links_.Add(-1);
    // The new slot's -1 link already makes it live, so Rebuild links it too.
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

void HashIndex::Reserve(int count) {
    if (count <= live_) {
        return;
    }
    // Beyond this the buckets' count, twice the entries' rounded up, is no longer an int.
    if (count > kMostReserved) {
        throw Error("A map cannot make room for " + std::to_string(count) + " entries");
    }
    // Removed slots still take up places: 10 slots with 6 live and a count of 20 need 24.
    const int slots = SlotCount() - live_ + count;
    links_.Reserve(slots);
    hashes_.Reserve(slots);
    // The size that the buckets would have had once `count` slots were added one by one, or more.
    if (const int buckets = BucketCountFor(count); buckets > buckets_.Count()) {
        Rebuild(buckets);
    }
}

void HashIndex::Compact(FunctionRef<void(int, int)> move) {
    int kept = 0;
    // `kept` never passes `slot`, so no unread hash is overwritten; links_ keeps its removal marks
    // until the walk is over.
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

int HashIndex::BucketCountFor(int live) {
    // A power of two, as the mask in BucketOf needs: 4 live give 10, rounded up to 16.
    return static_cast<int>(std::bit_ceil(2U * static_cast<unsigned>(live + 1)));
}

void HashIndex::Rebuild() {
    Rebuild(BucketCountFor(live_));
}

void HashIndex::Rebuild(int bucketCount) {
    buckets_ = List<int>::Filled(bucketCount, -1);
    for (int slot = SkipRemoved(0); slot < SlotCount(); slot = SkipRemoved(slot + 1)) {
        Link(slot);
    }
}

}  // namespace Foundation::Detail
