/*
 * Converts between UTF-8 bytes and code points, and finds and describes bytes that are not UTF-8.
 * `Next` is the one decoder: counting, offsets, `Decode` and the search for malformed bytes step
 * through the text with it, so they agree on what one character is. `Append` is its counterpart
 * for writing. Neither fails on bad content; both put U+FFFD in its place.
 */
#include "foundation/utf8.h"

#include <algorithm>
#include <bit>

#include "foundation/byte_order_mark.h"

namespace Foundation::Utf8 {
namespace {

// Surrogates, D800 to DFFF, are code points but not characters that UTF-8 may carry.
bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

int EncodedSize(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t Next(std::string_view text, size_t& position) {
    // `at` throws when `position` is at or past the end, so callers check the size first.
    const auto lead = static_cast<unsigned char>(text.at(position++));
    // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 2 to 4
    // for a real lead byte.
    const int size = std::countl_one(lead);
    if (size == 0) {
        return lead;
    }
    char32_t character = lead & (0x7FU >> size);
    // `position` stays just behind the lead byte until the whole sequence proves valid, so a
    // malformed one costs a single byte and decoding resumes at the next.
    size_t end = position;
    for (int i = 1; i < size; ++i, ++end) {
        if (end == text.size() || (text[end] & 0xC0) != 0x80) {
            return kReplacement;
        }
        character = character << 6 | (text[end] & 0x3F);
    }
    // Comparing sizes rejects overlong forms: C0 80 decodes to 0, which needs 1 byte and not 2.
    // Leads that claim 5 bytes or more fail here too, as `EncodedSize` never exceeds 4.
    if (size == 1 || EncodedSize(character) != size || !IsCharacter(character)) {
        return kReplacement;
    }
    position = end;
    return character;
}

void Append(std::string& text, char32_t character) {
    character = IsCharacter(character) ? character : kReplacement;
    const int size = EncodedSize(character);
    // The cast to char keeps the low byte, here C0 for size 2. "ß" (DF) gives C0 | 3 = C3, then 80
    // | 1F = 9F.
    const char32_t lead = size == 1 ? 0 : 0xFF00U >> size;
    text += static_cast<char>(lead | character >> 6 * (size - 1));
    for (int i = size - 2; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
}

int Length(std::string_view text) {
    int length = 0;
    for (size_t position = 0; position < text.size(); ++length) {
        Next(text, position);
    }
    return length;
}

size_t Offset(std::string_view text, int index) {
    size_t position = 0;
    for (; index > 0 && position < text.size(); --index) {
        Next(text, position);
    }
    return position;
}

std::string Substring(std::string_view text, int start, int count) {
    // The start is cut off first, so the second `Offset` counts `count` characters from there.
    text.remove_prefix(Offset(text, start));
    return std::string(text.substr(0, Offset(text, count)));
}

LinePlace PlaceOf(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line.
    return {static_cast<int>(std::ranges::count(before, '\n')), Length(before.substr(lineStart))};
}

std::optional<std::size_t> FirstMalformed(std::string_view text) {
    constexpr std::string_view kReplacementWritten = "\xEF\xBF\xBD";
    for (std::size_t position = 0; position < text.size();) {
        if (static_cast<unsigned char>(text[position]) < 0x80) {
            ++position;
            continue;
        }
        const std::size_t start = position;
        // A U+FFFD that was properly written decodes to the same value as an error, so the bytes
        // themselves decide.
        if (Next(text, position) == kReplacement && !text.substr(start).starts_with(kReplacementWritten)) {
            return start;
        }
    }
    return std::nullopt;
}

std::string MalformedNamed(std::string_view text, std::size_t offset, std::string_view readAs) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(text.at(offset));
    const std::string hex{kDigits[byte / 16], kDigits[byte % 16]};
    std::string told = "the byte " + hex + " is no UTF-8, as which " + std::string(readAs);
    // A text that begins with the mark of UTF-16 was saved in UTF-16, not in Latin-1.
    if (offset == 0 && BeginsAsUtf16(text)) {
        return told + "; the file is " + Utf16Named(text);
    }
    // Latin-1 gives the bytes from A0 on the characters of the same numbers; Windows-1252 agrees with it there.
    if (byte >= 0xA0) {
        std::string character;
        Append(character, byte);
        told +=
            "; the file was most likely saved in Latin-1 or Windows-1252, where " + hex + " is \"" + character + "\"";
    }
    return told + ": save it as UTF-8";
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t position = 0; position < text.size();) {
        characters += Next(text, position);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

}  // namespace Foundation::Utf8
