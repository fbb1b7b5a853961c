#pragma once

namespace QarnFramework {

/// What to tell of a value in a data file that is stored as a number and written as a name, as in `type="Currency"`:
/// the number of that name in each enumeration stored under the key, or the numbers of those enumerations. Empty when
/// no class stores an enumeration under the key.
std::string StoredEnumMistake(std::string_view key, std::string_view written);
/// What to add where a value in an object's tag, among its whole numbers, is no number: that a class stores the key as
/// an index into a registry, which is written as the entry's number, or as a flag or a text, which stand in sections
/// of their own. Empty where no class stores the key so, or the value looks like neither.
std::string StoredKindMistake(std::string_view key, std::string_view written);

}  // namespace QarnFramework
