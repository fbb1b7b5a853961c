#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Codes of a text and what replaces them, in the order of replacement: a longer code before those that it begins with.
using ReplacedCodes = List<std::pair<std::string, std::string>>;

/// Three codes that differ by their last character: 2 decimals, 1 decimal, none.
void AddDecimalCodes(ReplacedCodes& codes, const std::string& code, bool has, float value);
void ApplyCodes(std::string& text, const ReplacedCodes& codes);

/// The level point codes of a shortcut that collects level points, or empty ones.
template <class Levelled>
void AddLevelPointCodes(ReplacedCodes& codes, Levelled* shortcut) {
    const bool levels = shortcut && shortcut->CanLevelUp();
    const int points = levels ? shortcut->LevelPoints() : 0;
    const int minimum = levels ? shortcut->MinLevelPoints() : 0;
    const int maximum = levels ? shortcut->MaxLevelPoints() : 0;
    auto format = [&](int value) { return levels ? shortcut->FormatLevelPoints(value) : std::string(); };
    codes.Add({"%ml2", format(minimum)});
    codes.Add({"%ml", format(maximum)});
    codes.Add({"%rl2", format(points - minimum)});
    codes.Add({"%rl", format(maximum - points)});
    codes.Add({"%l", format(points)});
}

}  // namespace QarnFramework
