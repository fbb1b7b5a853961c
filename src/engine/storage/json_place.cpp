#include "engine/storage/json_place.h"

#include <numeric>

#include "engine/storage/json.h"
#include "foundation/byte_order_mark.h"

namespace Engine {
namespace {

/// A key, or an item of a list, on the way to a value.
struct Step {
    std::string key;
    int index = -1;
};

/// "a.b[2][0].c" as its steps; nothing for a location that no `Json` writes.
std::optional<std::vector<Step>> StepsOf(std::string_view location) {
    std::vector<Step> steps;
    std::size_t at = 0;
    while (at < location.size()) {
        if (location[at] == '[') {
            const std::size_t close = location.find(']', at);
            const auto index =
                close == std::string_view::npos ? std::nullopt : ParseInt(location.substr(at + 1, close - at - 1));
            if (!index || *index < 0) {
                return std::nullopt;
            }
            steps.push_back({"", *index});
            at = close + 1;
        } else {
            at += location[at] == '.' ? 1 : 0;
            const std::size_t end = std::min(location.find_first_of(".[", at), location.size());
            steps.push_back({std::string(location.substr(at, end - at)), -1});
            at = end;
        }
    }
    return steps;
}

/// Walks a document's text as far as one value, over blanks and comments as the reader allows them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    /// Stands at the value that the key of the object here holds.
    bool EnterMember(const std::string& key) {
        return Members([&](std::string_view found) { return found == key; });
    }

    /// Stands at an item of the list here.
    bool EnterItem(int index) {
        return Items([&](int item) { return item == index; });
    }

    /// Stands at the value of each member of the object here in turn, and stays at the first for which `stop` holds;
    /// false past the last member, or at what is not one.
    bool Members(FunctionRef<bool(std::string_view key)> stop) {
        if (!Opens('{')) {
            return false;
        }
        while (true) {
            Blanks();
            if (at >= text.size() || text[at] != '"') {
                return false;
            }
            const std::size_t start = at;
            SkipText();
            const std::string_view key = text.substr(start + 1, at - start - 2);
            Blanks();
            if (at >= text.size() || text[at++] != ':') {
                return false;
            }
            Blanks();
            if (stop(key)) {
                return true;
            }
            if (!SkipValueAndComma()) {
                return false;
            }
        }
    }

    /// Stands at each item of the list here in turn, as `Members` does at members.
    bool Items(FunctionRef<bool(int index)> stop) {
        if (!Opens('[')) {
            return false;
        }
        for (int item = 0;; ++item) {
            Blanks();
            if (at >= text.size() || text[at] == ']') {
                return false;
            }
            if (stop(item)) {
                return true;
            }
            if (!SkipValueAndComma()) {
                return false;
            }
        }
    }

    std::size_t At() const { return at; }

private:
    bool Opens(char bracket) {
        Blanks();
        if (at >= text.size() || text[at] != bracket) {
            return false;
        }
        ++at;
        return true;
    }

    void Blanks() {
        while (at < text.size()) {
            if (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n') {
                ++at;
            } else if (text.substr(at).starts_with("//")) {
                at = std::min(text.find('\n', at), text.size());
            } else if (text.substr(at).starts_with("/*")) {
                const std::size_t end = text.find("*/", at + 2);
                at = end == std::string_view::npos ? text.size() : end + 2;
            } else {
                return;
            }
        }
    }

    void SkipText() {
        for (++at; at < text.size(); ++at) {
            if (text[at] == '\\') {
                ++at;
            } else if (text[at] == '"') {
                ++at;
                return;
            }
        }
    }

    /// Over one value, its nested ones included, and the comma after it: false at the end of its object or list.
    bool SkipValueAndComma() {
        int depth = 0;
        while (at < text.size()) {
            Blanks();
            if (at >= text.size()) {
                break;
            }
            const char c = text[at];
            if (c == '"') {
                SkipText();
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) {
                    return false;
                }
                --depth;
            } else if (c == ',' && depth == 0) {
                ++at;
                return true;
            }
            ++at;
        }
        return false;
    }

    std::string_view text;
    std::size_t at = 0;
};

/// The values that the starts of locations reach in a parsed document, each found once however many locations start
/// alike: the items of a list and the members of an object by the steps that lead to them.
class Reached {
public:
    explicit Reached(Json root) : root(std::move(root)) {}

    const Json& Root() const { return root; }

    /// The member `key` of the object at `path`, which is `value`.
    std::optional<Json> Member(const std::string& path, const Json& value, const std::string& key) {
        auto [members, isNew] = objects.try_emplace(path);
        if (isNew) {
            value.EachMember(
                [&](const std::string& name, const Json& member) { members->second.emplace(name, member); });
        }
        const auto found = members->second.find(key);
        return found == members->second.end() ? std::nullopt : std::optional(found->second);
    }

    /// The item `index` of the list at `path`, which is `value`.
    std::optional<Json> Item(const std::string& path, const Json& value, int index) {
        auto [items, isNew] = lists.try_emplace(path);
        if (isNew) {
            items->second = value.Items();
        }
        const auto& all = items->second;
        return static_cast<std::size_t>(index) < all.size() ? std::optional(all[static_cast<std::size_t>(index)])
                                                            : std::nullopt;
    }

private:
    Json root;
    std::unordered_map<std::string, std::unordered_map<std::string, Json>> objects;
    std::unordered_map<std::string, std::vector<Json>> lists;
};

/// Each step as the designer reads it. An object of a list reached by "children" from a named one adds its name to
/// that one's; a named item of another list follows its list's key.
std::string ShownSteps(Reached& reached, const std::vector<Step>& steps) {
    std::string shown;
    bool afterName = false;
    std::optional<Json> value = reached.Root();
    // The steps so far, as the location writes them.
    std::string path;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const bool keyOfItem = step.index < 0 && i + 1 < steps.size() && steps[i + 1].index >= 0;
        if (step.index < 0) {
            value = value && value->IsObject() ? reached.Member(path, *value, step.key) : std::nullopt;
            path += "." + step.key;
            if (keyOfItem) {
                continue;  // Shown with its item.
            }
            shown += (shown.empty() ? "" : afterName ? ", " : ".") + step.key;
            afterName = false;
            continue;
        }
        const std::string key = i > 0 && steps[i - 1].index < 0 ? steps[i - 1].key : "";
        std::optional<Json> item;
        if (value && value->IsArray()) {
            item = reached.Item(path, *value, step.index);
        }
        path += "[" + std::to_string(step.index) + "]";
        const auto member = [&](const char* name) {
            const auto found = item && item->IsObject() ? item->Find(name) : std::nullopt;
            return found && found->IsText() ? std::optional(found->Text()) : std::nullopt;
        };
        if (const auto name = member("name")) {
            if (afterName && key == "children") {
                shown.pop_back();
                shown += "/" + *name + "\"";
            } else {
                // The objects of a scene are known by their names alone; the items of other lists by their list too.
                const std::string list = key == "objects" || key == "children" ? "" : key + " ";
                shown += (shown.empty() ? "" : afterName ? ", " : ".") + list + "\"" + *name + "\"";
            }
            afterName = true;
        } else if (const auto type = member("class")) {
            shown += (shown.empty() ? "" : afterName ? ", " : ".") + *type;
            afterName = false;
        } else {
            shown += (shown.empty() || afterName ? (afterName ? ", " : "") : ".") + key + "[" +
                     std::to_string(step.index) + "]";
            afterName = false;
        }
        value = item;
    }
    return shown;
}

/// A location looked for, by its steps and its place among those asked for.
struct Wanted {
    const std::vector<Step>* steps;
    std::size_t asked;
};

/// Notes where each location stands whose first `depth` steps lead to the value at `scanner`: those that end here
/// stand here, and the others are looked for below, each member and item walked once for all of them. As `Scanner`
/// finds one location, a key that an object gives again leads no further than its first member.
void Walk(const Scanner& scanner, std::size_t depth, std::vector<Wanted> wanted,
          std::vector<std::optional<std::size_t>>& offsets) {
    std::unordered_map<std::string_view, std::vector<Wanted>> byKey;
    std::unordered_map<int, std::vector<Wanted>> byIndex;
    for (const Wanted& one : wanted) {
        if (one.steps->size() == depth) {
            offsets[one.asked] = scanner.At();
        } else if (const Step& next = (*one.steps)[depth]; next.index < 0) {
            byKey[next.key].push_back(one);
        } else {
            byIndex[next.index].push_back(one);
        }
    }
    if (!byKey.empty()) {
        Scanner members = scanner;
        members.Members([&](std::string_view key) {
            if (const auto found = byKey.find(key); found != byKey.end()) {
                Walk(members, depth + 1, std::move(found->second), offsets);
                byKey.erase(found);
            }
            return byKey.empty();
        });
    }
    if (!byIndex.empty()) {
        Scanner items = scanner;
        items.Items([&](int index) {
            if (const auto found = byIndex.find(index); found != byIndex.end()) {
                Walk(items, depth + 1, std::move(found->second), offsets);
                byIndex.erase(found);
            }
            return byIndex.empty();
        });
    }
}

/// The line and the column of each offset, counted as `Utf8::PlaceOf` counts them, in one walk of the text. Each
/// offset is that of a value, which only a blank, a comment or a bracket, colon or comma comes before, so that a
/// character never spans it and the columns add up.
std::vector<Utf8::LinePlace> PlacesOf(std::string_view text, const std::vector<std::size_t>& offsets) {
    std::vector<std::size_t> order(offsets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&](std::size_t index) { return offsets[index]; });
    std::vector<Utf8::LinePlace> places(offsets.size());
    Utf8::LinePlace place{0, 0};
    std::size_t last = 0;
    for (const std::size_t index : order) {
        const std::size_t offset = offsets[index];
        const std::string_view between = text.substr(last, offset - last);
        if (const std::size_t feed = between.rfind('\n'); feed != std::string_view::npos) {
            place.line += static_cast<int>(std::ranges::count(between, '\n'));
            place.column = Utf8::Length(between.substr(feed + 1));
        } else {
            place.column += Utf8::Length(between);
        }
        places[index] = place;
        last = offset;
    }
    return places;
}

}  // namespace

std::optional<JsonPlace> JsonPlace::Find(std::string_view text, const std::string& location) {
    return FindAll(text, {location}).front();
}

std::vector<std::optional<JsonPlace>> JsonPlace::FindAll(std::string_view text,
                                                         const std::vector<std::string>& locations) {
    text = WithoutByteOrderMark(text);
    std::vector<std::optional<std::vector<Step>>> steps;
    std::vector<Wanted> wanted;
    // Kept in place, since each wanted location points at its steps.
    steps.reserve(locations.size());
    for (const std::string& location : locations) {
        steps.push_back(StepsOf(location));
        if (steps.back()) {
            wanted.push_back({&*steps.back(), steps.size() - 1});
        }
    }
    std::vector<std::optional<std::size_t>> offsets(locations.size());
    Walk(Scanner(text), 0, std::move(wanted), offsets);

    std::vector<std::size_t> found;
    for (const auto& offset : offsets) {
        if (offset) {
            found.push_back(*offset);
        }
    }
    std::vector<std::optional<JsonPlace>> places(locations.size());
    if (found.empty()) {
        return places;
    }
    const std::vector<Utf8::LinePlace> lines = PlacesOf(text, found);
    std::optional<Reached> reached;
    try {
        reached.emplace(Json::Parse(text));
    } catch (const Error&) {
        // Each is shown as its location.
    }
    for (std::size_t asked = 0, next = 0; asked < locations.size(); ++asked) {
        if (!offsets[asked]) {
            continue;
        }
        const Utf8::LinePlace at = lines[next++];
        JsonPlace place{.line = at.line + 1, .column = at.column + 1, .shown = locations[asked]};
        try {
            if (reached) {
                place.shown = ShownSteps(*reached, *steps[asked]);
            }
        } catch (const Error&) {
            place.shown = locations[asked];
        }
        places[asked] = std::move(place);
    }
    return places;
}

}  // namespace Engine
