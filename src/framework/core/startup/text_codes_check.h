#pragma once

#include "framework/core/data_type.h"

namespace QarnFramework {

/// A word after a "#" that begins no family of text codes but is spelt nearly as one is named, and that family's name:
/// "varflot" and "varfloat". The text shows such a code as written.
struct MisspeltTextCode {
    std::string written;
    std::string meant;
};

/// The misspelt codes of a text, in the order they stand. A "#" before anything but a letter is no code ("Room #5"),
/// nor is a word that no code's name is near. A word whose two neighbouring letters are a family's swapped ("itme"),
/// and one that a variable's code with a letter more, less or other begins before its closing "#" ("varflotgold"), are
/// misspelt too.
List<MisspeltTextCode> MisspeltTextCodesIn(std::string_view text);

/// The word that a "#" at the start of the text begins, as a misspelt code is written; none where the text begins
/// otherwise.
std::string TextCodeWordOf(std::string_view text);

/// A code of a known family written so that the text shows it otherwise than meant: a part that its header does not
/// take, an index that is no plain whole number, an argument without its closing "#", or a date's pattern with a
/// field that is most likely a slip. `written` is the code as the text holds it, `says` what it shows and what to
/// write.
struct TextCodeSlip {
    std::string written;
    std::string says;
};

/// The slips of the codes of a text, in the order they stand.
List<TextCodeSlip> TextCodeSlipsIn(std::string_view text);

/// The entries that a code's index may name, as the project has them.
struct CodeEntries {
    /// How many entries the kind has, or how many sub-entries its entry `of` has where `of` is 0 or more; none where
    /// the project has no such registry.
    FunctionRef<std::optional<int>(QarnDataType kind, int of)> count;
    /// The name of the kind's entry `index`, or of its entry `of`'s sub-entry `index` where `of` is 0 or more.
    FunctionRef<std::string(QarnDataType kind, int of, int index)> name;
    /// "5 items": a count of the kind's entries in words.
    FunctionRef<std::string(int count, QarnDataType kind)> counted;
};

/// The codes of a text, in the order they stand, written as they read, whose index names no entry of the registry
/// that its header names ("#item.name12#" where the project has 5 items): each is told with the registry's range and
/// the name of the entry nearest the index. A code whose index names no registry's entry, as an actor's, is none.
List<TextCodeSlip> IndicesPastEntriesIn(std::string_view text, const CodeEntries& entries);

/// Texts looked up by what they are, to find which of them a text holds without searching it for each: the first, by
/// place in the list, after a given place. Texts of one length are searched for one by one where they are fewer than
/// that length, and otherwise found by looking up each piece of the text of that length, whichever reads less. An
/// empty text is never found.
class TextsIn {
public:
    explicit TextsIn(const List<std::string>& texts);

    /// The place of the first of the texts after `after` that `text` holds; -1 where it holds none.
    int FirstAfter(std::string_view text, int after) const;

private:
    /// Each text with its places in the list, in order; the keys are kept in `texts`.
    using Places = std::unordered_map<std::string_view, std::vector<int>>;
    struct SameLength {
        std::size_t length;
        Places places;
    };
    std::vector<std::string> texts;
    /// By the length of their texts, the shortest first.
    std::vector<SameLength> groups;
};

/// What a date's pattern most likely means otherwise than it reads: "mm", the minute, beside the year or the day
/// rather than the hour, "MM", the month, after the hour, or "YYYY", "DD" or "SS", which are no fields and show as
/// written. Told as what the pattern shows and what to write; none for a pattern without such a slip.
std::optional<std::string> DatePatternSlipOf(std::string_view pattern);

}  // namespace QarnFramework
