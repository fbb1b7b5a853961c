/*
 * Pairs text codes with their values and replaces them in list order.
 */
#include "framework/hud/core/shortcut_codes.h"

namespace QarnFramework {

void AddDecimalCodes(ReplacedCodes& codes, const std::string& code, bool has, float value) {
    static const char* const kPatterns[] = {"0", "0.0", "0.00"};
    // Replacing "%" before "%2" would leave a stray "2" behind the value. Without a value, the
    // codes become empty text.
    codes.Add({code + "2", has ? FormatNumber(value, kPatterns[2]) : ""});
    codes.Add({code + "1", has ? FormatNumber(value, kPatterns[1]) : ""});
    codes.Add({code, has ? FormatNumber(value, kPatterns[0]) : ""});
}

void ApplyCodes(std::string& text, const ReplacedCodes& codes) {
    for (const auto& [code, value] : codes) {
        text = Text::Replace(text, code, value);
    }
}

}  // namespace QarnFramework
