#pragma once

#include "framework/core/data/data_table.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// One step from an object to one that it holds: a sub object by its key, or an item of a sub-object array.
struct DataPathStep {
    std::string key;
    /// The item's position, or -1 for a sub object.
    int index = -1;
};

/// A key that no look-up has found since the object was read, and the objects on the way to it from the root.
struct UnreadKey {
    List<DataPathStep> path;
    std::string key;
    /// The keys of the same object that were read, among which a misspelt key's meaning is likely. The unread keys of
    /// one object share them.
    Ref<SharedList<std::string>> besides;
    /// What the key is written as: a whole number in its object's tag, a float in a _float section, an object.
    DataKind kind = DataKind::Object;
    /// The objects on the way from the root to the one that holds the key, that one last, as long as the tree lives.
    std::vector<const DataObject*> holders;
};

/// Finds what no class asked for in a tree that records have been read from. The objects under an unread key are not
/// looked into: the key says it all.
class UnreadKeys {
public:
    static List<UnreadKey> In(const DataObject& root);
    /// The first `most` of them, in the order of the walk; `beyond` counts the others.
    static List<UnreadKey> In(const DataObject& root, std::size_t most, std::size_t& beyond);
    /// Counts the keys of `data` and of the objects under it as read: a record whose class is not known is told of by
    /// its class's name, and its keys would only repeat that.
    static void Settle(const DataObject& data);

private:
    /// A step as the walk takes it: the key stands in the pool as long as the tree does.
    struct Step {
        std::string_view key;
        int index = -1;
    };

    struct Walk {
        std::vector<Step> path;
        /// The objects that the path leads through, the root first.
        std::vector<const DataObject*> objects;
        List<UnreadKey> found;
        std::size_t most = 0;
        std::size_t beyond = 0;
    };

    static void Collect(const DataObject& data, Walk& walk);
    static List<DataPathStep> PathOf(const std::vector<Step>& path);
    static Ref<SharedList<std::string>> ReadKeysOf(const DataObject& data);
};

/// The byte offset in a text of the data format at which a key stands, found from its path. Written for messages:
/// it walks the tags of the whole text, and where the path leads nowhere it gives the last object it found.
class TextLocator {
public:
    explicit TextLocator(std::string_view text);

    std::ptrdiff_t Find(const List<DataPathStep>& path, std::string_view key);
    /// The offset of each key, as `Find` gives it. Each object that the keys lie in is looked through once for all of
    /// its keys, so that a file of many keys costs time in proportion to its text.
    std::vector<std::ptrdiff_t> FindAll(std::span<const UnreadKey> keys);

private:
    struct Tag {
        std::ptrdiff_t offset = 0;
        std::string_view text;
        std::vector<int> children;

        std::string_view Name() const;
    };
    /// The keys that an object is asked for, each with the offset of the first place that it stands at, once found.
    using Wanted = std::unordered_map<std::string_view, std::optional<std::ptrdiff_t>>;

    /// The object that a path leads to, and whether it leads there all the way.
    std::pair<const Tag*, bool> ObjectAt(const List<DataPathStep>& path);
    /// In the object's own head, in the head of one of its sections, as the name of an entry of a section, or as the
    /// name of a sub object; the first such place of each key, in that order.
    void LookThrough(const Tag& object, Wanted& wanted) const;
    const Tag* ChildNamed(const Tag& object, std::string_view name);
    /// Each name in the tag's head that is followed by '=', with the offset at which it stands.
    template <class Visit>
    static void ForEachAttribute(const Tag& tag, Visit visit);

    std::vector<Tag> tags;
    /// The first child of each name, of the tags whose children were looked for by name.
    std::unordered_map<const Tag*, std::unordered_map<std::string_view, int>> childrenByName;
};

}  // namespace QarnFramework
