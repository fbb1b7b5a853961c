#pragma once

#include "framework/core/helpers/noted_removals.h"

namespace QarnFramework {

class IGUID {
public:
    virtual ~IGUID() = default;

    /// The object's own, valid until its GUID is next set.
    virtual const std::string& GUID() = 0;
    virtual void SetGUID(const std::string& guid) = 0;
};

class GUIDHelper {
public:
    /// 32 lowercase hexadecimal digits.
    static std::string CreateGUID();
};

/// Objects in the order they were added, which can also be found by their GUID. `T` is an `IGUID`.
template <class T>
class GUIDCollection {
public:
    GUIDCollection() = default;
    explicit GUIDCollection(const List<Ref<T>>& contents) { AddRange(contents); }

    int Count() const {
        CloseGaps();
        return list.Count();
    }
    Ref<T> operator[](int index) const {
        CloseGaps();
        return list[index];
    }
    int IndexOf(Ref<T> content) const {
        CloseGaps();
        return list.IndexOf(content);
    }
    /// The live list. Whoever walks it sees the members after a removed one move up, so gaps are left no more.
    const List<Ref<T>>& Values() const {
        StopLeavingGaps();
        return list;
    }
    auto begin() const {
        StopLeavingGaps();
        return list.begin();
    }
    auto end() const { return list.end(); }

    Ref<T> Get(const std::string& guid) const { return dictionary.GetOr(guid); }
    bool Contains(const std::string& guid) const { return dictionary.Contains(guid); }
    /// Whether anything has that object's GUID.
    bool Contains(Ref<T> content) const { return content && Contains(content->GUID()); }

    /// One that nothing here has.
    std::string CreateGUID() const {
        std::string guid = GUIDHelper::CreateGUID();
        return Contains(guid) ? CreateGUID() : guid;
    }

    /// An object whose GUID is empty or taken gets a new one.
    void Add(Ref<T> content) {
        if (content) {
            Register(content);
            list.Add(content);
        }
    }

    /// As `Add`, at `index` of the list.
    void Insert(int index, Ref<T> content) {
        if (content) {
            CloseGaps();
            Register(content);
            list.Insert(index, content);
        }
    }

    /// Makes room for `count` members in all, for a collection about to be filled with that many.
    void Reserve(int count) {
        list.Reserve(count);
        dictionary.Reserve(count);
    }

    void AddRange(List<Ref<T>> contents) {
        for (auto content : contents) {
            Add(content);
        }
    }

    void AddIfNotYetAdded(Ref<T> content) {
        if (!Contains(content)) {
            Add(content);
        }
    }

    /// False when the content's GUID is no key. A member whose GUID was changed to another member's, without
    /// `GUIDChanged`, goes with its own entry and leaves the other member's in place.
    bool Remove(Ref<T> content) {
        if (!content) {
            return false;
        }
        const std::string& guid = content->GUID();
        const Ref<T>* filed = dictionary.Find(guid);
        if (!filed) {
            return false;
        }
        if (*filed != content) {
            return RemoveStale(content);
        }
        dictionary.Remove(guid);
        if (leavesGaps) {
            LeaveGap(content);
        } else {
            list.Remove(content);
        }
        return true;
    }

    /// For taking many members out, in any order: until `EndRemovals`, or until the live list is handed out, a removal
    /// is only noted, and the list is not searched or moved up for it. The noted members leave in one walk before the
    /// list is next read, each its first entries, one a removal, as the same removals one by one would leave it.
    void BeginRemovals() { leavesGaps = true; }
    void EndRemovals() { StopLeavingGaps(); }

    void Remove(List<Ref<T>> contents) {
        for (auto content : contents) {
            Remove(content);
        }
    }

    void RemoveAt(int index) {
        CloseGaps();
        Remove(list.GetOr(index));
    }

    void Clear() {
        dictionary.Clear();
        list.Clear();
        leaving.Clear();
    }

    /// Files a member under the GUID that it has been given.
    void GUIDChanged(Ref<T> content, const std::string& oldGUID) {
        if (content && Get(oldGUID) == content) {
            dictionary.Remove(oldGUID);
            Register(content);
        }
    }

    template <class Visitor>
    void Iterate(Visitor visit) const {
        for (auto content : Values()) {
            visit(content);
        }
    }

    void Trace(Tracer& tracer) { tracer(dictionary, list); }

private:
    bool RemoveStale(Ref<T> content) {
        CloseGaps();
        if (!list.Remove(content)) {
            return false;
        }
        for (const auto& guid : dictionary.Keys()) {
            if (dictionary.Get(guid) == content) {
                dictionary.Remove(guid);
            }
        }
        return true;
    }

    void Register(Ref<T> content) {
        // A free GUID is filed by the look-up that found it.
        const std::string& guid = content->GUID();
        if (guid.empty() || !dictionary.TryAdd(guid, content)) {
            content->SetGUID(CreateGUID());
            dictionary.Set(content->GUID(), content);
        }
    }

    /// Notes a removal of the first entry of the content that is still to leave, as `List::Remove` would take it.
    void LeaveGap(const Ref<T>& content) { leaving.Note(content); }

    void CloseGaps() const { leaving.CarryOut(list); }

    void StopLeavingGaps() const {
        leavesGaps = false;
        CloseGaps();
    }

    // The list first, so that a walk over the values finds it beside the holder's fields that come before it. The
    // removals noted are carried out by the readers, which are const.
    mutable List<Ref<T>> list;
    mutable bool leavesGaps = false;
    /// The removals noted and not yet carried out; the list still holds those members.
    mutable NotedRemovals leaving;
    OrderedMap<std::string, Ref<T>> dictionary;
};

}  // namespace QarnFramework
