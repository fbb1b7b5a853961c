/*
 * Keeps a growable array in a single block from `ObjectPool`: the first `count_` slots hold built
 * elements, the rest up to `capacity_` is raw memory. Adding goes through `MakeRoom`, which picks
 * the new size, and `Reserve`, which moves the elements to a new block; shrinking goes through
 * `Truncate`, which destroys elements and keeps the block. A pointer or reference to an element is
 * therefore good only until the next growth.
 */
#pragma once

#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/error.h"
#include "foundation/object_pool.h"
#include "foundation/ref.h"
#include "foundation/tracer.h"

namespace Foundation::Detail {

/// The storage under `List`. All lists of references share `Sequence<RefBase>`, which is compiled once.
///
/// Its elements come from the same pools as the objects, so that a small list lies on the pages of what was made
/// with it rather than somewhere in the C library's heap; the storage is given back by the size it was taken with.
template <class E>
class Sequence {
public:
    constexpr Sequence() = default;
    // Delegating to the default constructor makes the object complete before the copying starts,
    // so if copying an element throws, the destructor still destroys those already built and frees
    // the block.
    Sequence(const Sequence& other) : Sequence() { AddRange(other); }
    Sequence(Sequence&& other) noexcept { SwapWith(other); }
    // `other` is the caller's value already copied or moved; after the swap it holds the old
    // elements and destroys them on return, which also makes self-assignment harmless.
    Sequence& operator=(Sequence other) noexcept {
        SwapWith(other);
        return *this;
    }
    ~Sequence() {
        Clear();
        Release(items_, capacity_);
    }

    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // A negative index becomes a huge unsigned number, so one comparison refuses both ends.
    bool HasIndex(int index) const { return static_cast<unsigned>(index) < static_cast<unsigned>(count_); }
    E* Data() const { return items_; }

    E& At(int index) const {
        if (!HasIndex(index)) {
            ThrowIndexOutOfRange(index, count_);
        }
        return items_[index];
    }

    void Reserve(int capacity) {
        static_assert(alignof(E) <= 16, "the pools align storage to 16 bytes");
        if (capacity <= capacity_) {
            return;
        }
        E* items = static_cast<E*>(ObjectPool::Allocate(sizeof(E) * static_cast<std::size_t>(capacity)));
        for (int i = 0; i < count_; ++i) {
            ::new (items + i) E(std::move(items_[i]));
            items_[i].~E();
        }
        // The old block goes back with the old capacity, so this must come before `capacity_`
        // changes.
        Release(items_, capacity_);
        items_ = items;
        capacity_ = capacity;
    }

    /// `item` must not be an element of this sequence.
    void Add(E&& item) {
        // Growth frees the old block, which would leave `item` dangling if it lay inside.
        MakeRoom(1);
        ::new (items_ + count_) E(std::move(item));
        ++count_;
    }

    void AddRange(const Sequence& other) {
        // Read once beforehand, as `count_` grows in the loop: [1, 2] added to itself stops at [1,
        // 2, 1, 2].
        const int added = other.count_;
        MakeRoom(added);
        for (int i = 0; i < added; ++i, ++count_) {
            ::new (items_ + count_) E(other.items_[i]);
        }
    }

    void Insert(int index, E&& item) {
        // An index equal to the count passes, and appends.
        CheckRange(index, 0);
        Add(std::move(item));
        // The new element sinks from the end to its place: X put at 1 in A B C goes A B C X, A B X
        // C, A X B C.
        for (int i = count_ - 1; i > index; --i) {
            std::swap(items_[i], items_[i - 1]);
        }
    }

    void RemoveRange(int index, int count) {
        CheckRange(index, count);
        // Removing 2 at 1 from A B C D E moves D and E down, then cuts the last two. The test for
        // `count > 0` keeps elements from being moved onto themselves.
        for (int i = index; count > 0 && i + count < count_; ++i) {
            items_[i] = std::move(items_[i + count]);
        }
        Truncate(count_ - count);
    }

    void Resize(int count) {
        if (count < 0) {
            ThrowIndexOutOfRange(count, count_);
        }
        Reserve(count);
        for (; count_ < count; ++count_) {
            ::new (items_ + count_) E();
        }
        Truncate(count);
    }

    void Clear() { Truncate(0); }

    void Reverse() {
        for (int i = 0, j = count_ - 1; i < j; ++i, --j) {
            std::swap(items_[i], items_[j]);
        }
    }

    int IndexOf(const E& item) const {
        for (int i = 0; i < count_; ++i) {
            if (items_[i] == item) {
                return i;
            }
        }
        return -1;
    }

    void CheckRange(int index, int count) const {
        // Subtracting rather than adding `index + count` cannot overflow, since both numbers are
        // known not to be negative by then.
        if (index < 0 || count < 0 || index > count_ - count) {
            ThrowIndexOutOfRange(index, count_);
        }
    }

    void Trace([[maybe_unused]] Tracer& tracer) {
        if constexpr (std::is_same_v<E, RefBase>) {
            if (count_ != 0) {
                tracer.VisitEach({items_, static_cast<std::size_t>(count_)});
            }
        } else if constexpr (std::is_class_v<E> && !std::is_same_v<E, std::string>) {
            for (int i = 0; i < count_; ++i) {
                tracer(items_[i]);
            }
        }
    }

private:
    static void Release(E* items, int capacity) {
        if (items) {
            ObjectPool::Free(items, sizeof(E) * static_cast<std::size_t>(capacity));
        }
    }

    void MakeRoom(int added) {
        if (count_ + added > capacity_) {
            // At least doubles, so repeated adding stays cheap: a full 4 grows to 8 for one more,
            // but to 14 for ten more.
            Reserve(count_ + (added > count_ ? added : count_));
        }
    }

    void Truncate(int count) {
        while (count_ > count) {
            items_[--count_].~E();
        }
    }

    void SwapWith(Sequence& other) noexcept {
        std::swap(items_, other.items_);
        std::swap(count_, other.count_);
        std::swap(capacity_, other.capacity_);
    }

    E* items_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
};

extern template class Sequence<RefBase>;
extern template class Sequence<bool>;
extern template class Sequence<int>;
extern template class Sequence<float>;
extern template class Sequence<std::string>;

}  // namespace Foundation::Detail
