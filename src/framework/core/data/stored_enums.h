#pragma once

namespace QarnFramework {

/// What to tell of a value in a data file that is stored as a number and written as a name, as in `type="Currency"`:
/// the number of that name in each enumeration stored under the key, or the numbers of those enumerations. Empty when
/// no class stores an enumeration under the key.
std::string StoredEnumMistake(std::string_view key, std::string_view written);

}  // namespace QarnFramework
