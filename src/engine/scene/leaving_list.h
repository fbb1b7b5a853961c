#pragma once

namespace Engine {

/// Where a member stands in the leaving list that holds it; only that list reads or sets it. A member holds one for
/// each kind of list it can be in, and is in at most one list of that kind at a time.
class LeavingPlace {
    template <class T>
    friend class LeavingList;

    int index = -1;
};

/// A list of distinct objects of which many may leave in a row, in any order, as when a scene closes. Each member knows
/// its place (`T::ListPlace()`), so a removal costs the same wherever the member stands: it leaves a gap, and the gaps
/// close, in order, before the list is next read, or before it grows while they outnumber the members. A removal never
/// moves the others, so a scene's members leave without touching those that are still to leave. All changes go through
/// the list, so that the places stay right.
template <class T>
class LeavingList {
public:
    /// The members in order, without gaps. Removing one while they are walked leaves an empty entry in its place.
    const List<Ref<T>>& Items() {
        Close();
        return items;
    }

    int Count() const { return items.Count() - gaps; }

    void Add(Ref<T> item) {
        if (gaps > items.Count() / 2) {
            Close();
        }
        item->ListPlace().index = items.Count();
        items.Add(item);
    }

    /// Makes room for `count` more members, so that adding them moves none of those already there.
    void Reserve(int count) { items.Reserve(items.Count() + count); }

    /// Puts the item before the member at `index` (clamped), counting members only.
    void Insert(int index, Ref<T> item) {
        Close();
        index = std::clamp(index, 0, items.Count());
        items.Insert(index, item);
        for (int i = index; i < items.Count(); ++i) {
            items[i]->ListPlace().index = i;
        }
    }

    /// Says whether the item was there.
    bool Remove(const Ref<T>& item) {
        const int found = Find(item);
        if (found < 0) {
            return false;
        }
        item->ListPlace().index = -1;
        items[found] = nullptr;
        ++gaps;
        return true;
    }

    /// The item's place among the members, or -1.
    int IndexOf(const Ref<T>& item) {
        Close();
        return Find(item);
    }

    /// Everything goes, gaps included.
    void Clear() {
        for (const auto& item : items.Span()) {
            if (!item.IsNull()) {
                item->ListPlace().index = -1;
            }
        }
        items.Clear();
        gaps = 0;
    }

    void Trace(Tracer& tracer) { tracer(items); }

private:
    int Find(const Ref<T>& item) {
        const int index = item->ListPlace().index;
        return index >= 0 && index < items.Count() && items[index] == item ? index : -1;
    }

    void Close() {
        if (gaps == 0) {
            return;
        }
        // Those before the first gap stay where they are, and are not touched.
        int kept = 0;
        for (int i = 0; i < items.Count(); ++i) {
            if (!items[i].IsNull()) {
                if (kept != i) {
                    items[i]->ListPlace().index = kept;
                    items.Swap(kept, i);
                }
                ++kept;
            }
        }
        items.RemoveRange(kept, items.Count() - kept);
        gaps = 0;
    }

    List<Ref<T>> items;
    int gaps = 0;
};

}  // namespace Engine
