#include "engine/storage/json_place.h"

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
            const bool found = text.substr(start + 1, at - start - 2) == key;
            Blanks();
            if (at >= text.size() || text[at++] != ':') {
                return false;
            }
            Blanks();
            if (found) {
                return true;
            }
            if (!SkipValueAndComma()) {
                return false;
            }
        }
    }

    /// Stands at an item of the list here.
    bool EnterItem(int index) {
        if (!Opens('[')) {
            return false;
        }
        for (int item = 0;; ++item) {
            Blanks();
            if (at >= text.size() || text[at] == ']') {
                return false;
            }
            if (item == index) {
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

/// Each step as the designer reads it. An object of a list reached by "children" from a named one adds its name to
/// that one's; a named item of another list follows its list's key.
std::string ShownSteps(const Json& root, const std::vector<Step>& steps) {
    std::string shown;
    bool afterName = false;
    std::optional<Json> value = root;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const bool keyOfItem = step.index < 0 && i + 1 < steps.size() && steps[i + 1].index >= 0;
        if (step.index < 0) {
            value = value && value->IsObject() ? value->Find(step.key) : std::nullopt;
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
            const auto items = value->Items();
            if (static_cast<std::size_t>(step.index) < items.size()) {
                item = items[static_cast<std::size_t>(step.index)];
            }
        }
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

}  // namespace

std::optional<JsonPlace> JsonPlace::Find(std::string_view text, const std::string& location) {
    text = WithoutByteOrderMark(text);
    const auto steps = StepsOf(location);
    if (!steps) {
        return std::nullopt;
    }
    Scanner scanner(text);
    for (const Step& step : *steps) {
        if (!(step.index < 0 ? scanner.EnterMember(step.key) : scanner.EnterItem(step.index))) {
            return std::nullopt;
        }
    }
    const Utf8::LinePlace at = Utf8::PlaceOf(text, scanner.At());
    JsonPlace place{.line = at.line + 1, .column = at.column + 1};
    try {
        place.shown = ShownSteps(Json::Parse(text), *steps);
    } catch (const Error&) {
        place.shown = location;
    }
    return place;
}

}  // namespace Engine
