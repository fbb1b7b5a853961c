/*
 * Keeps lists of objects under string keys, with a short cut for a store built with a single
 * entry. Such an entry lives outside the map, first as plain objects and, once someone asks for
 * the list itself, as a shared list. Readers must therefore look at `hasFirst` and `first` before
 * the map, while a change moves the entry into the map and works there from then on.
 */
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(SelectedDataHandler, Managed) {
    QARN_HOLDS(firstObjects, first, selectedData);
}

namespace {

/// A list stands for its elements, anything else for itself.
List<Ref<Managed>> ElementsOf(Ref<Managed> object) {
    if (auto list = As<SharedList<Ref<Managed>>>(object)) {
        return list->Items();
    }
    return {object};
}

}  // namespace

// What adding to a store without keys comes to, without looking for the key: a handler is made for each use of a
// shortcut.
SelectedDataHandler::SelectedDataHandler(const std::string& key, Ref<Managed> object)
    : hasFirst(true), firstKey(key), firstObjects(ElementsOf(object)), made(true) {}

Ref<SharedList<Ref<Managed>>> SelectedDataHandler::FirstList() {
    if (!first) {
        // Empties `firstObjects`, so from here on only `first` holds the entry. Later calls return
        // the same list, and what one holder changes the others see.
        first = Make<SharedList<Ref<Managed>>>(std::exchange(firstObjects, {}));
    }
    return first;
}

void SelectedDataHandler::KeepFirstInMap() {
    if (hasFirst) {
        // The map takes the very list that Get may already have handed out, so earlier holders
        // stay joined to the store.
        selectedData.Set(firstKey, FirstList());
        hasFirst = false;
        firstKey.clear();
        first = {};
    }
}

void SelectedDataHandler::Change(const std::string& key, Ref<Managed> object, ListChangeType type) {
    Change(key, ElementsOf(object), type);
}

void SelectedDataHandler::Change(const std::string& key, const List<Ref<Managed>>& given, ListChangeType type) {
    // A copy: the caller may hand over the key's own list, which a set empties and a removal walks.
    const List<Ref<Managed>> objects = given;
    KeepFirstInMap();
    if (type == ListChangeType::Clear) {
        selectedData.Remove(key);
        return;
    }
    // Once `made` is set, a removal no longer stops here: removing from an unknown key adds that
    // key with an empty list.
    if (type == ListChangeType::Remove && !made) {
        return;
    }
    made = true;
    auto* stored = selectedData.Find(key);
    if (!stored) {
        selectedData.Set(key, Make<SharedList<Ref<Managed>>>());
        stored = selectedData.Find(key);
    }
    auto list = *stored;
    switch (type) {
        // Refills the existing list instead of replacing it, so whoever holds it sees the new
        // contents.
        case ListChangeType::Set:
            list->Clear();
            list->AddRange(objects);
            break;
        case ListChangeType::Add:
            list->AddRange(objects);
            break;
        case ListChangeType::Remove:
            for (auto object : objects) {
                list->Remove(object);
            }
            break;
        case ListChangeType::Clear:
            break;
    }
}

// Drops the lists without emptying them, so one obtained earlier keeps its objects. `made` stays
// as it is.
void SelectedDataHandler::Clear() {
    hasFirst = false;
    firstKey.clear();
    firstObjects.Clear();
    first = {};
    selectedData.Clear();
}

Ref<SharedList<Ref<Managed>>> SelectedDataHandler::Get(const std::string& key) {
    if (hasFirst) {
        // While `hasFirst` holds the map is empty, so any other key is unknown without a lookup.
        return key == firstKey ? FirstList() : Ref<SharedList<Ref<Managed>>>();
    }
    return selectedData.GetOr(key);
}

void SelectedDataHandler::Get(const std::string& key, List<Ref<Managed>>& list) {
    // Reads the plain objects directly to avoid making a shared list. Once `first` exists
    // `firstObjects` is empty, and the other branch has to be taken.
    if (hasFirst && !first) {
        if (key == firstKey) {
            list.AddRange(firstObjects);
        }
    } else if (auto stored = Get(key)) {
        list.AddRange(stored->Items());
    }
}

// Gives 0 both for an unknown key and for an empty list; ContainsKey tells them apart.
int SelectedDataHandler::GetCount(const std::string& key) {
    if (hasFirst && !first) {
        return key == firstKey ? firstObjects.Count() : 0;
    }
    auto stored = Get(key);
    return stored ? stored->Count() : 0;
}

bool SelectedDataHandler::ContainsKey(const std::string& key) {
    if (hasFirst) {
        return key == firstKey;
    }
    return selectedData.Contains(key);
}

}  // namespace QarnFramework
