/*
 * Copies a new GUID without its hyphens and with capitals lowered, so "A-1F" would become "a1f".
 */
#include "framework/core/helpers/guid_collection.h"

namespace QarnFramework {

std::string GUIDHelper::CreateGUID() {
    std::string digits;
    for (const char c : NewGuid()) {
        if (c != '-') {
            digits += static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
        }
    }
    return digits;
}

}  // namespace QarnFramework
