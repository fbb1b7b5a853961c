/*
 * Edits a list of any element type in place, going through the resize, access and assign functions
 * that its type information supplies. Removal and swapping copy elements between places, then cut
 * the length.
 */
#include "framework/settings/editing/erased_list.h"

namespace QarnFramework {

void ErasedList::SetDefault(int index) {
    Value::DefaultOf(Element()).Write(Element(), At(index));
}

void ErasedList::Resize(int count) {
    const int old = Count();
    type_.container.resize(address_, count);
    // Shrinking from 5 to 3 starts at 5, so nothing is reset.
    for (int i = old; i < count; ++i) {
        SetDefault(i);
    }
}

void ErasedList::Append(const Value& value) {
    const int index = Count();
    type_.container.resize(address_, index + 1);
    if (value.IsNone() || !value.Write(Element(), At(index))) {
        SetDefault(index);
    }
}

void ErasedList::RemoveAt(int index) {
    int position = 0;
    // Counts calls, so it relies on `RemoveWhere` asking once per element, in order; an index
    // outside the list removes nothing.
    RemoveWhere([&](void*) { return position++ == index; });
}

void ErasedList::RemoveWhere(FunctionRef<bool(void* element)> goes) {
    const int count = Count();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (goes(At(i))) {
            continue;
        }
        if (kept != i) {
            // `kept` never passes `i`, so only places already asked about are overwritten:
            // dropping 1 of 0..3 copies 2 to 1, then 3 to 2.
            Element().assign(At(kept), At(i));
        }
        ++kept;
    }
    type_.container.resize(address_, kept);
}

void ErasedList::SwapWithNeighbour(int index, bool down) {
    const int other = down ? index + 1 : index - 1;
    if (!HasIndex(index) || !HasIndex(other)) {
        return;
    }
    // The spare place past the end holds one of the two while they change places.
    const int count = Count();
    type_.container.resize(address_, count + 1);
    Element().assign(At(count), At(index));
    Element().assign(At(index), At(other));
    Element().assign(At(other), At(count));
    type_.container.resize(address_, count);
}

}  // namespace QarnFramework
