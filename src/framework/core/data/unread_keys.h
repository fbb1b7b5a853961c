#pragma once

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
    /// The keys of the same object that were read, among which a misspelt key's meaning is likely.
    List<std::string> besides;
};

/// Finds what no class asked for in a tree that records have been read from. The objects under an unread key are not
/// looked into: the key says it all.
class UnreadKeys {
public:
    static List<UnreadKey> In(const DataObject& root);
    /// Counts the keys of `data` and of the objects under it as read: a record whose class is not known is told of by
    /// its class's name, and its keys would only repeat that.
    static void Settle(const DataObject& data);

private:
    /// A step as the walk takes it: the key stands in the pool as long as the tree does.
    struct Step {
        std::string_view key;
        int index = -1;
    };

    static void Collect(const DataObject& data, std::vector<Step>& path, List<UnreadKey>& found);
    static List<DataPathStep> PathOf(const std::vector<Step>& path);
    static List<std::string> ReadKeysOf(const DataObject& data);
};

/// The byte offset in a text of the data format at which a key stands, found from its path. Written for messages:
/// it walks the tags of the whole text, and where the path leads nowhere it gives the last object it found.
class TextLocator {
public:
    explicit TextLocator(std::string_view text);

    std::ptrdiff_t Find(const List<DataPathStep>& path, std::string_view key) const;

private:
    struct Tag {
        std::ptrdiff_t offset = 0;
        std::string_view text;
        std::vector<int> children;

        std::string_view Name() const;
    };

    std::optional<std::ptrdiff_t> KeyIn(const Tag& object, std::string_view key) const;
    const Tag* ChildNamed(const Tag& object, std::string_view name) const;
    static std::optional<std::ptrdiff_t> AttributeIn(const Tag& tag, std::string_view key);

    std::vector<Tag> tags;
};

}  // namespace QarnFramework
