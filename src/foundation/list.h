#pragma once

#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>

#include "foundation/function_ref.h"
#include "foundation/sequence.h"

namespace Foundation {

/// A growable array with value semantics and checked, signed indices.
///
/// Walking it yields copies by index over the live length, so it may change meanwhile. Never keep a reference to an
/// element across a call.
template <class T>
class List {
    using Stored = std::conditional_t<kIsRef<T>, RefBase, T>;

public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = int;
        using pointer = void;
        using reference = T;

        Iterator() = default;
        explicit Iterator(const List* list) : list_(list) {}

        T operator*() const { return static_cast<T&>(list_->items_.At(index_)); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        void operator++(int) { ++index_; }
        /// Two iterators past the end are equal whichever list they walked, so that `end()` compares either way round,
        /// as the standard algorithms do; others are equal where they stand at one place of one list.
        bool operator==(const Iterator& other) const {
            const bool past = AtEnd();
            const bool otherPast = other.AtEnd();
            return past || otherPast ? past == otherPast : list_ == other.list_ && index_ == other.index_;
        }

    private:
        bool AtEnd() const { return !list_ || index_ >= list_->items_.Count(); }

        const List* list_ = nullptr;
        int index_ = 0;
    };
    using value_type = T;
    using const_iterator = Iterator;
    using iterator = Iterator;

    constexpr List() = default;
    List(std::initializer_list<T> items) {
        items_.Reserve(static_cast<int>(items.size()));
        for (const T& item : items) {
            Add(item);
        }
    }

    /// References convert as a list where they convert one by one.
    template <class U, class V = T, class = std::enable_if_t<kIsRef<V>>, class = decltype(V(std::declval<Ref<U>&>()))>
    List(const List<Ref<U>>& other) {
        for (const auto& item : other) {
            Add(item);
        }
    }

    static List Filled(int count, const T& item) {
        List result;
        result.Resize(count, item);
        return result;
    }

    int Count() const { return items_.Count(); }
    bool IsEmpty() const { return items_.IsEmpty(); }
    bool HasIndex(int index) const { return items_.HasIndex(index); }

    T& operator[](int index) & { return static_cast<T&>(items_.At(index)); }
    const T& operator[](int index) const& { return static_cast<T&>(items_.At(index)); }
    T First() const { return (*this)[0]; }
    T Last() const { return (*this)[Count() - 1]; }
    /// The element at `index`, or `fallback` when there is none.
    T GetOr(int index, T fallback = {}) const { return HasIndex(index) ? (*this)[index] : fallback; }

    Iterator begin() const { return Iterator(this); }
    Iterator end() const { return Iterator(); }
    /// The elements in place, for tight loops that call nothing which could change the list.
    std::span<T> Span() & { return {static_cast<T*>(items_.Data()), static_cast<std::size_t>(Count())}; }
    std::span<const T> Span() const& { return {static_cast<T*>(items_.Data()), static_cast<std::size_t>(Count())}; }

    void Add(T item) & { items_.Add(static_cast<Stored&&>(item)); }
    void AddRange(const List& other) & { items_.AddRange(other.items_); }
    /// Adds the item unless an equal one is there, and says whether it did.
    bool AddUnique(T item) & {
        if (Contains(item)) {
            return false;
        }
        Add(static_cast<T&&>(item));
        return true;
    }
    void Insert(int index, T item) & { items_.Insert(index, static_cast<Stored&&>(item)); }

    /// Removes the first equal element, and says whether there was one.
    bool Remove(const T& item) & {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }
    void RemoveAt(int index) & { items_.RemoveRange(index, 1); }
    void RemoveRange(int index, int count) & { items_.RemoveRange(index, count); }
    /// Returns how many elements were removed.
    template <class Predicate>
    int RemoveIf(Predicate matches) & {
        int kept = 0;
        for (int i = 0; i < Count(); ++i) {
            if (!matches(T((*this)[i]))) {
                Swap(kept++, i);
            }
        }
        const int removed = Count() - kept;
        RemoveRange(kept, removed);
        return removed;
    }
    T TakeAt(int index) & {
        T item = static_cast<T&&>((*this)[index]);
        RemoveAt(index);
        return item;
    }
    T TakeFirst() & { return TakeAt(0); }
    T TakeLast() & { return TakeAt(Count() - 1); }
    void Clear() & { items_.Clear(); }

    void Reserve(int capacity) & { items_.Reserve(capacity); }
    /// New elements are zero, empty or default-constructed.
    void Resize(int count) & { items_.Resize(count); }
    void Resize(int count, T added) & {
        Reserve(count);
        while (Count() < count) {
            Add(added);
        }
        RemoveRange(count, Count() - count);
    }
    void Swap(int a, int b) & {
        if (a != b) {
            std::swap(items_.At(a), items_.At(b));
        }
    }
    void Reverse() & { items_.Reverse(); }

    /// Stable, and safe with a comparer that is inconsistent or changes the list. `compare(a, b)` returns a negative
    /// number, or true, when `a` comes first.
    template <class Comparer>
    void Sort(Comparer compare) &;
    template <class Key>
    void SortBy(Key key) & {
        Sort([&](const T& a, const T& b) { return key(a) < key(b); });
    }
    void Sort() & {
        Sort([](const T& a, const T& b) { return a < b; });
    }

    int IndexOf(const T& item) const { return items_.IndexOf(item); }
    bool Contains(const T& item) const { return items_.IndexOf(item) >= 0; }

    template <class Predicate>
    int FindIndex(Predicate matches) const {
        for (int i = 0; i < Count(); ++i) {
            if (matches(T((*this)[i]))) {
                return i;
            }
        }
        return -1;
    }
    /// The first match, or an empty `T`.
    template <class Predicate>
    T Find(Predicate matches) const {
        return GetOr(FindIndex(matches));
    }
    template <class Predicate>
    bool Any(Predicate matches) const {
        return FindIndex(matches) >= 0;
    }
    template <class Predicate>
    bool All(Predicate matches) const {
        return !Any([&](const T& item) { return !matches(item); });
    }
    template <class Predicate>
    int CountIf(Predicate matches) const {
        int count = 0;
        for (const T& item : *this) {
            count += matches(item) ? 1 : 0;
        }
        return count;
    }
    template <class Predicate>
    List Filter(Predicate matches) const {
        List result;
        for (const T& item : *this) {
            if (matches(item)) {
                result.Add(item);
            }
        }
        return result;
    }
    template <class Function>
    auto Map(Function convert) const {
        List<std::decay_t<decltype(convert(First()))>> result;
        result.Reserve(Count());
        for (const T& item : *this) {
            result.Add(convert(item));
        }
        return result;
    }
    List Slice(int index, int count) const {
        items_.CheckRange(index, count);
        List result;
        for (int i = 0; i < count; ++i) {
            result.Add((*this)[index + i]);
        }
        return result;
    }

    bool operator==(const List& other) const {
        bool equal = Count() == other.Count();
        for (int i = 0; equal && i < Count(); ++i) {
            equal = (*this)[i] == other[i];
        }
        return equal;
    }

    void Trace(Tracer& tracer) { items_.Trace(tracer); }

private:
    Detail::Sequence<Stored> items_;
};

/// The numbers below `count` in the order that a stable merge sort by `before` gives them.
List<int> SortedOrder(int count, FunctionRef<bool(int, int)> before);

template <class T>
template <class Comparer>
void List<T>::Sort(Comparer compare) & {
    const List unsorted = *this;
    const auto before = [&](int a, int b) {
        if constexpr (std::is_same_v<decltype(compare(unsorted[a], unsorted[b])), bool>) {
            return compare(unsorted[a], unsorted[b]);
        } else {
            return compare(unsorted[a], unsorted[b]) < 0;
        }
    };
    const List<int> order = SortedOrder(unsorted.Count(), before);
    Clear();
    for (int index : order) {
        Add(unsorted[index]);
    }
}

/// The objects of a list that are a `T`.
template <class T, class U>
List<Ref<T>> OfType(const List<Ref<U>>& objects) {
    List<Ref<T>> result;
    for (const auto& object : objects) {
        if (Is<T>(object)) {
            result.Add(As<T>(object));
        }
    }
    return result;
}

}  // namespace Foundation
