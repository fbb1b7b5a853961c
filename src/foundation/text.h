#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/list.h"

namespace Foundation {

/// Operations on UTF-8 text. Positions here are in bytes; `Utf8` counts characters.
namespace Text {

struct Replacement {
    std::string_view from;
    std::string_view to;
};

bool Contains(std::string_view text, std::string_view part);
/// -1 when `part` does not occur at or after `start`.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);

/// Replaces every occurrence in one pass; what was put in is not looked at again. An empty `from` changes nothing.
std::string Replace(std::string text, std::string_view from, std::string_view to);
/// Makes the replacements one after the other, so a later one sees what an earlier one put in.
std::string Replace(std::string text, std::initializer_list<Replacement> replacements);

/// Keeps empty pieces.
List<std::string> Split(std::string_view text, std::string_view separator);
List<std::string> Split(std::string_view text, char separator);
std::string Join(const List<std::string>& pieces, std::string_view separator);

/// Takes off ASCII white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

/// The same in every locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Text

/// Orders names as a reader expects ("apple" before "Banana", "é" beside "e"), the same in every locale.
int CompareNames(std::string_view a, std::string_view b);

/// These accept surrounding white space and a sign, and nothing else after the value. The decimal point is ".".
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Foundation
