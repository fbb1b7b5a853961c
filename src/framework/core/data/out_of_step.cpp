#include "framework/core/data/out_of_step.h"

#include "framework/core/data/xml_name.h"

namespace QarnFramework {
namespace {

std::string_view NameIn(std::string_view inside) {
    return inside.substr(0, inside.find_first_of(" \t\r\n/>"));
}

/// A tag as the walks see it: from its '<' to its '>', with what stands between the two.
struct Tag {
    std::size_t at = 0;
    std::size_t end = 0;
    std::string_view inside;

    bool Closing() const { return inside.starts_with('/'); }
    bool Opening() const { return !Closing() && !inside.ends_with('/'); }
    /// The name that a closing tag closes, or that an opening tag opens.
    std::string_view Name() const { return NameIn(Closing() ? inside.substr(1) : inside); }
};

/// The first tag at or after `from` and before `before`, passing over texts; none also where a tag has no '>'.
std::optional<Tag> TagFrom(std::string_view text, std::size_t from, std::size_t before) {
    std::size_t at = from;
    while ((at = text.find('<', at)) != std::string_view::npos && at < before) {
        if (text.substr(at).starts_with(XMLName::CDATA_OPEN)) {
            const auto close = text.find(XMLName::CDATA_CLOSE, at);
            at = close == std::string_view::npos ? text.size() : close + XMLName::CDATA_CLOSE.size();
            continue;
        }
        const auto end = text.find('>', at);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        return Tag{at, end, text.substr(at + 1, end - at - 1)};
    }
    return std::nullopt;
}

bool IsLeftOut(const std::vector<std::size_t>& leftOut, std::size_t at) {
    return std::binary_search(leftOut.begin(), leftOut.end(), at);
}

/// Walks the tags from `at` up to `before`, keeping in `open` the names of the elements open as the reader sees them:
/// a closing tag that it left out closes nothing. Gives where the walk ends.
std::size_t WalkOpen(std::string_view text, std::size_t at, std::size_t before, const std::vector<std::size_t>& leftOut,
                     std::vector<std::string_view>& open) {
    for (auto tag = TagFrom(text, at, before); tag; tag = TagFrom(text, at, before)) {
        if (tag->Closing()) {
            if (!open.empty() && !IsLeftOut(leftOut, tag->at)) {
                open.pop_back();
            }
        } else if (tag->Opening()) {
            open.push_back(tag->Name());
        }
        at = tag->end + 1;
    }
    return at;
}

}  // namespace

std::optional<XMLFault> FirstOutOfStep(std::string_view text, const std::vector<XMLFault>& mismatches) {
    std::vector<std::size_t> leftOut;
    for (const XMLFault& mismatch : mismatches) {
        if (mismatch.leftOut) {
            leftOut.push_back(static_cast<std::size_t>(mismatch.offset));
        }
    }
    // The names of the open elements as the reader sees them, walked up to each mismatch in turn.
    std::vector<std::string_view> open;
    std::size_t at = 0;
    for (const XMLFault& mismatch : mismatches) {
        const auto offset = static_cast<std::size_t>(mismatch.offset);
        if (mismatch.leftOut || offset >= text.size() || !text.substr(offset).starts_with("</") || offset < at) {
            continue;
        }
        WalkOpen(text, at, offset, leftOut, open);
        const std::string_view closing = NameIn(text.substr(offset + 2));
        // The innermost open element is the one that the tag ends; the reader has gone out of step when the tag's
        // name is that of one further out.
        if (open.size() > 1 && std::find(open.begin(), open.end() - 1, closing) != open.end() - 1) {
            return mismatch;
        }
        at = offset;
    }
    return std::nullopt;
}

bool ClosingTagsTooMany::IsOneTooMany(std::size_t offset, std::string_view opened) {
    if (offset < walked || offset >= text.size()) {
        return false;
    }
    WalkTo(offset);
    // Where the walk and the reader see another element open, the reader is out of step already.
    if (open.empty() || open.back() != opened) {
        return false;
    }
    const auto tag = TagFrom(text, offset, offset + 1);
    if (!tag || !tag->Closing()) {
        return false;
    }
    const std::string_view name = tag->Name();
    std::size_t levels = 1;
    for (std::size_t at = open.size(); at-- > 0;) {
        if (open[at] == name) {
            levels = open.size() - at;
            break;
        }
    }
    if (!OwnClosingTagsFollow(tag->end + 1, levels)) {
        return false;
    }
    leftOut.push_back(offset);
    return true;
}

void ClosingTagsTooMany::WalkTo(std::size_t offset) {
    walked = std::max(WalkOpen(text, walked, offset, leftOut, open), offset);
}

bool ClosingTagsTooMany::OwnClosingTagsFollow(std::size_t from, std::size_t levels) {
    std::size_t depth = 0;
    std::size_t closed = 0;
    std::size_t at = from;
    for (auto tag = TagFrom(text, at, text.size()); tag; tag = TagFrom(text, at, text.size())) {
        const std::size_t read = tag->end + 1 - at;
        if (read > lookAheadLeft) {
            lookAheadLeft = 0;
            return false;
        }
        lookAheadLeft -= read;
        at = tag->end + 1;
        if (tag->Opening()) {
            ++depth;
        } else if (tag->Closing() && depth > 0) {
            --depth;
        } else if (tag->Closing()) {
            if (tag->Name() != open[open.size() - 1 - closed]) {
                return false;
            }
            if (++closed == levels) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace QarnFramework
