#include "engine/storage/json_slips.h"

#include <cctype>
#include <charconv>

#include "foundation/spelling.h"

namespace Engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// The last character before `end` that is no space, or none.
std::optional<char> Before(std::string_view text, std::size_t end) {
    while (end > 0 && IsSpace(text[end - 1])) {
        --end;
    }
    return end > 0 ? std::optional<char>(text[end - 1]) : std::nullopt;
}

/// Whether the text holds comments and spaces alone, and at least one comment.
bool OnlyComments(std::string_view text) {
    bool comment = false;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSpace(text[at])) {
            ++at;
        } else if (text.substr(at).starts_with("//")) {
            const std::size_t end = text.find('\n', at);
            at = end == std::string_view::npos ? text.size() : end + 1;
            comment = true;
        } else if (text.substr(at).starts_with("/*")) {
            const std::size_t end = text.find("*/", at + 2);
            at = end == std::string_view::npos ? text.size() : end + 2;
            comment = true;
        } else {
            return false;
        }
    }
    return comment;
}

/// Where the run of letters, digits and points around `at` begins.
std::size_t WordStart(std::string_view text, std::size_t at) {
    while (at > 0 && (IsWordCharacter(text[at - 1]) || text[at - 1] == '.')) {
        --at;
    }
    return at;
}

/// The run of letters, digits and points that begins at `from`.
std::string_view WordFrom(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && (IsWordCharacter(text[end]) || text[end] == '.')) {
        ++end;
    }
    return text.substr(from, end - from);
}

/// What a word that JSON does not read most likely is: a flag or null in other letters, a flag as a word, a number
/// that JSON writes otherwise, or a text without its quotes.
std::string WordSlip(std::string_view word) {
    const std::string lower = Text::ToLower(std::string(word));
    if (lower == "true" || lower == "false" || lower == "null") {
        return "JSON writes " + lower + " in small letters: write " + lower;
    }
    if (lower == "nan" || lower == "inf" || lower == "infinity") {
        return "JSON has no number that is not a number or infinite: write a number, as 0 or 1e30";
    }
    if (lower == "yes" || lower == "no" || lower == "on" || lower == "off") {
        return "a flag is written true or false";
    }
    if (lower.starts_with("0x")) {
        std::int64_t value = 0;
        const char* end = lower.data() + lower.size();
        const auto [stop, failure] = std::from_chars(lower.data() + 2, end, value, 16);
        const bool whole = failure == std::errc() && stop == end;
        return "numbers are written in decimal digits" +
               (whole ? ": " + std::string(word) + " is " + ToString(value) : std::string());
    }
    if (const auto meant = NearestSpelling(lower, List<std::string>{"true", "false", "null"})) {
        return "did you mean " + *meant + "?";
    }
    return "a text is written in double quotes: \"" + std::string(word) + "\"";
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// Whether a value may begin after what stands before `at`: the text's start, a key's ':', a ',' or a '['.
bool BeginsAValue(std::string_view text, std::size_t at) {
    const auto before = Before(text, at);
    return !before || *before == ':' || *before == ',' || *before == '[';
}

/// A number that has no digit before its point, a second point, or a sign of plus.
std::optional<std::string> NumberSlip(std::string_view text, std::size_t at) {
    const char c = text[at];
    const bool digitAfter = at + 1 < text.size() && IsDigit(text[at + 1]);
    const char previous = at > 0 ? text[at - 1] : ' ';
    if (c == '.' && digitAfter && IsDigit(previous)) {
        const std::size_t start = WordStart(text, at);
        return "a number has one point at most: a version or the like is a text, \"" +
               std::string(WordFrom(text, start)) + "\"";
    }
    if (c == '.' && digitAfter && (previous == '-' || BeginsAValue(text, at))) {
        return "a number begins with a digit: write " + std::string(previous == '-' ? "-" : "") + "0" +
               std::string(WordFrom(text, at));
    }
    if (c == '+' && (digitAfter || (at + 1 < text.size() && text[at + 1] == '.')) && BeginsAValue(text, at)) {
        return "a number has no sign of plus: write " + std::string(WordFrom(text, at + 1));
    }
    return std::nullopt;
}

/// A number written with a 0 before its digits, 08, which JSON reads as the number 0 and then another.
std::optional<std::string> LeadingZeroSlip(std::string_view text, std::size_t at, std::string_view reason) {
    if (reason.find("unexpected number literal") == std::string_view::npos || !IsDigit(text[at])) {
        return std::nullopt;
    }
    const std::size_t start = WordStart(text, at);
    if (start + 1 >= text.size() || text[start] != '0' || !IsDigit(text[start + 1])) {
        return std::nullopt;
    }
    std::string number(WordFrom(text, start));
    number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
    return "a number begins with 0 only as 0 itself or before its point, as 0.5: write " +
           std::string(start > 0 && text[start - 1] == '-' ? "-" : "") +
           (number.starts_with('.') ? "0" + number : number);
}

/// A comma or a point where JSON has another: a comma after the last item of a list or the last member of an object,
/// two commas together, or a comma for a decimal point.
std::optional<std::string> CommaSlip(std::string_view text, std::size_t at, std::string_view reason) {
    const char c = text[at];
    const auto before = Before(text, at);
    if ((c == '}' || c == ']') && before == ',') {
        return std::string("a comma stands before the '") + c + "', where JSON takes none after the " +
               (c == '}' ? "last member of an object" : "last item of a list") + ": take it out";
    }
    if (c == ',' && (before == ',' || before == '[' || before == '{')) {
        return before == ',' ? "two commas stand together, where one parts two values: take one out"
                             : "a comma stands before the first value, where commas only part values: take it out";
    }
    // In an object a comma is followed by a key; a number there is most likely the fraction of the number before it.
    if (reason.find("object key - unexpected number literal") != std::string_view::npos) {
        // 1280,5 is a decimal comma; 1, 5 with a space is two values.
        const std::size_t start = WordStart(text, at + 1);
        const std::size_t comma = start;
        if (comma > 1 && text[comma - 1] == ',' && IsDigit(text[comma - 2])) {
            const std::size_t whole = WordStart(text, comma - 1);
            return "a fraction is written after a point, as " + std::string(text.substr(whole, comma - 1 - whole)) +
                   "." + std::string(WordFrom(text, start)) + ", and a comma parts the members of an object";
        }
    }
    return std::nullopt;
}

/// A value that follows another without the comma that parts them, or a key that stands in a list.
std::optional<std::string> MissingSlip(char c, std::string_view reason) {
    const bool inList = reason.starts_with("syntax error while parsing array");
    const bool inObject = reason.starts_with("syntax error while parsing object -");
    if (c == ':' && inList) {
        return "a key stands in a list: the list's ']' is missing before it, or the '{' of an object in it";
    }
    const bool value = reason.find("unexpected string literal") != std::string_view::npos ||
                       reason.find("unexpected number literal") != std::string_view::npos ||
                       reason.find("unexpected '{'") != std::string_view::npos ||
                       reason.find("unexpected '['") != std::string_view::npos ||
                       reason.find("unexpected 'true'") != std::string_view::npos ||
                       reason.find("unexpected 'false'") != std::string_view::npos ||
                       reason.find("unexpected 'null'") != std::string_view::npos;
    if (value && (inList || inObject)) {
        return std::string("a comma is missing before it, which parts the ") +
               (inList ? "items of a list" : "members of an object");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> MalformedByteAt(std::string_view text, std::size_t read, std::string_view reason) {
    if (reason.find("ill-formed UTF-8") == std::string_view::npos || read == 0 || read > text.size()) {
        return std::nullopt;
    }
    // A line begins at a character's first byte, and the byte that stopped the reading is no later than `read`.
    const std::size_t lineStart = text.substr(0, read - 1).rfind('\n') + 1;
    const auto malformed = Utf8::FirstMalformed(text.substr(lineStart, read - lineStart));
    return malformed ? std::optional(lineStart + *malformed) : std::nullopt;
}

std::optional<std::string> JsonSlipAt(std::string_view text, std::size_t read, std::string_view reason) {
    if (const auto malformed = MalformedByteAt(text, read, reason)) {
        return Utf8::MalformedNamed(text, *malformed, "JSON is read");
    }
    if (reason.find("unexpected end of input") != std::string_view::npos) {
        if (!Before(text, text.size())) {
            return "the text is empty, where a JSON file holds a value, as {}";
        }
        if (OnlyComments(text)) {
            return "the text holds comments alone, where a JSON file holds a value besides them, as {}";
        }
        return "the text ends before all that it opens is closed: a '}' or a ']' is missing at its end";
    }
    if (read == 0 || read > text.size()) {
        return std::nullopt;
    }
    const std::size_t at = read - 1;
    const char c = text[at];
    if (auto slip = CommaSlip(text, at, reason)) {
        return slip;
    }
    if (c == '\'') {
        return "JSON takes texts and keys in double quotes, \"...\", not in single ones";
    }
    if (c == '#') {
        return "a comment in JSON begins with // or stands between /* and */";
    }
    if (auto slip = NumberSlip(text, at)) {
        return slip;
    }
    if (auto slip = LeadingZeroSlip(text, at, reason)) {
        return slip;
    }
    if (c == '+') {
        return std::nullopt;  // Within a number, as 1+2, where no slip is known.
    }
    // The parser stops at a word's first letter that no literal has, or just after the word, as after "tru".
    const bool inWord = IsWordCharacter(c) || (at > 0 && IsWordCharacter(text[at - 1]));
    if (reason.find("invalid literal") != std::string_view::npos && inWord) {
        const std::size_t start = WordStart(text, at);
        return WordSlip(WordFrom(text, start));
    }
    return MissingSlip(c, reason);
}

}  // namespace Engine
