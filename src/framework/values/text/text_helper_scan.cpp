/*
 * Reads codes out of a text and builds the strings that stand for formats, alignments and enemy
 * counters. The numeric readers run through one chain: GetEnclosedInt calls NextSpecial from
 * position 0, which cuts out the argument with ArgumentOf and has CodeReplacer turn it into an
 * index. NextSpecialString uses the same cut but returns the raw text. The functions keep no state
 * between calls, so their order is free.
 */
#include "framework/core/qarn.h"
#include "framework/values/text/code_replacer.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

namespace {

/// The text between the code at or after `start` and the next end mark; nothing when there is none.
std::optional<std::string> ArgumentOf(std::string_view text, std::string_view code, int start,
                                      std::string_view endMark) {
    const int position = Text::IndexOf(text, code, start);
    // A match with fewer than three characters left, counted from the start of the code, is
    // treated as no code.
    if (position < 0 || static_cast<int>(text.size()) - position < 3) {
        return std::nullopt;
    }
    const int argumentStart = position + static_cast<int>(code.size());
    // The search starts behind the code, so a "#" within the code itself is not taken for the end
    // mark. With code "#n", "x#n12#" matches at 1, the argument starts at 3, the end is 5 and the
    // result is "12".
    const int end = Text::IndexOf(text, endMark, argumentStart);
    if (end < 0) {
        return std::nullopt;
    }
    return std::string(text.substr(argumentStart, end - argumentStart));
}

}  // namespace

int TextHelper::NextSpecial(std::string_view text, std::string_view code, int start, std::string_view endMark) {
    auto argument = ArgumentOf(text, code, start, endMark);
    if (!argument) {
        return kNoCode;
    }
    // An argument that yields no index gives the same answer as a missing code, so callers can't
    // tell the two apart.
    return CodeReplacer::ReadIndex(*argument, code).value_or(kNoCode);
}

std::string TextHelper::NextSpecialString(std::string_view text, std::string_view code, int start) {
    // An empty result means either no code or a code with an empty argument.
    return ArgumentOf(text, code, start, "#").value_or(std::string());
}

int TextHelper::GetEnclosedInt(std::string_view text, std::string_view startMark, std::string_view endMark) {
    return NextSpecial(text, startMark, 0, endMark);
}

std::string TextHelper::GetTextFormatString(const TextFormat& format) {
    // Each number is closed by its own "#", while the style code at the end carries no number and
    // no closing mark.
    return "#text.color" + ToString(format.colorID) + "#" + "#text.shadow" + ToString(format.shadowColorID) + "#" +
           "#text.size" + ToString(format.fontSize) + "#" + GetFontStyleString(format.fontStyle);
}

std::string TextHelper::GetFontStyleString(FontStyle style) {
    switch (style) {
        case FontStyle::Normal:
            return "#text.normal";
        case FontStyle::Bold:
            return "#text.bold";
        case FontStyle::Italic:
            return "#text.italic";
        case FontStyle::BoldItalic:
            return "#text.bolditalic";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string TextHelper::GetAlignmentString(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return "#text.left";
        case TextAlignment::Center:
            return "#text.center";
        case TextAlignment::Right:
            return "#text.right";
    }
    return {};
}

std::string TextHelper::GetVAlignmentString(VerticalTextAlignment alignment) {
    switch (alignment) {
        case VerticalTextAlignment::Top:
            return "#text.top";
        case VerticalTextAlignment::Middle:
            return "#text.middle";
        case VerticalTextAlignment::Bottom:
            return "#text.bottom";
    }
    return {};
}

std::string TextHelper::GetCounter(EnemyCounting counting, int count) {
    // Twenty-four letters: Y and Z never appear.
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWX";
    constexpr int kLetterCount = static_cast<int>(kLetters.size());
    switch (counting) {
        case EnemyCounting::None:
            return {};
        case EnemyCounting::Numbers:
            // The count starts at zero, so the first enemy shows 1.
            return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(count + 1);
        case EnemyCounting::Letters:
            if (count < 0) {
                return {};
            }
            if (count < kLetterCount) {
                return std::string(1, kLetters[count]);
            }
            // No letter stands for zero, hence the minus one: 23 gives "X", 24 gives "AA", 47 "AX"
            // and 48 "BA". Without it 24 would already give "BA". The recursion ends because the
            // count shrinks and stays at zero or above.
            return GetCounter(counting, count / kLetterCount - 1) + kLetters[count % kLetterCount];
    }
    return {};
}

std::string TextHelper::AddSpaceBeforeUpper(const std::string& text) {
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        // Capitals in a row are split too, so "MaxHP" becomes "Max H P". The cast is needed
        // because std::isupper is undefined for negative char values.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && text[i - 1] != ' ') {
            spaced += ' ';
        }
        spaced += c;
    }
    return spaced;
}

std::string TextHelper::Enclose(const std::string& text, const std::string& begin, const std::string& end) {
    return begin + text + end;
}

std::string TextHelper::GetEnclosed(const std::string& text, const std::string& begin, const std::string& end) {
    const int first = Text::IndexOf(text, begin);
    // A missing begin mark means the text is taken from its start.
    const int from = first < 0 ? 0 : first + static_cast<int>(begin.size());
    // The last end mark counts, so inner pairs survive: "a(b(c)d)" gives "b(c)d". A missing end
    // mark, or one only before the begin mark, gives an empty string.
    const int last = Text::LastIndexOf(text, end);
    if (last < from) {
        return {};
    }
    return text.substr(from, last - from);
}

}  // namespace QarnFramework
