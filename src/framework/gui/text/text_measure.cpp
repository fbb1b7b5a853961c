#include "framework/gui/text/text_measure.h"

namespace QarnFramework {

namespace {

constexpr float kUnknownAdvance = -1;

}  // namespace

TextMeasure::TextMeasure(Ref<Font> fallbackFont, StyleBox box) : fallbackFont(fallbackFont), box(box) {
    ascii.fill(kUnknownAdvance);
    face.font = fallbackFont;
    lineHeight = face.LineHeight();
    blankWidth = Advance(U' ');
}

void TextMeasure::SetFormat(const TextFormat& format) {
    const Ref<Font> font = format.font ? format.font : fallbackFont;
    if (face.font == font && face.size == format.fontSize && face.style == format.fontStyle) {
        return;
    }
    face = {font, format.fontSize, format.fontStyle};
    ascii.fill(kUnknownAdvance);
    others.clear();
    lineHeight = face.LineHeight();
    blankWidth = Advance(U' ');
}

void TextMeasure::Prepare(const std::u32string& text, int start, int end) {
    preparedStart = start;
    sums.assign(1, 0);
    for (int position = start; position <= end; position++) {
        sums.push_back(sums.back() + Advance(text[position]));
    }
}

Vector2 TextMeasure::Measure(int end, bool blank) const {
    const int count = Math::Clamp(end - preparedStart + 1, 0, static_cast<int>(sums.size()) - 1);
    return Boxed(sums[count] + (blank ? blankWidth : 0));
}

Vector2 TextMeasure::Measure(std::u32string_view text) {
    float width = 0;
    for (char32_t character : text) {
        width += Advance(character);
    }
    return Boxed(width);
}

float TextMeasure::Advance(char32_t character) {
    if (character < ascii.size()) {
        float& known = ascii[character];
        if (known == kUnknownAdvance) {
            known = face.Advance(character);
        }
        return known;
    }
    auto [entry, added] = others.try_emplace(character, 0);
    if (added) {
        entry->second = face.Advance(character);
    }
    return entry->second;
}

// A size that is no number or infinite, from a style's padding or a font's size, measures as 0.
Vector2 TextMeasure::Boxed(float width) const {
    const float boxedWidth = width + box.padding.x + box.padding.z;
    const float boxedHeight = lineHeight + box.padding.y + box.padding.w;
    const Vector2 size(box.fixedWidth > 0 ? box.fixedWidth : boxedWidth,
                       box.fixedHeight > 0 ? box.fixedHeight : boxedHeight);
    return {std::isfinite(size.x) ? size.x : 0, std::isfinite(size.y) ? size.y : 0};
}

}  // namespace QarnFramework
