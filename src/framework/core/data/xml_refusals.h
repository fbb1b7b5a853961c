#pragma once

namespace QarnFramework {

/// What a hand may write that the text form does not read, each told with what to write instead. The text passed in
/// starts at the place that is refused and may run on to the end of the file: only its first line is looked at.
namespace XMLRefusal {

/// A tag whose name begins with '!' or '?': a comment, a declaration, a DOCTYPE, or a text section out of its place.
std::string Markup(std::string_view at);
/// Characters between two tags, outside any text section; `textStarts` when they are the first of the text.
std::string TextBetweenTags(std::string_view at, bool textStarts);
/// A '>' between two tags, which ends no tag.
std::string StrayClose(std::string_view at);
/// The characters of a text that are not in a section, after the tag `key`, or the tag that follows it with none.
std::string TextWithoutSection(std::string_view key, std::string_view at);
/// What follows a text section other than the closing tag of `key`.
std::string AfterTextSection(std::string_view key, std::string_view at);
/// What follows the closing tag of the file's object `root`.
std::string AfterTheObject(std::string_view root, std::string_view at);
/// A value of a number or a flag that holds an entity, such as `&amp;`.
std::string Entity(std::string_view value);

std::string AttributeWithoutName();
std::string AttributeWithoutValue(std::string_view key);
std::string SingleQuotes(std::string_view key);
std::string NoOpeningQuote(std::string_view key);
std::string NoClosingQuote(std::string_view key);
std::string NothingAfterValue(std::string_view key, std::string_view at);
/// A '<' among a tag's attributes: the tag lost its '>' and runs on into the next one.
std::string TagRunsOn(std::string_view name);

/// A value that its section reads as a whole number, a number or a flag, and that is none, with the form to write
/// where the value looks like one of the forms a hand may use for it: `1,5`, `10%`, `0x10`, `1_000`, `yes`.
std::string NoWholeNumber(std::string_view value);
std::string NoNumber(std::string_view value);
std::string NoFlag(std::string_view value);
/// A closing tag `tag` (its name with the '/') in the element `opened` that closes nothing open, or closes again one
/// that has been closed, and that the element's own closing tag follows: it is left out.
std::string ClosingTagTooMany(std::string_view tag, std::string_view opened);
/// An entry of the list `key` whose tag `item` is not its index, which it is read as.
std::string ItemOutOfPlace(std::string_view key, std::string_view item, int index);
/// The section that `tag` names in other letters, `_float` for `<_Float>`, which is read as an object of that name.
std::optional<std::string_view> SectionInOtherLetters(std::string_view tag);
/// A section's tag whose name is none of the format's but is read as `section`, whose first letter and length it has.
std::string SectionReadAs(std::string_view tag, std::string_view section);
/// A key that an object holds already, given again in a tag of the object.
std::string KeyGivenAgain(std::string_view key);
/// What a value refused in the head of the object `tag` adds when the tag is a section in other letters, whose
/// attributes, read as an object's, are whole numbers: empty when it is none.
std::string ReadAsAnObject(std::string_view tag);

}  // namespace XMLRefusal
}  // namespace QarnFramework
