/*
 * Keeps a growing array of child references in raw memory, taken from the heap or from an arena.
 * Slots below `count` hold living references and the rest are bare memory, so the code constructs
 * and destroys each slot by hand. Where the list stands in an arena, changes that the arena's own
 * record of links cannot follow end that record through Unlist.
 */
#include "framework/core/data/data_children.h"

#include "framework/core/data/data_object.h"

namespace QarnFramework {

DataChildren::~DataChildren() {
    // The children go first, while their slots still exist. A block from the arena is not freed
    // here.
    Clear();
    if (!arena) {
        ::operator delete(items);
    }
}

Ref<DataObject> DataChildren::GetOr(int index) const {
    // The cast makes a negative index huge, -1 becoming 4294967295, so one comparison covers both
    // ends.
    return static_cast<unsigned>(index) < count ? items[index] : Ref<DataObject>();
}

void DataChildren::Add(Ref<DataObject> child) {
    if (count == capacity) {
        // Room grows 4, 8, 16 and so on, so that adding one by one seldom moves the children.
        MoveTo(std::max<std::uint32_t>(4, 2 * capacity));
    }
    ::new (items + count) Ref<DataObject>(std::move(child));
    ++count;
}

// The index is checked before anything changes, so a throw leaves the children and the arena as
// they were.
void DataChildren::Replace(int index, Ref<DataObject> child) {
    (void)(*this)[index];
    if (arena) {
        arena->Unlist();
    }
    items[index] = std::move(child);
}

void DataChildren::TakeFrom(DataChildren& other) {
    HandOver(other, /*madeHere=*/false);
}

void DataChildren::TakeMadeHereFrom(DataChildren& other) {
    HandOver(other, /*madeHere=*/true);
}

void DataChildren::HandOver(DataChildren& other, bool madeHere) {
    const std::uint32_t added = other.count;
    // With 6 children in room for 8, 3 more do not fit, and the new room is max(9, 12) = 12.
    if (added > capacity - count) {
        MoveTo(count == 0 ? added : std::max(count + added, 2 * count));
    }
    if (arena && madeHere) {
        // The children are counted as linked all at once.
        std::uint32_t linked = 0;
        for (std::uint32_t i = 0; i < added; ++i) {
            linked += other.items[i].IsNull() ? 0 : 1;
            ::new (items + count + i) Ref<DataObject>(std::move(other.items[i]));
            other.items[i].~Ref<DataObject>();
        }
        arena->Linked(linked);
    } else {
        for (std::uint32_t i = 0; i < added; ++i) {
            if (arena) {
                // Must come before the move, since it reads the child through the slot that is
                // about to be given up.
                Note(other.items[i]);
            }
            ::new (items + count + i) Ref<DataObject>(std::move(other.items[i]));
            other.items[i].~Ref<DataObject>();
        }
    }
    count += added;
    other.count = 0;
    // What the other list held of its arena is no longer there, as when it is cleared.
    if (other.arena && added > 0) {
        other.arena->Unlist();
    }
}

void DataChildren::Reserve(int room) {
    // The test for a positive number guards the cast, which would turn -1 into a huge room. Room
    // never shrinks here.
    if (room > 0 && static_cast<std::uint32_t>(room) > capacity) {
        MoveTo(static_cast<std::uint32_t>(room));
    }
}

void DataChildren::Clear() {
    if (arena && count > 0) {
        arena->Unlist();
    }
    // The last first, as a list gives its items up.
    while (count > 0) {
        // The count drops before the reference is destroyed, so whatever that sets off no longer
        // finds the child in the list.
        items[--count].~Ref<DataObject>();
    }
}

void DataChildren::Trace(Tracer& tracer) {
    // The collector may clear the references it is shown.
    if (arena) {
        arena->Unlist();
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        tracer(items[i]);
    }
}

void DataChildren::Note(const Ref<DataObject>& child) {
    // An empty child links to nothing, so it is neither counted nor ends the record. The caller
    // makes sure that `arena` is set.
    if (!child.IsNull()) {
        if (child->children.arena == arena) {
            arena->Linked();
        } else {
            arena->Unlist();
        }
    }
}

void DataChildren::MoveTo(std::uint32_t room) {
    // Worked out in size_t, so that the product does not wrap at 32 bits. `room` must be at least
    // `count`, as every child is moved over.
    const std::size_t bytes = std::size_t{room} * sizeof(Ref<DataObject>);
    auto* moved = static_cast<Ref<DataObject>*>(arena ? arena->Allocate(bytes) : ::operator new(bytes));
    for (std::uint32_t i = 0; i < count; ++i) {
        ::new (moved + i) Ref<DataObject>(std::move(items[i]));
        items[i].~Ref<DataObject>();
    }
    if (!arena) {
        ::operator delete(items);
    }
    items = moved;
    capacity = room;
}

}  // namespace QarnFramework
