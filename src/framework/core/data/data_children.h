#pragma once

#include "framework/core/data/data_table.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The sub objects that a data object's entries point into, in the order they were added. Those of an object that
/// stands in an arena stand there too: a tree read from text has one list of children for every few objects, and
/// taking each from the heap and giving it back cost more than the rest of building and freeing the object.
class DataChildren {
public:
    DataChildren() = default;
    DataChildren(const DataChildren&) = delete;
    DataChildren& operator=(const DataChildren&) = delete;
    ~DataChildren();

    /// For a list that has no room yet: from now on room is taken from the arena, which outlives the list, and what it
    /// outgrows goes with the arena.
    void StandIn(DataArena& into) { arena = &into; }
    DataArena* Arena() const { return arena; }

    int Count() const { return static_cast<int>(count); }
    bool IsEmpty() const { return count == 0; }
    /// Throws out of range.
    const Ref<DataObject>& operator[](int index) const {
        if (static_cast<unsigned>(index) >= count) {
            ThrowIndexOutOfRange(index, Count());
        }
        return items[index];
    }
    /// None out of range.
    Ref<DataObject> GetOr(int index) const;

    void Add(Ref<DataObject> child);
    /// Puts `child` in place of the one at the index, which throws out of range. It ends the arena's list of its
    /// objects: the child replaced loses a holder that the list cannot tell.
    void Replace(int index, Ref<DataObject> child);
    /// Hands the children of `other` over to this list, after those it holds, without a count of references raised or
    /// lowered: `other` is left empty and keeps its room. Takes room for just the children handed over, where the list
    /// had none.
    void TakeFrom(DataChildren& other);
    /// The same for children that the caller made in this list's arena, as a reader makes each child before it hands
    /// the child's parent its list: they are counted as the arena's own without a look at each, which for a long list
    /// read from text was a miss for every child.
    void TakeMadeHereFrom(DataChildren& other);
    void Reserve(int room);
    /// Keeps the room, for the next object.
    void Clear();

    void Trace(Tracer& tracer);

private:
    /// Tells the arena of a child added: one of its own is counted, one from elsewhere ends its list.
    void Note(const Ref<DataObject>& child);
    void HandOver(DataChildren& other, bool madeHere);
    void MoveTo(std::uint32_t room);

    Ref<DataObject>* items = nullptr;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
    DataArena* arena = nullptr;
};

}  // namespace QarnFramework
