#pragma once

#include <string_view>

namespace Foundation {

/// The three bytes with which an editor may begin a UTF-8 text to say how it is encoded. The editor does not show them,
/// and they are no part of the text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The text after the mark that begins it, if one does.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace Foundation
