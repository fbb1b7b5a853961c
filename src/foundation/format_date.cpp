/*
 * Converts between seconds and calendar fields, and writes those fields out by a pattern.
 * `FormatDate` first swaps a one-letter shorthand for its layout, then cuts the pattern into
 * escapes, quoted texts and runs of one repeated character. Each run goes to `FormatRun`, where
 * its length selects the form. Day arithmetic goes through `DayOf`, which both `ToSeconds` and
 * `DayOfWeek` use.
 */
#include <chrono>

#include "foundation/format.h"

namespace Foundation {
namespace {

constexpr int kSecondsPerDay = 86400;
// Sunday must stay first, since `DayOfWeek` is the index here.
constexpr std::array kDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

std::chrono::sys_days DayOf(const CalendarTime& time) {
    // The month must be from 1 to 12, but a day past the month's end runs on into the next: 30
    // February 2023 counts as 2 March.
    return std::chrono::year(time.year) / time.month / time.day;
}

std::string Padded(int value, size_t width) {
    // A pattern of zeros sets the least width, so 7 at width 2 gives "07", while a longer number
    // keeps all its digits.
    return FormatNumber(value, std::string(width, '0'));
}

/// One or two letters give the number, three the short name, more the full name.
std::string NumberOrName(int value, std::string name, size_t count) {
    return count <= 2 ? Padded(value, count) : count == 3 ? name.substr(0, 3) : name;
}

std::string FormatRun(const CalendarTime& time, char letter, size_t count) {
    const size_t atMostTwo = std::min<size_t>(count, 2);
    switch (letter) {
        case 'y':
            return Padded(count <= 2 ? time.year % 100 : time.year, count);
        case 'M':
            // The name is looked up even when the number is wanted, so a month outside 1 to 12
            // throws here for any count.
            return NumberOrName(time.month, kMonthNames.at(static_cast<size_t>(time.month - 1)), count);
        case 'd':
            return NumberOrName(time.day, kDayNames.at(static_cast<size_t>(time.DayOfWeek())), count);
        case 'H':
            return Padded(time.hour, atMostTwo);
        case 'h':
            // Maps 0 and 12 to 12, and 13 to 1.
            return Padded((time.hour + 11) % 12 + 1, atMostTwo);
        case 'm':
            return Padded(time.minute, atMostTwo);
        case 's':
            return Padded(time.second, atMostTwo);
        case 'f':
            // Digits are cut off, not rounded: 45 ms is "045", so "ff" gives "04" and "fffff"
            // gives "04500".
            return (Padded(time.millisecond, 3) + std::string(count, '0')).substr(0, count);
        case 't':
            return std::string(time.hour < 12 ? "AM" : "PM").substr(0, count);
        default:
            return std::string(count, letter);
    }
}

/// A pattern of one letter names a whole layout.
std::string_view ExpandDateShorthand(std::string_view pattern) {
    static const OrderedMap<std::string, std::string_view> kLayouts{{"", "MM/dd/yyyy HH:mm:ss"},
                                                                    {"d", "MM/dd/yyyy"},
                                                                    {"D", "dddd, dd MMMM yyyy"},
                                                                    {"t", "HH:mm"},
                                                                    {"T", "HH:mm:ss"},
                                                                    {"g", "MM/dd/yyyy HH:mm"},
                                                                    {"G", "MM/dd/yyyy HH:mm:ss"},
                                                                    {"s", "yyyy-MM-dd'T'HH:mm:ss"},
                                                                    {"f", "dddd, dd MMMM yyyy HH:mm"},
                                                                    {"F", "dddd, dd MMMM yyyy HH:mm:ss"}};
    // A lone letter without a layout, such as "M", stays as it is and is formatted as a run.
    return kLayouts.GetOr(pattern, pattern);
}

}  // namespace

CalendarTime CalendarTime::FromSeconds(double seconds) {
    // Rounding down keeps the time of day from going negative before 1970: -1 second is day -1
    // plus 86399 seconds, 23:59:59 on 31 December 1969.
    const int days = FloorToInt(seconds / kSecondsPerDay);
    const int milliseconds = ToInt((seconds - static_cast<double>(days) * kSecondsPerDay) * 1000);
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = milliseconds / 3'600'000,
            .minute = milliseconds / 60'000 % 60,
            .second = milliseconds / 1000 % 60,
            .millisecond = milliseconds % 1000};
}

double CalendarTime::ToSeconds() const {
    const auto days = static_cast<double>(DayOf(*this).time_since_epoch().count());
    return days * kSecondsPerDay + (hour * 60 + minute) * 60 + second + millisecond / 1000.0;
}

int CalendarTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

std::string FormatDate(const CalendarTime& time, std::string_view pattern) {
    pattern = ExpandDateShorthand(pattern);
    std::string result;
    // Each branch must set `end` beyond `i`; it may pass the pattern's size by one, which still
    // ends the loop.
    for (size_t i = 0, end = 0; i < pattern.size(); i = end) {
        if (const char c = pattern[i]; c == '\\') {
            result += pattern.substr(i + 1, 1);
            end = i + 2;
        } else if (c == '\'' || c == '"') {
            // Without a closing quote, the rest of the pattern is taken as literal text.
            end = std::min(pattern.find(c, i + 1), pattern.size()) + 1;
            result += pattern.substr(i + 1, end - i - 2);
        } else {
            end = std::min(pattern.find_first_not_of(c, i), pattern.size());
            result += FormatRun(time, c, end - i);
        }
    }
    return result;
}

}  // namespace Foundation
