/*
 * Finds the keys in a data tree that were never looked up, and the places in the source text where
 * such keys stand. The first half walks the tree by the read marks on its entries and records the
 * path to each unread key. The second half splits the text into a flat list of tags linked by
 * index, then follows those paths through it to a byte offset. That list is complete once the
 * constructor ends, so pointers to its tags can serve as map keys afterwards.
 */
#include "framework/core/data/unread_keys.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_name.h"

namespace QarnFramework {

List<UnreadKey> UnreadKeys::In(const DataObject& root) {
    std::size_t beyond = 0;
    return In(root, std::numeric_limits<std::size_t>::max(), beyond);
}

List<UnreadKey> UnreadKeys::In(const DataObject& root, std::size_t most, std::size_t& beyond) {
    Walk walk{.most = most};
    // The walk is skipped only when the arena reports that everything was read. A table without an
    // arena is always walked.
    if (const DataArena* arena = root.table.Arena(); !arena || !arena->AllRead()) {
        Collect(root, walk);
    }
    beyond = walk.beyond;
    // `found` is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(walk.found);
}

// Goes depth first and leaves `walk.path` and `walk.objects` as it found them, since each push has
// its pop. The result depends on this: both are copied into each key that is found.
void UnreadKeys::Collect(const DataObject& data, Walk& walk) {
    walk.objects.push_back(&data);
    Ref<SharedList<std::string>> besides;
    for (const DataTable::Entry& entry : data.table.Entries()) {
        if (!entry.read) {
            // Past the limit the walk goes on, but only to count. With `most` at 2 and five unread
            // keys, two are returned and `beyond` is 3.
            if (static_cast<std::size_t>(walk.found.Count()) >= walk.most) {
                ++walk.beyond;
                continue;
            }
            // Made at the first unread key of this object and shared by its others, so an object
            // that was read in full costs no list.
            if (besides.IsNull()) {
                besides = ReadKeysOf(data);
            }
            walk.found.Add({PathOf(walk.path), std::string(entry.Key()), besides, entry.kind, walk.objects});
            continue;
        }
        if (entry.kind != DataKind::Object && entry.kind != DataKind::ObjectArray) {
            continue;
        }
        const bool single = entry.kind == DataKind::Object;
        // The entry's value is a range in `data.children`, for a single object as for an array.
        // Only the array's items get a position in the path; a single object gets -1.
        for (std::uint32_t item = 0; item < entry.value.length; ++item) {
            const auto child = data.children.GetOr(static_cast<int>(entry.value.start + item));
            if (!child.IsNull()) {
                walk.path.push_back({entry.Key(), single ? -1 : static_cast<int>(item)});
                Collect(*child, walk);
                walk.path.pop_back();
            }
        }
    }
    walk.objects.pop_back();
}

// Unlike Collect, this goes into the children of every object entry, whether or not its key had
// been read.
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

Ref<SharedList<std::string>> UnreadKeys::ReadKeysOf(const DataObject& data) {
    auto keys = Make<SharedList<std::string>>();
    for (const DataTable::Entry& entry : data.table.Entries()) {
        if (entry.read) {
            keys->Add(std::string(entry.Key()));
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

// Tag 0 is no tag of the text but the parent of the outermost ones, and it stays at the bottom of
// `open`. For "<item><part/></item>" the list becomes tag 0, `item` at offset 0 and `part` at
// offset 6 as its child. Names and contents are views, so `text` must outlive the locator. A tag
// or CDATA section that does not end stops the scan, and the tags before it are kept.
TextLocator::TextLocator(std::string_view text) {
    tags.push_back({});
    std::vector<int> open{0};
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        // The contents of a CDATA section may hold '<' and '>', which must not be taken for tags.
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
            // Parents and children are linked by index because `tags` grows during the scan, which
            // would leave pointers dangling.
            tags[static_cast<std::size_t>(open.back())].children.push_back(number);
            if (!inside.ends_with('/')) {
                open.push_back(number);
            }
        }
        at = end + 1;
    }
}

std::string_view TextLocator::Tag::Name() const {
    // The slash is among the stops so that "part/" gives "part". With no stop at all, the whole
    // text is the name.
    return text.substr(0, text.find_first_of(" \t\r\n/"));
}

std::ptrdiff_t TextLocator::Find(const List<DataPathStep>& path, std::string_view key) {
    const UnreadKey asked{path, std::string(key), {}};
    return FindAll(std::span(&asked, 1)).front();
}

std::vector<std::ptrdiff_t> TextLocator::FindAll(std::span<const UnreadKey> keys) {
    std::vector<std::ptrdiff_t> places(keys.size());
    // A text without tags gives offset 0 for each key, and ObjectAt may rely on there being a
    // first tag.
    if (tags[0].children.empty()) {
        return places;
    }
    // Each object's keys, by the object, in the order asked; the order of the objects does not matter.
    std::unordered_map<const Tag*, std::vector<std::size_t>> asked;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        const auto [object, reached] = ObjectAt(keys[key].path);
        // The fallback is set first: the last object that the path reached. Only keys whose path
        // was followed to its end are then searched for.
        places[key] = object->offset;
        if (reached) {
            asked[object].push_back(key);
        }
    }
    for (const auto& [object, numbers] : asked) {
        Wanted wanted;
        for (const std::size_t key : numbers) {
            // The same key asked twice makes one entry, from which both places are filled below.
            wanted.emplace(keys[key].key, std::nullopt);
        }
        LookThrough(*object, wanted);
        for (const std::size_t key : numbers) {
            places[key] = wanted.at(keys[key].key).value_or(object->offset);
        }
    }
    return places;
}

// Starts at the first outermost tag. A step with index -1 goes to the child of that name; the step
// {"items", 2} goes through the sub-arrays tag to its `items` tag and takes the third child. At
// the first step that fails, the object reached so far is returned with false.
std::pair<const TextLocator::Tag*, bool> TextLocator::ObjectAt(const List<DataPathStep>& path) {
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
            return {object, false};
        }
        object = next;
    }
    return {object, true};
}

void TextLocator::LookThrough(const Tag& object, Wanted& wanted) const {
    std::size_t left = wanted.size();
    const auto take = [&](std::string_view name, std::ptrdiff_t offset) {
        const auto found = wanted.find(name);
        // Only the first place of a key is kept, so the order of the calls below decides which one
        // that is.
        if (found != wanted.end() && !found->second) {
            found->second = offset;
            --left;
        }
    };
    ForEachAttribute(object, take);
    for (std::size_t child = 0; child < object.children.size() && left > 0; ++child) {
        const Tag& tag = tags[static_cast<std::size_t>(object.children[child])];
        const std::string_view name = tag.Name();
        take(name, tag.offset);
        // Names with a leading underscore are sections of this object, so their heads and entries
        // belong to it. Other children are objects of their own, and only their names count here.
        if (!name.starts_with('_')) {
            continue;
        }
        ForEachAttribute(tag, take);
        for (const int entry : tag.children) {
            take(tags[static_cast<std::size_t>(entry)].Name(), tags[static_cast<std::size_t>(entry)].offset);
        }
    }
}

// Indexes the children of an object at the first question, so that many paths through one large
// object do not scan them again each time. For children of the same name, `emplace` keeps the
// first.
const TextLocator::Tag* TextLocator::ChildNamed(const Tag& object, std::string_view name) {
    auto [index, made] = childrenByName.try_emplace(&object);
    if (made) {
        for (const int number : object.children) {
            index->second.emplace(tags[static_cast<std::size_t>(number)].Name(), number);
        }
    }
    const auto found = index->second.find(name);
    return found == index->second.end() ? nullptr : &tags[static_cast<std::size_t>(found->second)];
}

/// A name begins after a space and ends at the next '=', as a key that holds neither is written.
template <class Visit>
void TextLocator::ForEachAttribute(const Tag& tag, Visit visit) {
    const std::string_view text = tag.text;
    std::size_t equals = 0;
    for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        // `equals` is looked up again only once the scan has passed it, so the text is not
        // searched anew for each space. In `item title="x y" size="5"` the space inside the value
        // yields `y" size`, which matches no key, and the next space yields `size` with the same
        // '='.
        if (equals != std::string_view::npos && equals <= at) {
            equals = text.find('=', at + 1);
        }
        if (equals == std::string_view::npos) {
            return;
        }
        // `at` counts from behind the '<', hence the first 1; the second steps over the space. For
        // a tag at offset 100 with its space at 4, the name stands at 106.
        visit(text.substr(at + 1, equals - at - 1), tag.offset + 1 + static_cast<std::ptrdiff_t>(at + 1));
    }
}

}  // namespace QarnFramework
