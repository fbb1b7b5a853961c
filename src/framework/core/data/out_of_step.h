#pragma once

#include "framework/core/data/xml_parser.h"

namespace QarnFramework {

/// The first of the reader's mismatches that puts it out of step: a closing tag that belongs to an element opened
/// further out, so that the element that it ends was never closed. The reader takes every closing tag for the end of
/// the object it reads, and from there on reads each later object one level off; whatever it tells after this one
/// follows from it. A closing tag of a name that nothing open has (a misspelt one) ends its object in step, and one
/// that the reader left out (`ClosingTagsTooMany`) ends nothing.
std::optional<XMLFault> FirstOutOfStep(std::string_view text, const std::vector<XMLFault>& mismatches);

/// Tells whether a closing tag that is not its element's own is one too many, as a hand leaves one behind or writes one
/// twice: the element's own closing tag is the next at its level, and the closing tags of the elements around it, up to
/// the one of the tag's name if any is open, follow in their order. Read as the end of its element, such a tag would
/// put the rest of the text a level off; the reader leaves it out and reads the element on, as it was written. A
/// misspelt closing tag, after which the element's own does not come, and two swapped ones are no such tags.
///
/// Asked of closing tags in the order of the text, it walks the text once up to them. What it looks ahead of each, to
/// find the closing tags that follow, is at most a multiple of the text's length in all; past that a tag is taken for
/// the end of its element, as the reader takes any.
class ClosingTagsTooMany {
public:
    /// The look-aheads may read `lookAheads` times the text's length together.
    ClosingTagsTooMany(std::string_view text, std::size_t lookAheads)
        : text(text),
          lookAheadLeft(text.empty() || lookAheads <= kMost / text.size() ? lookAheads * text.size() : kMost) {}

    /// Whether the closing tag whose '<' is at `offset`, read inside the element named `opened`, is one too many.
    bool IsOneTooMany(std::size_t offset, std::string_view opened);

private:
    static constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();

    void WalkTo(std::size_t offset);
    /// Whether the closing tags after `from` end the innermost `levels` open elements in turn.
    bool OwnClosingTagsFollow(std::size_t from, std::size_t levels);

    std::string_view text;
    std::size_t lookAheadLeft;
    /// The names of the elements open where the walk stands.
    std::vector<std::string_view> open;
    std::size_t walked = 0;
    /// The closing tags found to be one too many, which close nothing.
    std::vector<std::size_t> leftOut;
};

}  // namespace QarnFramework
