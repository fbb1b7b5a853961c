#pragma once

#include "framework/core/enums.h"

namespace QarnFramework {

/// Named lists of objects that the steps of an event, a formula or a battle AI hand to each other.
class SelectedDataHandler : public Managed {
    QARN_DECLARE(SelectedDataHandler);

public:
    SelectedDataHandler() = default;
    SelectedDataHandler(const std::string& key, Ref<Managed> object);

    void Change(const std::string& key, Ref<Managed> object, ListChangeType type);
    void Change(const std::string& key, const List<Ref<Managed>>& objects, ListChangeType type);
    template <typename T>
    void Change(const std::string& key, const List<Ref<T>>& objects, ListChangeType type) {
        Change(key, objects.Map([](const Ref<T>& object) { return Ref<Managed>(object); }), type);
    }
    void Clear();

    /// The stored list itself, or nothing for an unknown key.
    Ref<SharedList<Ref<Managed>>> Get(const std::string& key);
    /// Appends the key's objects.
    void Get(const std::string& key, List<Ref<Managed>>& list);
    int GetCount(const std::string& key);
    bool ContainsKey(const std::string& key);
    int Count() const { return hasFirst ? 1 : selectedData.Count(); }

private:
    /// The shared list of the entry that the store was made with, made when it is first asked for.
    Ref<SharedList<Ref<Managed>>> FirstList();
    /// Moves the entry that the store was made with into the map, ahead of any that a change adds.
    void KeepFirstInMap();

    /// A store made with one entry keeps it here until its first change or clear, and the map stays empty until then:
    /// most such stores are only read, if at all, before they are dropped. Its objects stay in `firstObjects` until
    /// someone asks for the stored list itself.
    bool hasFirst = false;
    std::string firstKey;
    List<Ref<Managed>> firstObjects;
    Ref<SharedList<Ref<Managed>>> first;
    OrderedMap<std::string, Ref<SharedList<Ref<Managed>>>> selectedData;
    /// Removing from a store that was never added to or set leaves it without keys.
    bool made = false;
};

}  // namespace QarnFramework
