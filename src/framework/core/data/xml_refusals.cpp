/*
 * Words the messages for text that a data file may not hold, or that is read otherwise than
 * written, often with what to write instead. Nothing here logs, keeps state or moves the reading
 * on: the functions work from the views they are given, and the text returned is a string of its
 * own. Where `at` is passed, it begins at the offending spot and may run on to the end of the
 * file, as `FirstLineShown` cuts it to a short quote. Refused numbers go through `NumberForm`,
 * which guesses the form that was meant, and `NotA`, which joins that hint to the value. Section
 * names in the wrong letter case are looked up by `SectionInOtherLetters`, on which
 * `ReadAsAnObject` builds.
 */
#include "framework/core/data/xml_refusals.h"

#include <charconv>

#include "foundation/byte_order_mark.h"
#include "framework/core/data/xml_name.h"

namespace QarnFramework::XMLRefusal {
namespace {

/// The first line from `at`, cut short, in quotes: what the designer looks for in the file.
std::string FirstLineShown(std::string_view at) {
    constexpr std::size_t kShown = 40;
    // Without a line break the search gives `npos`, the largest value, so the minimum falls to
    // `kShown`, and `substr` stops at the end of a shorter text.
    const std::string_view line = at.substr(0, std::min(at.find_first_of("\r\n"), kShown));
    // The dots tell that the line itself goes on. A line of exactly 40 bytes before a break gets
    // none, nor does one that ends the text; the size is compared first, so that `at` is not
    // indexed past its end.
    return "\"" + std::string(line) +
           (line.size() < at.size() && at[line.size()] != '\r' && at[line.size()] != '\n' ? "...\"" : "\"");
}

// Compares with the ASCII digits alone, so the bytes of a UTF-8 sequence, which may be negative as
// `char`, are no digits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The digits and signs of `value` without the separators a hand may put between its digits, or empty when it has
/// none of them: `1_000`, `1 000` and `1'000` give 1000.
std::string WithoutSeparators(std::string_view value) {
    std::string kept;
    bool parted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Both neighbours are looked up in `value`, not in `kept`, and must be digits. In "1_000"
        // the '_' at 1 stands between '1' and '0' and is dropped; in "1__000" neither '_' has a
        // digit on both sides, so both stay.
        const bool between = i > 0 && i + 1 < value.size() && IsDigit(value[i - 1]) && IsDigit(value[i + 1]);
        if (between && (value[i] == '_' || value[i] == ' ' || value[i] == '\'')) {
            parted = true;
        } else {
            kept += value[i];
        }
    }
    // A value such as "1000" comes out unchanged, and the empty result keeps the caller from
    // advising what is already written.
    return parted ? kept : "";
}

/// The number that a unit follows, "2" of "2s", "10" of "10 px" and "90" of "90°"; empty where no number comes before
/// the letters that end the value.
std::string BeforeAUnit(std::string_view value) {
    constexpr std::string_view kDegree = "\xc2\xb0";
    std::string_view number = value;
    // Strips from the end until something other than a letter, a space or a degree sign is met:
    // "10 px" loses 'x', 'p' and the space, which leaves "10".
    while (!number.empty()) {
        const char last = number.back();
        if ((last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || last == ' ') {
            number.remove_suffix(1);
        } else if (number.ends_with(kDegree)) {
            // The degree sign is two bytes in UTF-8 and goes as a whole.
            number.remove_suffix(kDegree.size());
        } else {
            break;
        }
    }
    // An equal size means that nothing was stripped, as with "1e5", which ends in a digit. "px"
    // leaves nothing, and "- px" leaves a sign without a digit.
    if (number.empty() || number.size() == value.size() || !IsDigit(number.back()) || !ParseDouble(number)) {
        return "";
    }
    return std::string(number);
}

/// What to write for a value that is no number, when it looks like a form a hand may use for one; empty otherwise.
std::string NumberForm(std::string_view value, bool whole) {
    if (value.empty()) {
        return "the value is empty; write one between the quotes";
    }
    if (value.ends_with('%')) {
        return "write the number alone, without the %";
    }
    if (const std::string number = BeforeAUnit(value); !number.empty()) {
        return "write the number alone, without its unit, as " + number;
    }
    if (value.find(',') != std::string_view::npos) {
        return whole ? "a whole number is written in digits alone, with no comma"
                     : "a fraction is written after a point, as 1.5, and a number's digits without separators";
    }
    if (value.starts_with("0x") || value.starts_with("0X")) {
        unsigned long long number = 0;
        // `from_chars` takes no "0x" of its own, hence the start two characters in. The decimal
        // value is told only when all the rest was read: "0x10" is shown as 16, while "0x" alone,
        // or more digits than 64 bits hold, gets the general hint.
        const auto [end, error] = std::from_chars(value.data() + 2, value.data() + value.size(), number, 16);
        return error == std::errc() && end == value.data() + value.size()
                   ? "numbers are written in decimal digits: " + std::string(value) + " is " + std::to_string(number)
                   : "numbers are written in decimal digits";
    }
    if (const std::string digits = WithoutSeparators(value); !digits.empty()) {
        return "write the digits without separators, as " + digits;
    }
    if (whole) {
        // The check for a finite number keeps NaN, which differs from its own `trunc`, from being
        // called a fraction.
        if (const auto number = ParseDouble(value); number && std::isfinite(*number)) {
            if (*number != std::trunc(*number)) {
                return "the value holds a fraction, where a whole number belongs";
            }
            // Must come before the cast below, as turning a `double` outside the range of `int`
            // into one is undefined. 3000000000 ends here.
            if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
                return "whole numbers run from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                       std::to_string(std::numeric_limits<int>::max());
            }
            // What is left is whole and in range, only written otherwise: "3.0" gives 3 and "1e3"
            // gives 1000.
            return "a whole number has no point or exponent: write " + std::to_string(static_cast<int>(*number));
        }
    } else if (const auto number = ParseDouble(value);
               number && std::isfinite(*number) && std::abs(*number) > std::numeric_limits<float>::max()) {
        // The value fits a `double` but not a `float`, as 1e39 does; the absolute value covers
        // both ends.
        return "numbers run from -3.4e38 to 3.4e38";
    }
    return "";
}

// An empty `form` leaves out the colon too, so the message ends after the kind.
std::string NotA(std::string_view kind, std::string_view value, const std::string& form) {
    return "\"" + std::string(value) + "\" is no " + std::string(kind) + (form.empty() ? "" : ": " + form);
}

}  // namespace

// Tells the kinds of markup apart by how they begin. The last message is for whatever matches none
// of them, such as another "<!" declaration, and does not look at `at` again.
std::string Markup(std::string_view at) {
    if (at.starts_with("<!--")) {
        return "data files hold no comments: " + FirstLineShown(at) + " is not read; keep notes in a text of their own";
    }
    if (at.starts_with("<?")) {
        return "data files hold no declarations: " + FirstLineShown(at) +
               " is not read; the file begins with its object";
    }
    if (at.starts_with("<!DOCTYPE") || at.starts_with("<!doctype")) {
        return "data files hold no DOCTYPE: " + FirstLineShown(at) + " is not read; the file begins with its object";
    }
    if (at.starts_with("<![CDATA[")) {
        return "a text section stands only after the tag of its key in a _string or _stringarrays section: " +
               FirstLineShown(at);
    }
    return "data files hold no declarations: " + FirstLineShown(at) + " is not read";
}

// The byte order mark is looked for wherever the text stands, the mark of UTF-16 only with
// `textStarts`; anything else is plain text between tags.
std::string TextBetweenTags(std::string_view at, bool textStarts) {
    // An editor shows the mark as nothing, so the quote would seem to be of the tag after it.
    if (at.starts_with(kByteOrderMark)) {
        return "data files hold no " + std::string(kByteOrderMarkNamed) + " but at their very start: the one before " +
               FirstLineShown(at.substr(kByteOrderMark.size())) + " is not read";
    }
    // The mark of UTF-16 tells the file's encoding only where the file begins.
    if (textStarts && BeginsAsUtf16(at)) {
        return "data files are read as UTF-8, and this one is " + Utf16Named(at);
    }
    return "data files hold no text between tags: " + FirstLineShown(at) +
           " is not read; a text is written in a _string section, as <key><![CDATA[text]]></key>";
}

std::string StrayClose(std::string_view at) {
    return "a '>' stands between tags, where it ends no tag: " + FirstLineShown(at) + " is not read";
}

std::string TextWithoutSection(std::string_view key, std::string_view at) {
    const std::string k(key);
    // A closing tag right after the key's tag is no text: what is missing is the section of an empty one.
    if (at.starts_with("</")) {
        return "the text of " + k + " is not in a section: none stands before " + FirstLineShown(at) +
               "; an empty text is written <" + k + "><![CDATA[]]></" + k + ">";
    }
    return "the text of " + k + " is not in a section: " + FirstLineShown(at) + " is not read; write <" + k +
           "><![CDATA[text]]></" + k + ">";
}

std::string AfterTextSection(std::string_view key, std::string_view at) {
    const std::string k(key);
    return "after the text of " + k + " comes " + FirstLineShown(at) + " where its closing tag </" + k + "> belongs";
}

std::string AfterTheObject(std::string_view root, std::string_view at) {
    return "a data file holds one object, which ends at </" + std::string(root) + ">: " + FirstLineShown(at) +
           " after it is not read";
}

// The value is quoted whole, not cut as `FirstLineShown` would.
std::string Entity(std::string_view value) {
    return "data files hold no entities such as &amp;: \"" + std::string(value) +
           "\" is not read; write the character itself";
}

std::string AttributeWithoutName() {
    return "an attribute has no name before its '='";
}

std::string AttributeWithoutValue(std::string_view key) {
    const std::string k(key);
    return "the attribute " + k + " has no value: write " + k + "=\"...\"";
}

std::string SingleQuotes(std::string_view key) {
    const std::string k(key);
    return "the value of " + k + " is in single quotes: data files take values in double quotes, " + k + "=\"...\"";
}

std::string NoOpeningQuote(std::string_view key) {
    const std::string k(key);
    return "the value of " + k + " has no opening quote: write " + k + "=\"...\"";
}

std::string NoClosingQuote(std::string_view key) {
    return "the value of " + std::string(key) + " has no closing quote";
}

std::string NothingAfterValue(std::string_view key, std::string_view at) {
    return "after the value of " + std::string(key) + " comes " + FirstLineShown(at) +
           " where a space, a line break or the tag's end belongs";
}

std::string TagRunsOn(std::string_view name) {
    return "the tag <" + std::string(name) + " has no '>' before the next tag";
}

std::string NoWholeNumber(std::string_view value) {
    return NotA("whole number", value, NumberForm(value, true));
}

std::string NoNumber(std::string_view value) {
    return NotA("number", value, NumberForm(value, false));
}

std::string NoFlag(std::string_view value) {
    return NotA("flag", value, "a flag is written True or False");
}

// Both names are set between the brackets as they come, so the slash of the closing tag shows only
// if `tag` carries it.
std::string ClosingTagTooMany(std::string_view tag, std::string_view opened) {
    return "the closing tag <" + std::string(tag) + "> is one too many, as <" + std::string(opened) +
           ">, which it stands in, is closed further on: it is left out";
}

std::string ItemOutOfPlace(std::string_view key, std::string_view item, int index) {
    return "the entry <" + std::string(item) + "> of " + std::string(key) + " is read as its entry " +
           std::to_string(index) + ": a list's entries are read in the order they stand, counted from 0, whatever " +
           "their tags say";
}

// Gives the section's name as listed here, not as `tag` spells it. A tag that is already exact
// gives nothing, as does one that differs in more than letter case. A section missing from the
// list gets no hint in `ReadAsAnObject`.
std::optional<std::string_view> SectionInOtherLetters(std::string_view tag) {
    for (const std::string_view section :
         {XMLName::FLOAT, XMLName::BOOL, XMLName::STRING, XMLName::INT_ARRAYS, XMLName::FLOAT_ARRAYS,
          XMLName::BOOL_ARRAYS, XMLName::STRING_ARRAYS, XMLName::SUB_ARRAYS, XMLName::TEXTURE2D, XMLName::AUDIOCLIP,
          XMLName::WORLDOBJECT, XMLName::GUISKIN, XMLName::MATERIAL, XMLName::FONT, XMLName::EVENTASSET,
          XMLName::GENERALASSET}) {
        if (tag != section && Text::EqualsIgnoringCase(tag, section)) {
            return section;
        }
    }
    return std::nullopt;
}

std::string SectionReadAs(std::string_view tag, std::string_view section) {
    return "<" + std::string(tag) + "> names no section, and is read as <" + std::string(section) + ">: write <" +
           std::string(section) + "> if that is what is meant";
}

std::string KeyGivenAgain(std::string_view key) {
    return "the key " + std::string(key) +
           " is given again in its object, where each key is given once: the object keeps its first value";
}

// Gives the tail of a message, beginning with "; ", to be put after another one. It is empty when
// the tag resembles no section, so it can be added without a check.
std::string ReadAsAnObject(std::string_view tag) {
    const auto section = SectionInOtherLetters(tag);
    if (!section) {
        return "";
    }
    return "; <" + std::string(tag) + "> is read as an object, whose tag's values are whole numbers: did you mean <" +
           std::string(*section) + ">?";
}

}  // namespace QarnFramework::XMLRefusal
