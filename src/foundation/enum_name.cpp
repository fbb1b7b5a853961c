/*
 * Picks a signature by index and cuts the enumerator's name from its tail.
 */
#include "foundation/enum_name.h"

namespace Foundation {

std::string Detail::EnumNameIn(std::span<const char* const> signatures, int value) {
    if (value < 0 || value >= std::ssize(signatures)) {
        return ToString(value);
    }
    const std::string_view signature = signatures[static_cast<size_t>(value)];
    const size_t start = NameStart(signature);
    // The extra one drops the closing bracket, so "Colour::Red]" gives "Red".
    return std::string(signature.substr(start, signature.size() - start - 1));
}

}  // namespace Foundation
