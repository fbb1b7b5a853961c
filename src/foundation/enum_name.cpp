#include "foundation/enum_name.h"

namespace Foundation {

std::string Detail::EnumNameIn(std::span<const char* const> signatures, int value) {
    if (value < 0 || value >= std::ssize(signatures)) {
        return ToString(value);
    }
    // It ends in "Colour::Red]" or, for a number without a name, in "(Colour)7]".
    const std::string_view signature = signatures[static_cast<size_t>(value)];
    const size_t start = signature.find_last_of(":) ") + 1;
    return std::string(signature.substr(start, signature.size() - start - 1));
}

}  // namespace Foundation
