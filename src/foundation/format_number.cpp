#include <charconv>

#include "foundation/float_text.h"
#include "foundation/format.h"

namespace Foundation {
namespace {

constexpr int kFloatDigits = 7;

/// A magnitude as decimal digits without trailing zeros, `point` of which stand before the point.
struct Decimal {
    std::string digits;
    int point = 0;

    static Decimal Of(double magnitude, int significant) {
        std::array<char, 64> buffer{};
        // Some spare digits first, so that a half is then rounded away from zero rather than to even.
        char* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific, 16).ptr;
        char* exponent = std::find(buffer.begin(), end, 'e');
        Decimal result{buffer[0] + std::string(&buffer[2], exponent), *ParseInt({exponent + 1, end}) + 1};
        result.RoundTo(significant);
        return result;
    }

    int Size() const { return static_cast<int>(digits.size()); }
    char At(int index) const { return index >= 0 && index < Size() ? digits[static_cast<size_t>(index)] : '0'; }

    void RoundTo(int count) {
        const bool up = At(count) >= '5';
        digits.resize(static_cast<size_t>(std::clamp(count, 0, Size())));
        digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
        if (up && digits.empty()) {
            digits.push_back('1');
            ++point;
        } else if (up) {
            ++digits.back();
        } else if (digits.empty()) {
            point = 0;
        }
    }

    std::string Range(int from, int to) const {
        std::string result;
        for (int i = from; i < to; ++i) {
            result += At(i);
        }
        return result;
    }
};

/// One section of a pattern, split into digit places and the texts around them.
struct NumberPattern {
    std::vector<std::string> wholeTexts{""};     // Before the first whole place, and after each.
    std::vector<std::string> fractionTexts{""};  // The same for the places after the point.
    int wholeShown = 0;
    int fractionShown = 0;
    int scale = 0;
    bool grouped = false;
    bool hasPoint = false;

    int WholePlaces() const { return static_cast<int>(wholeTexts.size()) - 1; }
    int FractionPlaces() const { return static_cast<int>(fractionTexts.size()) - 1; }
    std::string& Literal() { return (hasPoint ? fractionTexts : wholeTexts).back(); }

    void AddPlace(bool alwaysShown) {
        (hasPoint ? fractionTexts : wholeTexts).emplace_back();
        if (hasPoint) {
            fractionShown = alwaysShown ? FractionPlaces() : fractionShown;
        } else if (alwaysShown || wholeShown > 0) {
            ++wholeShown;
        }
    }
};

std::vector<NumberPattern> ParseSections(std::string_view text) {
    std::vector<NumberPattern> sections(1);
    for (size_t i = 0; i < text.size(); ++i) {
        NumberPattern& pattern = sections.back();
        if (const char c = text[i]; c == '0' || c == '#') {
            pattern.AddPlace(c == '0');
        } else if (c == '.') {
            pattern.hasPoint = true;
        } else if (c == ',') {
            pattern.grouped |= !pattern.hasPoint && pattern.WholePlaces() > 0;
        } else if (c == ';') {
            sections.emplace_back();
        } else if (c == '\\') {
            pattern.Literal() += text.substr(++i, 1);
        } else if (c == '\'' || c == '"') {
            const size_t end = std::min(text.find(c, i + 1), text.size());
            pattern.Literal() += text.substr(i + 1, end - i - 1);
            i = end;
        } else {
            pattern.scale += c == '%' ? 2 : 0;
            pattern.Literal() += c;
        }
    }
    return sections;
}

/// Spells out "F2", "N0" and "D3".
std::string ExpandShorthand(std::string_view pattern) {
    const int letter = pattern.front() | 0x20;
    const auto count = pattern.size() == 1 ? std::optional(letter == 'd' ? 1 : 2) : ParseInt(pattern.substr(1));
    if ((letter != 'f' && letter != 'n' && letter != 'd') || !count || *count < 0 || *count > 99) {
        return std::string(pattern);
    }
    const std::string zeros(static_cast<size_t>(*count), '0');
    return letter == 'd' ? (zeros.empty() ? "0" : zeros) : (letter == 'n' ? "#,0." : "0.") + zeros;
}

Decimal Rounded(Decimal number, const NumberPattern& pattern) {
    number.point += pattern.scale;
    number.RoundTo(number.point + pattern.FractionPlaces());
    return number;
}

std::string Render(const Decimal& number, const NumberPattern& pattern) {
    std::string result = pattern.wholeTexts.front();
    const int shown = std::max(number.point, pattern.wholeShown);
    const bool showsDigits = pattern.WholePlaces() > 0 || pattern.hasPoint;
    for (int place = showsDigits ? std::max(shown, pattern.WholePlaces()) : 0; place > 0; --place) {
        if (place <= shown) {
            result += number.At(number.point - place);
            result += pattern.grouped && place > 1 && place % 3 == 1 ? "," : "";
        }
        if (place <= pattern.WholePlaces()) {
            result += pattern.wholeTexts[pattern.wholeTexts.size() - static_cast<size_t>(place)];
        }
    }
    const int decimals = std::max(number.Size() - number.point, pattern.fractionShown);
    result += (decimals > 0 ? "." : "") + pattern.fractionTexts.front();
    for (int place = 0; place < pattern.FractionPlaces(); ++place) {
        if (place < decimals) {
            result += number.At(number.point + place);
        }
        result += pattern.fractionTexts[static_cast<size_t>(place) + 1];
    }
    return result;
}

std::string FormatDigits(double value, int significant, std::string_view patternText) {
    const auto sections = ParseSections(ExpandShorthand(patternText));
    const bool ownNegative = value < 0 && sections.size() > 1;
    const NumberPattern& pattern = sections[ownNegative ? 1 : 0];
    const Decimal number = Rounded(Decimal::Of(std::abs(value), significant), pattern);
    if (number.digits.empty()) {
        return Render(number, sections[sections.size() > 2 ? 2 : 0]);
    }
    return (value < 0 && !ownNegative ? "-" : "") + Render(number, pattern);
}

}  // namespace

std::string ToString(int value) {
    return std::to_string(value);
}

std::string ToString(std::int64_t value) {
    return std::to_string(value);
}

namespace {

char* Copy(std::string_view text, char* out) {
    return std::copy(text.begin(), text.end(), out);
}

/// The seventeen significant digits of a magnitude from 1e-4 up to 1e7 as a whole number, rounded half to even as
/// `std::to_chars` rounds them, and how many of them stand before the point; false outside that range. A float there is
/// a whole number of 24 bits over a power of two of at most 2^37, so its value times any power of ten that can be
/// needed is exact in 128 bits, and needs no general conversion.
bool SeventeenDigits(float magnitude, std::uint64_t& digits, int& point) {
    if (!(magnitude >= 1e-4F && magnitude < 1e7F)) {
        return false;
    }
    using Wide = unsigned __int128;
    static constexpr auto kPowers = [] {
        std::array<Wide, 22> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) {
            powers[i] = powers[i - 1] * 10;
        }
        return powers;
    }();
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const Wide mantissa = (bits & 0x7FFFFFU) | 0x800000U;
    const int shift = 150 - static_cast<int>(bits >> 23);
    const Wide one = Wide{1} << shift;
    // The magnitude stands from 10^(point - 1) up to 10^point.
    point = -4;
    while (point < 7 && (point >= 0 ? mantissa >= kPowers[point] * one : mantissa * kPowers[-point] >= one)) {
        ++point;
    }
    const Wide scaled = mantissa * kPowers[17 - point];
    auto whole = static_cast<std::uint64_t>(scaled >> shift);
    const Wide rest = scaled & (one - 1);
    const Wide half = one >> 1;
    if (shift > 0 && (rest > half || (rest == half && whole % 2 == 1))) {
        ++whole;
    }
    if (whole >= 100000000000000000ULL) {
        whole /= 10;
        ++point;
    }
    digits = whole;
    return true;
}

/// The digits of a magnitude that is not a whole number below 1e7, rounded to seven significant ones as `Decimal` does:
/// from seventeen, a half away from zero, without trailing zeros. Only the first eight of the seventeen matter.
struct ShortDecimal {
    char digits[kFloatDigits];
    int size = 0;
    int point = 0;

    explicit ShortDecimal(float magnitude) {
        std::uint32_t eight = 0;
        if (std::uint64_t all = 0; SeventeenDigits(magnitude, all, point)) {
            eight = static_cast<std::uint32_t>(all / 1000000000U);
        } else {
            char buffer[64];
            char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                                      std::chars_format::scientific, 16)
                            .ptr;
            const char* exponent = std::find(buffer, end, 'e');
            point = *ParseInt({exponent + 1, static_cast<std::size_t>(end - exponent - 1)}) + 1;
            // The digits stand at 0 and from 2 on, around the point.
            eight = static_cast<std::uint32_t>(buffer[0] - '0');
            for (const char* digit = buffer + 2; digit < buffer + 2 + kFloatDigits; ++digit) {
                eight = eight * 10 + static_cast<std::uint32_t>(*digit - '0');
            }
        }
        std::uint32_t seven = eight / 10 + (eight % 10 >= 5 ? 1 : 0);
        if (seven == 10000000U) {
            seven = 1000000U;
            ++point;
        }
        size = kFloatDigits;
        while (seven % 10 == 0) {
            seven /= 10;
            --size;
        }
        for (int i = size - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + seven % 10);
            seven /= 10;
        }
    }

    char At(int index) const { return index >= 0 && index < size ? digits[index] : '0'; }

    char* Range(int from, int to, char* out) const {
        for (int i = from; i < to; ++i) {
            *out++ = At(i);
        }
        return out;
    }
};

/// The digits of a magnitude that is exactly a decimal of at most seven digits, and how many of them stand after the
/// point: rounding such a one to seven significant digits leaves it as it is, with no need for the long way round.
/// Each product below is exact, since a float's 24 bits times a power of ten below 1e8 fit in a double.
bool ShortExact(float magnitude, std::uint32_t& digits, int& places) {
    double scaled = magnitude;
    for (places = 1; places <= kFloatDigits; ++places) {
        scaled *= 10;
        if (scaled >= 1e7) {
            return false;
        }
        // Below 1e7 a double is whole exactly when it comes back from its whole part unchanged.
        if (scaled == static_cast<double>(static_cast<std::uint32_t>(scaled))) {
            digits = static_cast<std::uint32_t>(scaled);
            return true;
        }
    }
    return false;
}

/// The text of a magnitude from such digits, as `ShortDecimal` gives it: the whole part, then the places.
char* WriteShortExact(std::uint32_t digits, int places, char* out) {
    std::uint32_t scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    out = std::to_chars(out, out + kFloatTextSize, digits / scale).ptr;
    *out++ = '.';
    std::uint32_t fraction = digits % scale;
    for (int i = places - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return out + places;
}

}  // namespace

char* ToChars(float value, char* out) {
    if (!std::isfinite(value)) {
        return Copy(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity", out);
    }
    if (std::abs(value) < 1e7F) {
        // A whole number there is exactly its int.
        if (const auto whole = static_cast<int>(value); value == static_cast<float>(whole)) {
            return std::to_chars(out, out + kFloatTextSize, whole).ptr;
        }
    }
    std::uint32_t digits = 0;
    int places = 0;
    if (ShortExact(std::abs(value), digits, places)) {
        if (value < 0) {
            *out++ = '-';
        }
        return WriteShortExact(digits, places, out);
    }
    const ShortDecimal number(std::abs(value));
    const int exponent = number.point - 1;
    const bool scientific = exponent >= kFloatDigits || exponent < -4;
    const int point = scientific ? 1 : number.point;
    if (value < 0) {
        *out++ = '-';
    }
    out = point > 0 ? number.Range(0, point, out) : Copy("0", out);
    if (number.size > point) {
        *out++ = '.';
        out = number.Range(point, number.size, out);
    }
    if (scientific) {
        out = Copy(exponent < 0 ? "E-" : "E+", out);
        const int shown = std::abs(exponent);
        if (shown < 10) {
            *out++ = '0';
        }
        out = std::to_chars(out, out + 4, shown).ptr;
    }
    return out;
}

std::string ToString(float value) {
    char text[kFloatTextSize];
    return std::string(text, ToChars(value, text));
}

std::string FormatNumber(float value, std::string_view pattern) {
    return pattern.empty() || !std::isfinite(value) ? ToString(value) : FormatDigits(value, kFloatDigits, pattern);
}

std::string FormatNumber(int value, std::string_view pattern) {
    constexpr int kIntDigits = 10;
    return pattern.empty() || pattern == "0" ? ToString(value) : FormatDigits(value, kIntDigits, pattern);
}

}  // namespace Foundation
