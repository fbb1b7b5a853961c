#pragma once

namespace Engine {

/// A list of distinct objects of which many may leave in a row, as when a scene closes. A removal leaves a gap, and the
/// search for the next one goes on from there, so that leaving in the list's order costs each member a step; the gaps
/// close, in order, before the list is read, or when they outnumber the members.
template <class T>
class LeavingList {
public:
    /// The members in order, without gaps.
    List<Ref<T>>& Items() {
        Close();
        return items;
    }

    void Add(Ref<T> item) { items.Add(item); }

    /// Says whether the item was there.
    bool Remove(const Ref<T>& item) {
        const int found = Find(item);
        if (found < 0) {
            return false;
        }
        items[found] = nullptr;
        cursor = found + 1;
        if (++gaps > items.Count() / 2) {
            Close();
        }
        return true;
    }

    /// Everything goes, gaps included.
    void Clear() {
        items.Clear();
        gaps = 0;
        cursor = 0;
    }

private:
    int Find(const Ref<T>& item) const {
        const int count = items.Count();
        const int from = std::min(cursor, count);
        for (int i = from; i < count; ++i) {
            if (items[i] == item) {
                return i;
            }
        }
        for (int i = 0; i < from; ++i) {
            if (items[i] == item) {
                return i;
            }
        }
        return -1;
    }

    void Close() {
        if (gaps > 0) {
            items.RemoveIf([](const Ref<T>& item) { return item.IsNull(); });
            gaps = 0;
            cursor = 0;
        }
    }

    List<Ref<T>> items;
    int gaps = 0;
    int cursor = 0;
};

}  // namespace Engine
