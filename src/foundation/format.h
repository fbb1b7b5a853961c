#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Foundation {

// Nothing here depends on the locale.

std::string ToString(int value);
std::string ToString(std::int64_t value);
/// At most seven significant digits: "1.5", "0.3333333", "1.234568E+07", "NaN".
std::string ToString(float value);
/// "True" or "False".
std::string ToString(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}

/// Formats by a pattern, rounding halves away from zero.
///
/// "0" is a digit that is always shown and "#" one that is shown if it matters, "." is the point, "," groups thousands
/// and "%" multiplies by 100. Other characters stand for themselves, as does whatever is quoted or follows a backslash.
/// ";" separates patterns for positive numbers, negative numbers and zero. "F2", "N0" and "D3" are short for fixed,
/// grouped and padded. An empty pattern is `ToString`.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);

/// A date and a time of day, in no particular zone.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// From seconds since the start of 1970.
    static CalendarTime FromSeconds(double seconds);
    double ToSeconds() const;
    /// Sunday is 0.
    int DayOfWeek() const;
};

/// Formats by a pattern such as "yyyy-MM-dd HH:mm:ss", "dddd, MMM d" or "h:mm tt", with English names.
std::string FormatDate(const CalendarTime& time, std::string_view pattern);

}  // namespace Foundation
