#pragma once

#include <string>
#include <string_view>

namespace Foundation {

/// The three bytes with which an editor may begin a UTF-8 text to say how it is encoded. The editor does not show them,
/// and they are no part of the text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The mark as a message names it, after "a" or "no", since a quote of it shows nothing.
inline constexpr std::string_view kByteOrderMarkNamed = "byte-order mark (U+FEFF, which an editor does not show)";

/// Whether the text begins with the mark of UTF-16, in either order of its bytes, as an editor may save a text that it
/// calls "Unicode"; such a text is no UTF-8.
inline bool BeginsAsUtf16(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

/// What a message says of a text that `BeginsAsUtf16`, after "is".
inline std::string Utf16Named(std::string_view text) {
    return std::string("in UTF-16 (it begins with the bytes ") + (text.starts_with("\xFF") ? "FF FE" : "FE FF") +
           ", which an editor writes before a text saved as \"Unicode\"): save it as UTF-8";
}

/// The text after the mark that begins it, if one does. A reader of a text that a hand may have saved calls this
/// before anything else, so that the text, and the lines and columns that it counts, begin where the editor shows
/// them beginning.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

/// The same in place.
inline void DropByteOrderMark(std::string& text) {
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
}

}  // namespace Foundation
