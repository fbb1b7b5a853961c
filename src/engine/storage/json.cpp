#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include "engine/storage/file_error.h"
#include "foundation/spelling.h"

namespace Engine {
namespace {

using Node = nlohmann::ordered_json;

/// Readers recurse as deep as the document does.
constexpr int kMaxDepth = 100;

const Node& NodeOf(const std::shared_ptr<const void>& node) {
    return *static_cast<const Node*>(node.get());
}

/// Builds the document as the library's reader does, and refuses one nested deeper than readers recurse. The library's
/// reader with a callback can refuse it too, but at each object's end it looks through the whole list that holds the
/// object, so that a scene of many objects took time in the square of their number.
class DepthLimitedBuilder {
public:
    DepthLimitedBuilder(Node& root, std::span<const std::string_view> skippedKeys)
        : builder(root, /*allow_exceptions_=*/true), skippedKeys(skippedKeys) {}

    bool null() { return Within() && (Skips() || builder.null()); }
    bool boolean(bool value) { return Within() && (Skips() || builder.boolean(value)); }
    bool number_integer(Node::number_integer_t value) { return Within() && (Skips() || builder.number_integer(value)); }
    bool number_unsigned(Node::number_unsigned_t value) {
        return Within() && (Skips() || builder.number_unsigned(value));
    }
    bool number_float(Node::number_float_t value, const std::string& text) {
        return Within() && (Skips() || builder.number_float(value, text));
    }
    bool string(std::string& value) { return Within() && (Skips() || builder.string(value)); }
    bool binary(Node::binary_t& value) { return Within() && (Skips() || builder.binary(value)); }
    bool key(std::string& value) {
        if (!Within() || skipping) {
            return true;
        }
        if (std::ranges::find(skippedKeys, value) != skippedKeys.end()) {
            skipping = true;
            return true;
        }
        return builder.key(value);
    }
    bool start_object(std::size_t count) { return Enter() && (SkipsInto() || builder.start_object(count)); }
    bool end_object() { return Leave() && (SkipsOutOf() || builder.end_object()); }
    bool start_array(std::size_t count) { return Enter() && (SkipsInto() || builder.start_array(count)); }
    bool end_array() { return Leave() && (SkipsOutOf() || builder.end_array()); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        return builder.parse_error(position, token, error);
    }

private:
    /// What stands inside more than `kMaxDepth` open lists and objects is refused.
    bool Within() const {
        if (open > kMaxDepth) {
            throw Error("the document is nested too deeply");
        }
        return true;
    }
    bool Enter() {
        Within();
        ++open;
        return true;
    }
    bool Leave() {
        --open;
        return true;
    }

    /// A value of the skipped key, and whatever it holds, is read and left out.
    bool Skips() {
        if (skipping && skippedOpen == 0) {
            skipping = false;
            return true;
        }
        return skipping;
    }
    bool SkipsInto() {
        skippedOpen += skipping ? 1 : 0;
        return skipping;
    }
    bool SkipsOutOf() {
        if (!skipping) {
            return false;
        }
        skipping = --skippedOpen > 0;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Node> builder;
    int open = 0;
    std::span<const std::string_view> skippedKeys;
    bool skipping = false;
    /// The lists and objects open within the value being skipped.
    int skippedOpen = 0;
};

}  // namespace

JsonError::JsonError(std::string location, std::string reason)
    : Error(location.empty() ? reason : location + ": " + reason),
      location(std::move(location)),
      reason(std::move(reason)) {}

Json::Json(std::shared_ptr<const void> node, std::string location)
    : node(std::move(node)), location(std::move(location)) {}

Json Json::Parse(std::string_view text, std::span<const std::string_view> skippedKeys) {
    // The parser takes a zero byte for the end of the text, so that whatever follows one would go unread.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        const std::string_view before = text.substr(0, zero);
        const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line.
        throw Error("parse error at line " + ToString(static_cast<std::int64_t>(std::ranges::count(before, '\n') + 1)) +
                    ", column " + ToString(static_cast<std::int64_t>(zero - lineStart + 1)) +
                    ": the text holds a zero byte");
    }
    try {
        Node root;
        DepthLimitedBuilder builder(root, skippedKeys);
        Node::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                        /*ignore_comments=*/true);
        return {std::make_shared<Node>(std::move(root)), ""};
    } catch (const Node::exception& error) {
        // The message opens with an identifier in brackets, which tells an author nothing.
        const std::string message = error.what();
        throw Error(message.substr(message.find(' ') + 1));
    }
}

bool Json::IsNull() const {
    return NodeOf(node).is_null();
}
bool Json::IsText() const {
    return NodeOf(node).is_string();
}
bool Json::IsArray() const {
    return NodeOf(node).is_array();
}
bool Json::IsObject() const {
    return NodeOf(node).is_object();
}

bool Json::Bool() const {
    Expect(NodeOf(node).is_boolean(), "true or false");
    return NodeOf(node).get<bool>();
}

int Json::Int() const {
    Expect(NodeOf(node).is_number_integer(), "a whole number");
    const auto value = NodeOf(node).get<double>();
    Expect(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(), "a smaller number");
    return static_cast<int>(value);
}

float Json::Float() const {
    Expect(NodeOf(node).is_number(), "a number");
    const auto value = NodeOf(node).get<double>();
    Expect(std::abs(value) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(value);
}

const std::string& Json::Text() const {
    Expect(IsText(), "a text");
    return NodeOf(node).get_ref<const std::string&>();
}

std::string Json::Spelling() const {
    return IsText() ? Text() : NodeOf(node).dump();
}

std::vector<Json> Json::Items() const {
    Expect(IsArray(), "a list");
    std::vector<Json> items;
    for (const Node& item : NodeOf(node)) {
        items.push_back(Json({node, &item}, location + "[" + std::to_string(items.size()) + "]"));
    }
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [key, member] : NodeOf(node).get_ref<const Node::object_t&>()) {
        members.emplace_back(key, Member(key, &member));
    }
    return members;
}

std::optional<Json> Json::Find(const std::string& key) const {
    Expect(IsObject(), "an object");
    const auto found = NodeOf(node).find(key);
    return found == NodeOf(node).end() ? std::nullopt : std::optional(Member(key, &*found));
}

Json Json::At(const std::string& key) const {
    const std::optional<Json> member = Find(key);
    if (!member) {
        Fail("\"" + key + "\" is missing");
    }
    return *member;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            List<std::string> allowed;
            for (const std::string_view allowedKey : keys) {
                allowed.Add(std::string(allowedKey));
            }
            const auto nearest = NearestSpelling(key, allowed);
            member.Fail(nearest ? "unknown key; did you mean \"" + *nearest + "\"?" : "unknown key");
        }
    }
}

void Json::Read(const std::string& key, bool& target) const {
    target = Find(key) ? At(key).Bool() : target;
}
void Json::Read(const std::string& key, int& target) const {
    target = Find(key) ? At(key).Int() : target;
}
void Json::Read(const std::string& key, float& target) const {
    target = Find(key) ? At(key).Float() : target;
}
void Json::Read(const std::string& key, std::string& target) const {
    target = Find(key) ? At(key).Text() : target;
}

void Json::Fail(const std::string& reason) const {
    throw JsonError(location, reason);
}

void Json::Blame(FunctionRef<void()> work) const {
    try {
        work();
    } catch (const JsonError&) {
        throw;
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void Json::Expect(bool holds, const char* expected) const {
    if (!holds) {
        Fail(std::string("expected ") + expected);
    }
}

Json Json::Member(const std::string& key, const void* member) const {
    return Json({node, member}, location.empty() ? key : location + "." + key);
}

}  // namespace Engine
