/*
 * Searches, splits, joins, trims and parses text, working on views and building new strings only
 * for results. Positions found by the standard library pass through `AsIndex`, which turns "not
 * found" into -1. The number parsers share `ParseNumber`, which trims the text and accepts it only
 * if the whole of it is one value.
 */
#include "foundation/text.h"

#include <charconv>

namespace Foundation {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

std::string_view WithoutLeadingSpace(std::string_view text) {
    // Text of nothing but white space gives `npos`, which `substr` would throw on; the size gives
    // an empty view instead.
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::string_view WithoutTrailingSpace(std::string_view text) {
    // With nothing but white space, `npos + 1` wraps to 0 and the view is empty.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

int AsIndex(size_t position) {
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = WithoutLeadingSpace(WithoutTrailingSpace(text));
    // `from_chars` takes no plus sign, so one is removed: "+5" is 5. "+-5" keeps its plus and so
    // fails, rather than being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end refuses "12a", where the parser stops after 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

bool Text::Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

int Text::IndexOf(std::string_view text, std::string_view part, int start) {
    return AsIndex(text.find(part, static_cast<size_t>(std::max(start, 0))));
}

int Text::LastIndexOf(std::string_view text, std::string_view part) {
    return AsIndex(text.rfind(part));
}

std::string Text::Replace(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position without moving `copied` on, so it counts as
    // not found.
    size_t found = from.empty() ? std::string::npos : text.find(from);
    if (found == std::string::npos) {
        return text;
    }
    std::string result;
    size_t copied = 0;
    for (; found != std::string::npos; found = text.find(from, copied)) {
        result.append(text, copied, found - copied).append(to);
        // The search resumes in the source behind the match, so matches do not overlap: "aaa" with
        // "aa" made "b" gives "ba".
        copied = found + from.size();
    }
    result.append(text, copied);
    return result;
}

std::string Text::Replace(std::string text, std::initializer_list<Replacement> replacements) {
    for (const auto& [from, to] : replacements) {
        text = Replace(std::move(text), from, to);
    }
    return text;
}

List<std::string> Text::Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator leaves the text whole. "a,,b" gives "a", "" and "b", and empty text gives
    // one empty piece.
    while (!separator.empty() && Contains(text, separator)) {
        const size_t end = text.find(separator);
        pieces.Add(std::string(text.substr(0, end)));
        text.remove_prefix(end + separator.size());
    }
    pieces.Add(std::string(text));
    return pieces;
}

List<std::string> Text::Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Text::Join(const List<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (int i = 0; i < pieces.Count(); ++i) {
        result.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return result;
}

std::string Text::Trim(std::string_view text) {
    return TrimStart(WithoutTrailingSpace(text));
}

std::string Text::TrimStart(std::string_view text) {
    return std::string(WithoutLeadingSpace(text));
}

std::string Text::TrimEnd(std::string_view text) {
    return std::string(WithoutTrailingSpace(text));
}

bool Text::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    // A float out of range fails here whether it is too large or too small; reading it again as a
    // double tells which. "1e-50" is then below 1 and narrows to zero, while "1e50" is not and
    // gives nothing.
    if (const auto value = ParseNumber<float>(text)) {
        return value;
    }
    // Too small for a float is zero; too large is no number.
    const auto wide = ParseNumber<double>(text);
    return wide && std::abs(*wide) < 1 ? std::optional(static_cast<float>(*wide)) : std::nullopt;
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = WithoutLeadingSpace(WithoutTrailingSpace(text));
    const auto spells = [text](std::string_view word) {
        // Setting bit 0x20 turns a capital ASCII letter into its small one, and no other character
        // becomes a letter of these words by it.
        return std::ranges::equal(text, word, [](char given, char lower) { return (given | 0x20) == lower; });
    };
    return spells("true") ? std::optional(true) : spells("false") ? std::optional(false) : std::nullopt;
}

}  // namespace Foundation
