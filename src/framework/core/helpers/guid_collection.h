#pragma once

namespace QarnFramework {

class IGUID {
public:
    virtual ~IGUID() = default;

    virtual std::string GUID() = 0;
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

    int Count() const { return list.Count(); }
    Ref<T> operator[](int index) const { return list[index]; }
    int IndexOf(Ref<T> content) const { return list.IndexOf(content); }
    /// The live list.
    const List<Ref<T>>& Values() const { return list; }
    auto begin() const { return list.begin(); }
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
        if (!content || !Contains(content)) {
            return false;
        }
        if (Get(content->GUID()) != content) {
            return RemoveStale(content);
        }
        dictionary.Remove(content->GUID());
        list.Remove(content);
        return true;
    }

    void Remove(List<Ref<T>> contents) {
        for (auto content : contents) {
            Remove(content);
        }
    }

    void RemoveAt(int index) { Remove(list.GetOr(index)); }

    void Clear() {
        dictionary.Clear();
        list.Clear();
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
        for (auto content : list) {
            visit(content);
        }
    }

    void Trace(Tracer& tracer) { tracer(dictionary, list); }

private:
    bool RemoveStale(Ref<T> content) {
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
        // A GUID is given out as a copy, so it is asked for once; a free one is filed by the look-up that found it.
        std::string guid = content->GUID();
        if (guid.empty() || !dictionary.TryAdd(std::move(guid), content)) {
            content->SetGUID(CreateGUID());
            dictionary.Set(content->GUID(), content);
        }
    }

    // The list first, so that a walk over the values finds it beside the holder's fields that come before it.
    List<Ref<T>> list;
    OrderedMap<std::string, Ref<T>> dictionary;
};

}  // namespace QarnFramework
