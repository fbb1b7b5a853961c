#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/list.h"

namespace Foundation {

struct FieldInfo;
class ClassInfo;
struct TypeInfo;

/// What a misspelt name was most likely meant to be: the candidate fewest edits away, letter case aside, if it is near
/// enough to be the same word (a third of the letters or fewer, at least one). The first such in `candidates`.
std::optional<std::string> NearestSpelling(std::string_view word, const List<std::string>& candidates);
/// All the candidates that are as near as the nearest, each once, in the order of `candidates`.
List<std::string> NearestSpellings(std::string_view word, const List<std::string>& candidates);
using CandidateList = std::reference_wrapper<const List<std::string>>;
/// The same among several lists, taken one after another as if they were one, without a copy of them.
List<std::string> NearestSpellings(std::string_view word, std::initializer_list<CandidateList> candidates);

/// The stored fields of a class, for looking through every class: none for one whose registration is faulty, which
/// is told of where the class is used.
std::vector<FieldInfo> FieldsOf(const ClassInfo& type);

/// The named numbers of an enumeration, as a message lists them: "0 Interact, 1 Autostart, 2 TriggerEnter"; of one
/// with more names than a message can hold, the first and the last and where the rest are found.
std::string EnumChoices(const TypeInfo& type);
/// The number that has this name in the enumeration, letter case aside.
std::optional<int> EnumNumberNamed(const TypeInfo& type, std::string_view name);
/// The name of the enumeration nearest to a misspelt one, with its number; none where no name is near enough, or
/// where what is written has no letter or fewer than three characters.
std::optional<std::pair<int, std::string>> NearestEnumName(const TypeInfo& type, std::string_view written);
/// Whether a number among those that the enumeration's names are looked for in names none of its values. One past
/// them, as most of a key's codes are, is not told.
bool NamesNoValue(const TypeInfo& type, int number);
/// Whether a number names none of the enumeration's values: one among its named numbers, one below them, or one past
/// them where the enumeration says where its names end.
bool NamesNothing(const TypeInfo& type, int number);
/// Whether the reader of scenes refuses the number, as one among the named numbers that names nothing and that the
/// enumeration does not keep.
bool RefusedAsNamingNothing(const TypeInfo& type, int number);
/// What to tell of a value of an enumeration that is written as a name, or as nothing that it has: the number to
/// write instead, or else the numbers that it could be.
std::string EnumMistake(const TypeInfo& type, std::string_view written);

}  // namespace Foundation
