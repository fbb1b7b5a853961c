/*
 * Breaks a text into lines, places them in an area and converts between character indices and
 * points. The constructor decodes the text, collects all lines, then positions them, since
 * vertical alignment needs their number. The caret and hit tests afterwards work from those lines
 * and the typeface's advances.
 */
#include "engine/gui/text/text_block.h"

namespace Engine {
namespace {

/// Lets a text fit an area that was sized from its own measure.
constexpr float kWrapTolerance = 0.01f;

}  // namespace

TextBlock::TextBlock(std::string_view text, const Typeface& typeface, const Rect& area, TextAnchor alignment, bool wrap)
    : typeface(typeface), characters(Utf8::Decode(text)) {
    const float limit = wrap ? area.width + kWrapTolerance : Math::kInfinity;
    // The loop tests for the end after adding a line, so an empty text has one line, and a text
    // ending in a line break gets an empty last one for the caret. The break character itself
    // belongs to no line.
    for (int begin = 0;;) {
        const int end = lines.emplace_back(BreakLine(begin, limit)).end;
        if (end == std::ssize(characters)) {
            break;
        }
        begin = At(end) == U'\n' ? end + 1 : end;
    }

    const Vector2 fraction = AnchorFraction(alignment);
    const float lineHeight = typeface.LineHeight();
    // The spare height is shared out by the fraction: two lines of 20 in a height of 100, at 0.5,
    // start 30 down. Text taller than the area makes it negative and sticks out above.
    float y = area.y + (area.height - lineHeight * static_cast<float>(lines.size())) * fraction.y;
    for (Line& line : lines) {
        line.position = Vector2(area.x + (area.width - line.width) * fraction.x, y);
        y += lineHeight;
    }
}

Rect TextBlock::CaretAt(int index) const {
    const auto line =
        std::ranges::find_if(lines.rbegin(), lines.rend() - 1, [&](auto& it) { return it.begin <= index; });
    const float x = line->position.x + Width(line->begin, Math::Min(index, line->end));
    return {x, line->position.y, 0, typeface.LineHeight()};
}

int TextBlock::IndexAt(Vector2 point) const {
    const auto line =
        std::ranges::find_if(lines.rbegin(), lines.rend() - 1, [&](auto& it) { return it.position.y <= point.y; });
    float x = line->position.x;
    for (int i = line->begin; i < line->end; ++i) {
        const float advance = typeface.Advance(At(i));
        // The left half of a character means the gap before it, the right half the gap after it.
        if (point.x < x + advance / 2) {
            return i;
        }
        x += advance;
    }
    return line->end;
}

void TextBlock::Truncate(float height) {
    const int fitting = Math::Max(1, FloorToInt((height + kWrapTolerance) / typeface.LineHeight()));
    lines.resize(std::min(lines.size(), static_cast<std::size_t>(fitting)));
}

TextBlock::Line TextBlock::BreakLine(int begin, float limit) const {
    Line line{begin, begin, {}, 0};
    std::optional<Line> upToBlank;
    for (; line.end < std::ssize(characters) && At(line.end) != U'\n'; ++line.end) {
        const float advance = typeface.Advance(At(line.end));
        if (At(line.end) == U' ') {
            // The blank stays in the line but not in its width, so aligned text ignores it. With
            // advances of 1 and a limit of 4, "ab cd" breaks at the d: the first line ends at 3,
            // has width 2, and the next starts at c.
            upToBlank = Line{begin, line.end + 1, {}, line.width};
        } else if (line.width + advance > limit && line.end > begin) {
            return upToBlank.value_or(line);
        }
        line.width += advance;
    }
    return line;
}

float TextBlock::Width(int begin, int end) const {
    float width = 0;
    for (int i = begin; i < end; ++i) {
        width += typeface.Advance(At(i));
    }
    return width;
}

}  // namespace Engine
