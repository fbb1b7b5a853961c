#pragma once

#include "engine/gui/text/typeface.h"

namespace Engine {

/// A text broken into lines and aligned in a rectangle, with y down. Indices count characters.
class TextBlock {
public:
    struct Line {
        int begin = 0;
        int end = 0;
        /// The top left corner.
        Vector2 position;
        float width = 0;
    };

    /// With `wrap`, lines break after a blank, or within a word that is wider than the area.
    TextBlock(std::string_view text, const Typeface& typeface, const Rect& area, TextAnchor alignment, bool wrap);

    const Typeface& Face() const { return typeface; }
    char32_t At(int index) const { return characters[static_cast<std::size_t>(index)]; }
    /// At least one.
    const std::vector<Line>& Lines() const { return lines; }

    /// The gap in front of a character, one line high and without width.
    Rect CaretAt(int index) const;
    /// The gap nearest to the point.
    int IndexAt(Vector2 point) const;
    /// Drops the lines beyond that height, but never the first.
    void Truncate(float height);

private:
    Line BreakLine(int begin, float limit) const;
    float Width(int begin, int end) const;

    Typeface typeface;
    std::u32string characters;
    std::vector<Line> lines;
};

}  // namespace Engine
