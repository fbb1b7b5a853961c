#include "framework/core/data/unread_keys.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_name.h"

namespace QarnFramework {

List<UnreadKey> UnreadKeys::In(const DataObject& root) {
    List<UnreadKey> found;
    if (const DataArena* arena = root.table.Arena(); arena && arena->AllRead()) {
        return found;
    }
    std::vector<Step> path;
    Collect(root, path, found);
    return found;
}

void UnreadKeys::Collect(const DataObject& data, std::vector<Step>& path, List<UnreadKey>& found) {
    std::optional<List<std::string>> besides;
    for (const DataTable::Entry& entry : data.table.Entries()) {
        if (!entry.read) {
            if (!besides) {
                besides = ReadKeysOf(data);
            }
            found.Add({PathOf(path), std::string(entry.Key()), *besides});
            continue;
        }
        if (entry.kind != DataKind::Object && entry.kind != DataKind::ObjectArray) {
            continue;
        }
        const bool single = entry.kind == DataKind::Object;
        for (std::uint32_t item = 0; item < entry.value.length; ++item) {
            const auto child = data.children.GetOr(static_cast<int>(entry.value.start + item));
            if (!child.IsNull()) {
                path.push_back({entry.Key(), single ? -1 : static_cast<int>(item)});
                Collect(*child, path, found);
                path.pop_back();
            }
        }
    }
}

void UnreadKeys::Settle(const DataObject& data) {
    data.table.MarkAllRead();
    for (const DataTable::Entry& entry : data.table.Entries()) {
        if (entry.kind != DataKind::Object && entry.kind != DataKind::ObjectArray) {
            continue;
        }
        for (std::uint32_t item = 0; item < entry.value.length; ++item) {
            if (const auto child = data.children.GetOr(static_cast<int>(entry.value.start + item)); !child.IsNull()) {
                Settle(*child);
            }
        }
    }
}

List<std::string> UnreadKeys::ReadKeysOf(const DataObject& data) {
    List<std::string> keys;
    for (const DataTable::Entry& entry : data.table.Entries()) {
        if (entry.read) {
            keys.Add(std::string(entry.Key()));
        }
    }
    return keys;
}

List<DataPathStep> UnreadKeys::PathOf(const std::vector<Step>& path) {
    List<DataPathStep> steps;
    for (const Step& step : path) {
        steps.Add({std::string(step.key), step.index});
    }
    return steps;
}

TextLocator::TextLocator(std::string_view text) {
    tags.push_back({});
    std::vector<int> open{0};
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.substr(at).starts_with(XMLName::CDATA_OPEN)) {
            const auto close = text.find(XMLName::CDATA_CLOSE, at);
            if (close == std::string_view::npos) {
                break;
            }
            at = close + XMLName::CDATA_CLOSE.size();
            continue;
        }
        const auto end = text.find('>', at);
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view inside = text.substr(at + 1, end - at - 1);
        if (inside.starts_with('/')) {
            if (open.size() > 1) {
                open.pop_back();
            }
        } else {
            const int number = static_cast<int>(tags.size());
            tags.push_back({static_cast<std::ptrdiff_t>(at), inside, {}});
            tags[static_cast<std::size_t>(open.back())].children.push_back(number);
            if (!inside.ends_with('/')) {
                open.push_back(number);
            }
        }
        at = end + 1;
    }
}

std::string_view TextLocator::Tag::Name() const {
    return text.substr(0, text.find_first_of(" \t\r\n/"));
}

std::ptrdiff_t TextLocator::Find(const List<DataPathStep>& path, std::string_view key) const {
    if (tags[0].children.empty()) {
        return 0;
    }
    const Tag* object = &tags[static_cast<std::size_t>(tags[0].children.front())];
    for (const DataPathStep& step : path) {
        const Tag* next = nullptr;
        if (step.index < 0) {
            next = ChildNamed(*object, step.key);
        } else if (const Tag* arrays = ChildNamed(*object, XMLName::SUB_ARRAYS)) {
            if (const Tag* items = ChildNamed(*arrays, step.key);
                items && step.index < static_cast<int>(items->children.size())) {
                next = &tags[static_cast<std::size_t>(items->children[static_cast<std::size_t>(step.index)])];
            }
        }
        if (!next) {
            return object->offset;
        }
        object = next;
    }
    return KeyIn(*object, key).value_or(object->offset);
}

/// In the object's own head, in the head of one of its sections, as the name of an entry of a section, or as the name
/// of a sub object.
std::optional<std::ptrdiff_t> TextLocator::KeyIn(const Tag& object, std::string_view key) const {
    if (auto found = AttributeIn(object, key)) {
        return found;
    }
    for (const int number : object.children) {
        const Tag& child = tags[static_cast<std::size_t>(number)];
        const std::string_view name = child.Name();
        if (name == key) {
            return child.offset;
        }
        if (!name.starts_with('_')) {
            continue;
        }
        if (auto found = AttributeIn(child, key)) {
            return found;
        }
        if (const Tag* entry = ChildNamed(child, key)) {
            return entry->offset;
        }
    }
    return std::nullopt;
}

const TextLocator::Tag* TextLocator::ChildNamed(const Tag& object, std::string_view name) const {
    for (const int number : object.children) {
        if (tags[static_cast<std::size_t>(number)].Name() == name) {
            return &tags[static_cast<std::size_t>(number)];
        }
    }
    return nullptr;
}

std::optional<std::ptrdiff_t> TextLocator::AttributeIn(const Tag& tag, std::string_view key) {
    for (std::size_t at = tag.text.find(' '); at != std::string_view::npos; at = tag.text.find(' ', at + 1)) {
        if (tag.text.substr(at + 1).starts_with(key) && tag.text.substr(at + 1 + key.size()).starts_with('=')) {
            return tag.offset + 1 + static_cast<std::ptrdiff_t>(at + 1);
        }
    }
    return std::nullopt;
}

}  // namespace QarnFramework
