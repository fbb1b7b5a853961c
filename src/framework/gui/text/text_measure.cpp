/*
 * Measures runs of characters by adding up cached advances and putting the sum into the style's
 * box. A caller sets the format first, then prepares a segment, then measures runs or searches for
 * the last one that fits. That order matters, because the sums of a prepared segment are reset
 * only by the next preparation, not by a change of format.
 */
#include "framework/gui/text/text_measure.h"

namespace QarnFramework {

namespace {

constexpr float kUnknownAdvance = -1;
/// Sums and paddings below this box without overflowing, whatever the order of the additions.
constexpr float kSafelySummed = 1e30F;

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
    // Growth found with the old face no longer counts once this number differs.
    ++faceChanges;
    ascii.fill(kUnknownAdvance);
    others.clear();
    lineHeight = face.LineHeight();
    blankWidth = Advance(U' ');
}

void TextMeasure::Prepare(const std::u32string& text, int start, int end) {
    prepared = &text;
    preparedStart = start;
    preparedEnd = end;
    // Entry n is the width of the first n characters, so advances 5 and 7 give 0, 5, 12; the
    // leading 0 serves the empty run.
    sums.assign(1, 0);
    grows = CheckGrowth();
}

bool TextMeasure::CheckGrowth() {
    // A later start with the same end covers part of the checked characters, so a positive answer
    // still holds. A negative one may be too strict, which only costs the slower search.
    if (checkedText == prepared && checkedEnd == preparedEnd && checkedFaceChanges == faceChanges &&
        preparedStart >= checkedFrom) {
        return checkedGrowth;
    }
    checkedText = prepared;
    checkedFrom = preparedStart;
    checkedEnd = preparedEnd;
    checkedFaceChanges = faceChanges;
    const bool paddingSafe =
        box.fixedWidth > 0 || (std::abs(box.padding.x) < kSafelySummed && std::abs(box.padding.z) < kSafelySummed);
    // The blank counts too, as a run may be measured behind one.
    float total = blankWidth;
    bool rising = paddingSafe && blankWidth >= 0;
    for (int position = preparedStart; rising && position <= preparedEnd; position++) {
        const float advance = Advance((*prepared)[position]);
        // An advance that is no number fails this comparison as well.
        rising = advance >= 0;
        total += advance;
    }
    checkedGrowth = rising && total < kSafelySummed;
    return checkedGrowth;
}

Vector2 TextMeasure::Measure(int end, bool blank) {
    // With a start of 10 and a prepared end of 14, an end of 9 counts 0 characters, 12 counts 3
    // and 20 counts 5.
    const int count = Math::Clamp(end - preparedStart + 1, 0, Math::Max(preparedEnd - preparedStart + 1, 0));
    for (int summed = static_cast<int>(sums.size()) - 1; summed < count; summed++) {
        sums.push_back(sums.back() + Advance((*prepared)[preparedStart + summed]));
    }
    return Boxed(sums[count] + (blank ? blankWidth : 0));
}

int TextMeasure::LastFitting(int end, bool blank, FunctionRef<bool(float)> fits) {
    if (!grows) {
        // With a negative advance a longer run can fit where a shorter one does not, so the search
        // goes backwards from the end.
        int last = end;
        while (last >= preparedStart && !fits(Measure(last, blank).x)) {
            last--;
        }
        return last;
    }
    if (end < preparedStart) {
        return end;
    }
    // Past the prepared end the run measures as far as that end.
    const int searched = Math::Min(end, Math::Max(preparedEnd, preparedStart));
    int next = preparedStart;
    while (next <= searched && fits(Measure(next, blank).x)) {
        next++;
    }
    // If runs from 10 fit up to 12 but not 13, this gives 12; if not even the first character
    // fits, it gives 9.
    return next > searched ? end : next - 1;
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
    // A fixed size replaces text and padding together: width 30 with paddings 2 and 3 gives 35,
    // but a fixed width of 50 gives 50.
    const Vector2 size(box.fixedWidth > 0 ? box.fixedWidth : boxedWidth,
                       box.fixedHeight > 0 ? box.fixedHeight : boxedHeight);
    return {std::isfinite(size.x) ? size.x : 0, std::isfinite(size.y) ? size.y : 0};
}

}  // namespace QarnFramework
