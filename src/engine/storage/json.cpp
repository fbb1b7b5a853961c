#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include "engine/storage/file_error.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/json_slips.h"
#include "foundation/byte_order_mark.h"
#include "foundation/spelling.h"

namespace Engine {
namespace {

using Node = nlohmann::ordered_json;

const Node& NodeOf(const std::shared_ptr<const void>& node) {
    return *static_cast<const Node*>(node.get());
}

/// A parsed document, and where each of its values stands in the one that holds it, found for them all the first time
/// that a place is told.
class Document {
public:
    explicit Document(Node root) : root(std::move(root)) {}

    const Node& Root() const { return root; }

    /// Like "objects[2].layer", as a reader goes from the whole document to the value: a member by its key after a dot,
    /// but for one of the whole document, and an item by its place in brackets.
    std::string PlaceOf(const Node* value) const {
        if (!stepsFound) {
            FindSteps(root);
            stepsFound = true;
        }
        std::vector<const Step*> path;
        for (const Node* at = value; at != &root; at = path.back()->holder) {
            path.push_back(&steps.at(at));
        }
        std::string place;
        for (auto step = path.rbegin(); step != path.rend(); ++step) {
            if ((*step)->key) {
                place = place.empty() ? *(*step)->key : place + "." + *(*step)->key;
            } else {
                place += "[" + std::to_string((*step)->index) + "]";
            }
        }
        return place;
    }

private:
    /// From a value to the one that holds it: by the value's key in an object, or else by its place in a list.
    struct Step {
        const Node* holder;
        const std::string* key;
        std::size_t index;
    };

    void FindSteps(const Node& holder) const {
        if (holder.is_array()) {
            const Node::array_t& items = holder.get_ref<const Node::array_t&>();
            for (std::size_t i = 0; i < items.size(); ++i) {
                steps.emplace(&items[i], Step{&holder, nullptr, i});
                FindSteps(items[i]);
            }
        } else if (holder.is_object()) {
            for (const auto& [key, member] : holder.get_ref<const Node::object_t&>()) {
                steps.emplace(&member, Step{&holder, &key, 0});
                FindSteps(member);
            }
        }
    }

    Node root;
    mutable bool stepsFound = false;
    mutable std::unordered_map<const Node*, Step> steps;
};

const Document& DocumentOf(const void* document) {
    return *static_cast<const Document*>(document);
}

/// "parse error at line 2, column 7: " once `read` bytes of the text are read: the column counts the characters read of
/// the line, as an editor counts them, where the library's own placing counts bytes.
std::string ParseErrorAt(std::string_view text, std::size_t read) {
    const Utf8::LinePlace place = Utf8::PlaceOf(text, read);
    // The library counts a read of the text's end as a character read, and a comment that runs to the end reads it
    // twice: either is placed just after the text's last character.
    const int pastTheEnd = read > text.size() ? 1 : 0;
    return "parse error at line " + ToString(place.line + 1) + ", column " + ToString(place.column + pastTheEnd) + ": ";
}

/// What a mark that an editor does not show gets, anywhere but at the text's very start.
std::string MarkNotAtTheStart(std::string_view text, std::size_t read) {
    return ParseErrorAt(text, read) + "JSON holds no " + std::string(kByteOrderMarkNamed) + " but at its very start";
}

/// The library's message without its identifier in brackets and its own placing.
std::string LibraryReason(const nlohmann::detail::exception& error) {
    const std::string_view message = error.what();
    const std::size_t placed = message.find(", column ");
    const std::size_t reason =
        placed == std::string_view::npos ? message.find(' ') + 1 : message.find(": ", placed) + 2;
    return std::string(message.substr(reason));
}

/// A member whose key an earlier member of the same object has, by their places in the object as the text gives them.
struct Repeat {
    std::string key;
    std::size_t member;
    std::size_t first;
};

/// Leaves one member of each key that the object has more than once, in the first one's place with the last one's
/// value, as the library's own reader leaves it, and gives the members left out. That reader looks for each key among
/// those before it as it is read, which takes time in the square of an object's members; this looks once the object is
/// whole, pair by pair among a few members and through a table among more.
std::vector<Repeat> KeepOneOfEachKey(Node::object_t& object) {
    // The list under the object's own look-ups, which search it.
    Node::object_t::Container& members = object;
    constexpr std::size_t kFewMembers = 16;
    // The place of each key's first member and of its last.
    std::unordered_map<std::string_view, std::pair<std::size_t, std::size_t>> places;
    if (members.size() <= kFewMembers) {
        bool repeated = false;
        for (std::size_t member = 1; member < members.size() && !repeated; ++member) {
            for (std::size_t before = 0; before < member && !repeated; ++before) {
                repeated = members[before].first == members[member].first;
            }
        }
        if (!repeated) {
            return {};
        }
    }
    std::vector<Repeat> repeats;
    places.reserve(members.size());
    for (std::size_t member = 0; member < members.size(); ++member) {
        const auto [place, made] = places.try_emplace(members[member].first, member, member);
        place->second.second = member;
        if (!made) {
            repeats.push_back({members[member].first, member, place->second.first});
        }
    }
    if (repeats.empty()) {
        return {};
    }
    Node::object_t::Container kept;
    kept.reserve(places.size());
    for (std::size_t member = 0; member < members.size(); ++member) {
        const auto [first, last] = places.at(members[member].first);
        if (first == member) {
            kept.emplace_back(members[member].first, std::move(members[last].second));
        }
    }
    members.swap(kept);
    return repeats;
}

/// Where the text in quotes that ends just before `end` begins: the first quote before it that no backslash escapes.
std::size_t OpeningQuote(std::string_view text, std::size_t end) {
    std::size_t quote = end - 1;
    while (true) {
        quote = text.rfind('"', quote - 1);
        std::size_t backslashes = 0;
        while (backslashes < quote && text[quote - 1 - backslashes] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return quote;
        }
    }
}

/// The places of the characters at ascending offsets of the text, found in one walk over it, so that a text of many
/// warnings is not walked once for each.
std::vector<Utf8::LinePlace> PlacesOf(std::string_view text, const std::vector<std::size_t>& offsets) {
    std::vector<Utf8::LinePlace> places;
    places.reserve(offsets.size());
    Utf8::LinePlace place;
    std::size_t from = 0;
    for (const std::size_t offset : offsets) {
        // Just after the character, so that its column counts it.
        const std::string_view between = text.substr(from, offset + 1 - from);
        if (const std::size_t lineBreak = between.rfind('\n'); lineBreak != std::string_view::npos) {
            place.line += static_cast<int>(std::ranges::count(between, '\n'));
            place.column = Utf8::Length(between.substr(lineBreak + 1));
        } else {
            place.column += Utf8::Length(between);
        }
        places.push_back(place);
        from = offset + 1;
    }
    return places;
}

/// Makes room for more members of the object, moving their values into a larger list. A list of members made longer by
/// itself copies each member whole, with all that it holds, since a member's key cannot be moved: each doubling of an
/// object's list copied what its members had read so far, which took a fifth of the read of a modelling tool's export.
void MakeRoom(Node::object_t& object) {
    Node::object_t::Container& members = object;
    Node::object_t::Container larger;
    // Twice as many, as the list itself grows.
    larger.reserve(std::max<std::size_t>(1, 2 * members.size()));
    for (auto& [key, value] : members) {
        larger.emplace_back(key, std::move(value));
    }
    members.swap(larger);
}

/// Walks the text for the library, and keeps where it stands for the builder: the library tells no place but an
/// error's.
class ReadingPlace {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ReadingPlace() = default;
    ReadingPlace(const char* at, const char** read) : at(at), read(read) {}

    const char& operator*() const { return *at; }
    ReadingPlace& operator++() {
        *read = ++at;
        return *this;
    }
    ReadingPlace operator++(int) {
        ReadingPlace before = *this;
        ++*this;
        return before;
    }
    bool operator==(const ReadingPlace& other) const { return at == other.at; }

private:
    const char* at = nullptr;
    const char** read = nullptr;
};

/// A key given again, by the offsets of its opening quote and of its first one's.
struct RepeatInText {
    std::string key;
    std::size_t at;
    std::size_t first;
};

/// Builds the document, and refuses one nested deeper than readers recurse. The library's reader with a callback can
/// refuse it too, but at each object's end it looks through the whole list that holds the object, so that a scene of
/// many objects took time in the square of their number.
class DepthLimitedBuilder {
public:
    DepthLimitedBuilder(Node& root, std::string_view text, std::span<const std::string_view> skipped)
        : root(root), text(text), read(text.data()), skippedKeys(skipped.begin(), skipped.end()) {
        std::ranges::sort(skippedKeys);
    }

    /// Where the library reads.
    ReadingPlace Begin() { return {text.data(), &read}; }
    ReadingPlace End() { return {text.data() + text.size(), &read}; }
    /// The keys given again, in the order that their objects end.
    const std::vector<RepeatInText>& Repeats() const { return repeats; }

    bool null() { return Within() && (Skips() || Add(nullptr)); }
    bool boolean(bool value) { return Within() && (Skips() || Add(value)); }
    bool number_integer(Node::number_integer_t value) { return Within() && (Skips() || Add(value)); }
    bool number_unsigned(Node::number_unsigned_t value) { return Within() && (Skips() || Add(value)); }
    bool number_float(Node::number_float_t value, const std::string& /*text*/) {
        return Within() && (Skips() || Add(value));
    }
    bool string(std::string& value) { return Within() && (Skips() || Add(std::move(value))); }
    bool binary(Node::binary_t& value) { return Within() && (Skips() || Add(std::move(value))); }
    bool key(std::string& value) {
        if (!Within() || skipping) {
            return true;
        }
        if (std::ranges::binary_search(skippedKeys, std::string_view(value))) {
            skipping = true;
            return true;
        }
        // A key met again is one member until the object ends.
        Node::object_t& members = open.back()->get_ref<Node::object_t&>();
        if (members.size() == members.capacity()) {
            MakeRoom(members);
        }
        members.emplace_back(std::move(value), nullptr);
        member = &members.back().second;
        // The library has read the key's closing quote, and no further.
        keyEnds.push_back(static_cast<std::size_t>(read - text.data()));
        return true;
    }
    bool start_object(std::size_t /*count*/) { return Enter() && (SkipsInto() || Open(Node::value_t::object)); }
    bool end_object() {
        if (!Leave() || SkipsOutOf()) {
            return true;
        }
        const std::size_t firstKey = firstKeys.back();
        for (const Repeat& repeat : KeepOneOfEachKey(open.back()->get_ref<Node::object_t&>())) {
            repeats.push_back({repeat.key, OpeningQuote(text, keyEnds[firstKey + repeat.member]),
                               OpeningQuote(text, keyEnds[firstKey + repeat.first])});
        }
        keyEnds.resize(firstKey);
        firstKeys.pop_back();
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t /*count*/) { return Enter() && (SkipsInto() || Open(Node::value_t::array)); }
    bool end_array() {
        if (Leave() && !SkipsOutOf()) {
            open.pop_back();
        }
        return true;
    }
    /// Every error is placed here: the library places its errors of syntax in bytes, and not a number too large for a
    /// double at all.
    bool parse_error(std::size_t read, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        // The library would quote the mark, which an editor shows as nothing.
        if (read > 0 && read <= text.size() && text.substr(read - 1).starts_with(kByteOrderMark)) {
            throw Error(MarkNotAtTheStart(text, read));
        }
        const std::string reason = LibraryReason(error);
        const auto slip = JsonSlipAt(text, read, reason);
        const auto malformed = MalformedByteAt(text, read, reason);
        throw Error(ParseErrorAt(text, malformed ? *malformed + 1 : read) + reason + (slip ? "; " + *slip : ""));
    }

private:
    /// The value goes into the open list, or to the key just read of the open object, or is the document.
    template <class Value>
    Node* Place(Value&& value) {
        if (open.empty()) {
            root = Node(std::forward<Value>(value));
            return &root;
        }
        if (open.back()->is_array()) {
            open.back()->get_ref<Node::array_t&>().emplace_back(std::forward<Value>(value));
            return &open.back()->get_ref<Node::array_t&>().back();
        }
        *member = Node(std::forward<Value>(value));
        return member;
    }
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    bool Open(Node::value_t type) {
        if (type == Node::value_t::object) {
            firstKeys.push_back(keyEnds.size());
        }
        open.push_back(Place(type));
        return true;
    }

    /// What stands inside more open lists and objects than the limit is refused, at its place.
    bool Within() const {
        if (depth > mostDepth) {
            throw Error(ParseErrorAt(text, static_cast<std::size_t>(read - text.data())) +
                        "the document is nested too deeply: more than " + ToString(mostDepth) +
                        " lists and objects stand one inside another, the limit");
        }
        return true;
    }
    bool Enter() {
        Within();
        ++depth;
        return true;
    }
    bool Leave() {
        --depth;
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

    Node& root;
    std::string_view text;
    /// As far as the library has read.
    const char* read;
    /// Where the key of each member of the open objects ends in the text, and where each open object's first one is.
    std::vector<std::size_t> keyEnds;
    std::vector<std::size_t> firstKeys;
    std::vector<RepeatInText> repeats;
    /// The lists and objects open, innermost last, each in the value that holds it.
    std::vector<Node*> open;
    /// The value of the key just read.
    Node* member = nullptr;
    int depth = 0;
    /// Readers recurse as deep as the document does.
    const int mostDepth = DepthInForce(Depth::Json);
    /// In order, so that a key is looked for in time in the log of their number: a model file skips every extension
    /// that it declares, which may be many.
    std::vector<std::string_view> skippedKeys;
    bool skipping = false;
    /// The lists and objects open within the value being skipped.
    int skippedOpen = 0;
};

/// "the key "name" is given again, first at line 2, column 3: only its last value is read", at each repeat's key, for
/// the first `InputLimits::repeatedKeysTold` of them in the text; the rest are counted in one warning at the first of
/// them.
void WarnOfRepeats(std::string_view text, std::vector<RepeatInText> repeats,
                   const std::function<void(const JsonWarning&)>& warn) {
    std::ranges::sort(repeats, {}, &RepeatInText::at);
    const std::size_t told = std::min(repeats.size(), Limits().repeatedKeysTold);
    std::vector<std::size_t> offsets;
    for (const RepeatInText& repeat : repeats) {
        offsets.push_back(repeat.at);
        offsets.push_back(repeat.first);
        if (offsets.size() > 2 * told) {
            break;
        }
    }
    std::ranges::sort(offsets);
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    const std::vector<Utf8::LinePlace> places = PlacesOf(text, offsets);
    const auto placeOf = [&](std::size_t offset) {
        return places[static_cast<std::size_t>(std::ranges::lower_bound(offsets, offset) - offsets.begin())];
    };
    for (const RepeatInText& repeat : std::span(repeats).first(told)) {
        const Utf8::LinePlace at = placeOf(repeat.at);
        const Utf8::LinePlace first = placeOf(repeat.first);
        warn({at.line + 1, at.column,
              "the key " + Node(repeat.key).dump() + " is given again, first at line " + ToString(first.line + 1) +
                  ", column " + ToString(first.column) + ": only its last value is read"});
    }
    if (told < repeats.size()) {
        const Utf8::LinePlace at = placeOf(repeats[told].at);
        warn({at.line + 1, at.column,
              ToString(static_cast<std::int64_t>(repeats.size() - told)) +
                  " more keys given again, from this one on, are not told (repeatedKeysTold is " +
                  ToString(static_cast<std::int64_t>(told)) + ")"});
    }
}

}  // namespace

JsonError::JsonError(std::string location, std::string reason)
    : Error(location.empty() ? reason : location + ": " + reason),
      location(std::move(location)),
      reason(std::move(reason)) {}

Json::Json(std::shared_ptr<const void> node, const void* document) : node(std::move(node)), document(document) {}

Json Json::Parse(std::string_view text, std::span<const std::string_view> skippedKeys,
                 const std::function<void(const JsonWarning&)>& warn) {
    // Lines and columns count from where the editor shows the text beginning.
    text = WithoutByteOrderMark(text);
    // The library would pass over a second mark as over the first one, where an editor shows it as a character.
    if (text.starts_with(kByteOrderMark)) {
        throw Error(MarkNotAtTheStart(text, 1));
    }
    if (BeginsAsUtf16(text)) {
        throw Error(ParseErrorAt(text, 1) + "JSON is read as UTF-8, and this text is " + Utf16Named(text));
    }
    // The parser takes a zero byte for the end of the text, so that whatever follows one would go unread.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        throw Error(ParseErrorAt(text, zero + 1) + "the text holds a zero byte");
    }
    try {
        Node root;
        DepthLimitedBuilder builder(root, text, skippedKeys);
        Node::sax_parse(builder.Begin(), builder.End(), &builder, nlohmann::json::input_format_t::json,
                        /*strict=*/true, /*ignore_comments=*/true);
        if (warn) {
            WarnOfRepeats(text, builder.Repeats(), warn);
        }
        const auto document = std::make_shared<const Document>(std::move(root));
        return {std::shared_ptr<const void>(document, &document->Root()), document.get()};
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
    if (!NodeOf(node).is_boolean()) {
        FailAsNoFlag();
    }
    return NodeOf(node).get<bool>();
}

int Json::Int() const {
    if (!NodeOf(node).is_number_integer()) {
        FailAsNoNumber("a whole number");
    }
    const auto value = NodeOf(node).get<double>();
    Expect(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(),
           "a whole number from -2147483648 to 2147483647");
    return static_cast<int>(value);
}

float Json::Float() const {
    if (!NodeOf(node).is_number()) {
        FailAsNoNumber("a number");
    }
    const auto value = NodeOf(node).get<double>();
    Expect(std::abs(value) <= std::numeric_limits<float>::max(), "a number from -3.4e38 to 3.4e38");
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
        items.push_back(Json({node, &item}, document));
    }
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [key, member] : NodeOf(node).get_ref<const Node::object_t&>()) {
        members.emplace_back(key, Member(&member));
    }
    return members;
}

void Json::EachMember(FunctionRef<void(const std::string& key, const Json& value)> visit) const {
    Expect(IsObject(), "an object");
    for (const auto& [key, member] : NodeOf(node).get_ref<const Node::object_t&>()) {
        visit(key, Member(&member));
    }
}

std::optional<Json> Json::Find(const std::string& key) const {
    Expect(IsObject(), "an object");
    const auto found = NodeOf(node).find(key);
    return found == NodeOf(node).end() ? std::nullopt : std::optional(Member(&*found));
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
    if (const auto value = Find(key)) {
        target = value->Bool();
    }
}
void Json::Read(const std::string& key, int& target) const {
    if (const auto value = Find(key)) {
        target = value->Int();
    }
}
void Json::Read(const std::string& key, float& target) const {
    if (const auto value = Find(key)) {
        target = value->Float();
    }
}
void Json::Read(const std::string& key, std::string& target) const {
    if (const auto value = Find(key)) {
        target = value->Text();
    }
}

const std::string& Json::Location() const {
    if (!location) {
        location = DocumentOf(document).PlaceOf(&NodeOf(node));
    }
    return *location;
}

void Json::Fail(const std::string& reason) const {
    throw JsonError(Location(), reason);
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

void Json::FailAsNoNumber(const char* expected) const {
    // A number in quotes, with a unit or a percent after it, is a text: "50deg", "2s", "10px", "50%".
    if (IsText()) {
        const std::string& text = Text();
        std::size_t digits = text.starts_with('-') ? 1 : 0;
        while (digits < text.size() && ((text[digits] >= '0' && text[digits] <= '9') || text[digits] == '.')) {
            ++digits;
        }
        if (const auto number = ParseDouble(std::string_view(text).substr(0, digits)); number && digits > 0) {
            Fail(std::string("expected ") + expected + ", where \"" + text + "\" is a text: write " +
                 text.substr(0, digits) + " without quotes" + (digits < text.size() ? " or what follows it" : ""));
        }
    }
    Fail(std::string("expected ") + expected);
}

void Json::FailAsNoFlag() const {
    // A flag in quotes, in other letters, or as the number 0 or 1, as other formats write one.
    const auto& value = NodeOf(node);
    if (value.is_string()) {
        const std::string& written = value.get_ref<const std::string&>();
        const std::string lower = Foundation::Text::ToLower(written);
        if (lower == "true" || lower == "false") {
            Fail("expected true or false, where \"" + written + "\" is a text: write " + lower + " without quotes");
        }
    }
    if (value.is_number_integer() && (value.get<double>() == 0 || value.get<double>() == 1)) {
        const bool one = value.get<double>() == 1;
        Fail(std::string("expected true or false, where ") + (one ? "1" : "0") + " is a number: write " +
             (one ? "true" : "false"));
    }
    Fail("expected true or false");
}

void Json::Expect(bool holds, const char* expected) const {
    if (!holds) {
        Fail(std::string("expected ") + expected);
    }
}

Json Json::Member(const void* member) const {
    return Json({node, member}, document);
}

}  // namespace Engine
