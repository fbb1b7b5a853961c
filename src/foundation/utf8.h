#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/numbers.h"

/// Text counted in characters (code points). A byte that is not valid UTF-8 counts as one U+FFFD.
namespace Foundation::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character at byte `position`, which moves past it.
char32_t Next(std::string_view text, std::size_t& position);
void Append(std::string& text, char32_t character);

int Length(std::string_view text);
/// The byte at which character `index` begins; the size of the text when it has fewer.
std::size_t Offset(std::string_view text, int index);
/// Takes what there is when the text is shorter.
std::string Substring(std::string_view text, int start, int count = kMaxInt);

/// Where byte `offset` of a text stands as an editor counts it, each from 0: the line, and the characters of that line
/// before it, a tab as one.
struct LinePlace {
    int line = 0;
    int column = 0;
};
LinePlace PlaceOf(std::string_view text, std::size_t offset);

/// The first byte at which the text is no UTF-8, if any: one of a character written in another encoding, as a hand
/// that saves a text in Latin-1 writes "ß" as the byte DF.
std::optional<std::size_t> FirstMalformed(std::string_view text);
/// What a message says of the text's byte at `offset`, which is no UTF-8, where `readAs` says how its file is read
/// ("data files are read"): "the byte DF is no UTF-8, as which data files are read; the file was most likely saved in
/// Latin-1 or Windows-1252, where DF is \"ß\": save it as UTF-8".
std::string MalformedNamed(std::string_view text, std::size_t offset, std::string_view readAs);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Foundation::Utf8
