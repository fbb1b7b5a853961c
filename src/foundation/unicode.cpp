/*
 * Changes the case of UTF-8 text and orders names with ICU, the first by way of code points, the
 * second on the UTF-8 bytes directly.
 */
#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include "foundation/text.h"

namespace Foundation {
namespace {

// Maps one code point to one, so "ß" stays "ß" in upper case; malformed bytes come back as U+FFFD.
std::string MapCharacters(std::string_view text, UChar32 (*convert)(UChar32)) {
    std::u32string characters = Utf8::Decode(text);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(convert(static_cast<UChar32>(character)));
    }
    return Utf8::Encode(characters);
}

const UCollator* RootCollator() {
    // Opened once, on first use; a failed opening is kept too, so later calls throw again.
    static const icu::LocalUCollatorPointer collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return icu::LocalUCollatorPointer(ucol_open("", &status));
    }();
    return collator.isValid() ? collator.getAlias() : throw Error("The rules for ordering names are not installed");
}

}  // namespace

std::string Text::ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

std::string Text::ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

int CompareNames(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // An empty view may hold a null pointer, so a literal stands in.
    return ucol_strcollUTF8(RootCollator(), a.empty() ? "" : a.data(), static_cast<int32_t>(a.size()),
                            b.empty() ? "" : b.data(), static_cast<int32_t>(b.size()), &status);
}

}  // namespace Foundation
