#pragma once

namespace QarnFramework {

/// A word after a "#" that begins no family of text codes but is spelt nearly as one is named, and that family's name:
/// "varflot" and "varfloat". The text shows such a code as written.
struct MisspeltTextCode {
    std::string written;
    std::string meant;
};

/// The misspelt codes of a text, in the order they stand. A "#" before anything but a letter is no code ("Room #5"),
/// nor is a word that no code's name is near.
List<MisspeltTextCode> MisspeltTextCodesIn(std::string_view text);

/// The word that a "#" at the start of the text begins, as a misspelt code is written; none where the text begins
/// otherwise.
std::string TextCodeWordOf(std::string_view text);

}  // namespace QarnFramework
