// Finds places in any text, as a message about a JSON file finds where its value stands. The input is a few locations,
// one a line, then a NUL byte and the text. Nothing may crash or hang; and where the text reads as JSON, one walk finds
// every value of it where its text begins, and the last value is found alone where it is found among all.
//
// A key that is written with escapes, that is empty or that holds a point or a bracket cannot be told apart from its
// location's steps, and an object that gives a key again keeps its first member's place with its last member's value,
// so such texts are only walked.

#include "engine/storage/json.h"
#include "engine/storage/json_place.h"
#include "foundation/byte_order_mark.h"

namespace {

using namespace Engine;

/// Every value below the document's top, and its location, in the order of the text.
void Collect(const Json& value, std::vector<Json>& values, std::vector<std::string>& locations, bool& plain) {
    const auto add = [&](const Json& below) {
        values.push_back(below);
        locations.push_back(below.Location());
        Collect(below, values, locations, plain);
    };
    if (value.IsObject()) {
        value.EachMember([&](const std::string& key, const Json& member) {
            plain = plain && !key.empty() && key.find_first_of(".[]") == std::string::npos;
            add(member);
        });
    } else if (value.IsArray()) {
        for (const Json& item : value.Items()) {
            add(item);
        }
    }
}

/// The byte at which a place stands, counted as it counts lines and the characters of a line.
std::size_t OffsetOf(std::string_view text, const JsonPlace& place) {
    std::size_t start = 0;
    for (int line = 1; line < place.line; ++line) {
        start = text.find('\n', start) + 1;
    }
    const std::string_view rest = text.substr(start, text.find('\n', start) - start);
    return start + Utf8::Offset(rest, place.column - 1);
}

/// Whether the text at `offset` begins as the value does.
bool BeginsAs(std::string_view text, std::size_t offset, const Json& value) {
    const std::string_view at = text.substr(std::min(offset, text.size()));
    if (value.IsText()) {
        return at.starts_with('"');
    }
    if (value.IsArray() || value.IsObject()) {
        return at.starts_with(value.IsArray() ? '[' : '{');
    }
    // A number, a truth or null, however it is spelt: the start of a word.
    return !at.empty() && std::string_view("{}[],:\"/ \t\r\n").find(at[0]) == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string_view text = input.substr(std::min(split + 1, input.size()));
    std::vector<std::string> asked;
    for (const std::string& line : Text::Split(std::string(input.substr(0, split)), '\n')) {
        asked.push_back(line);
    }
    (void)JsonPlace::FindAll(text, asked);

    std::optional<Json> root;
    bool repeated = false;
    try {
        root = Json::Parse(text, {}, [&](const JsonWarning&) { repeated = true; });
    } catch (const Error&) {
        return 0;
    }
    std::vector<std::string> locations;
    std::vector<Json> values;
    bool plain = text.find('\\') == std::string_view::npos && !repeated;
    Collect(*root, values, locations, plain);
    const std::vector<std::optional<JsonPlace>> places = JsonPlace::FindAll(text, locations);
    if (!plain) {
        return 0;
    }
    const std::string_view body = WithoutByteOrderMark(text);
    for (std::size_t i = 0; i < locations.size(); ++i) {
        if (!places[i] || !BeginsAs(body, OffsetOf(body, *places[i]), values[i])) {
            std::fprintf(
                stderr, "%s: %s\n", locations[i].c_str(),
                places[i] ? (ToString(places[i]->line) + ":" + ToString(places[i]->column)).c_str() : "not found");
            __builtin_trap();
        }
    }
    // The last is found alone where it is found among all.
    if (!locations.empty()) {
        const auto alone = JsonPlace::Find(text, locations.back());
        if (!alone || alone->line != places.back()->line || alone->column != places.back()->column ||
            alone->shown != places.back()->shown) {
            __builtin_trap();
        }
    }
    return 0;
}
