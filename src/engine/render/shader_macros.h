#pragma once

namespace Engine {

/// The words of a shader's code once all is expanded, each with whether a name of more than one definition made it:
/// such a name expands to all its definitions one after another, which may read as a number that none of them gives.
struct ExpandedCode {
    std::vector<std::string> words;
    std::vector<bool> redefined;
    /// The ways in which the text may be read with one definition for each name: the product of the numbers of
    /// definitions of the names that have more than one, held at `kMostReadings + 1` past it.
    std::size_t readings = 1;
};

/// The most readings of a text, each with one definition for each name, that a count goes through one by one.
inline constexpr std::size_t kMostReadings = 16;

/// The words and marks that the graphics driver's preprocessor may make of a shader's text, at most: those of the text
/// and every word that its macros put in the place of a name on the way, in the code and in the lines of `#if`,
/// `#elif` and `#line`. A few lines of macros that each name the one before twice make billions of them, which the
/// driver would try to hold. The count takes more than the driver can: the conditions are gone through as far as the
/// text tells them (`ShaderConditions`), and every `#define` that they do not leave out holds from its line
/// up to an `#undef` of the name that they keep, whichever branch of an unknown condition it stands in, an `#undef`
/// under an unknown condition may leave the name as it is, a name of more than one definition that hold expands to
/// all of them one after another, a macro's arguments are expanded where they are put, so that they
/// may call what the macro's own words may not, and a macro whose words have all been read may be expanded again. It
/// returns more than `limit` once the count passes it, where the text itself holds more words, its directives with the
/// rest, or where telling which macros may expand the words takes more than 16 steps for each word that the limit
/// allows, so that it costs no more than the limit.
/// With `code`, the words of the code that are left once all is expanded are put there, in turn, up to the limit;
/// those of the directives' lines, and those of the lines that a condition leaves out, are counted but are none of it.
/// With `reading`, a number below `code->readings`, each name of more than one definition expands to one of them
/// alone, chosen by the number, and none of the words is counted as made by such a name.
std::size_t CountExpandedTokens(std::string_view text, std::size_t limit, ExpandedCode* code = nullptr,
                                std::optional<std::size_t> reading = std::nullopt);

/// The names that the text's `#define` lines define, wherever they stand, each once, in the order of their first
/// definitions.
std::vector<std::string> DefinedNames(std::string_view text);

}  // namespace Engine
