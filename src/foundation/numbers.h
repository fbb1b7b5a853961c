#pragma once

#include <cstdint>
#include <limits>

namespace Foundation {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr int kMinInt = std::numeric_limits<int>::min();

/// Toward zero, saturating; NaN gives 0.
constexpr int ToInt(double value) {
    if (value > kMinInt && value < kMaxInt) {
        return static_cast<int>(value);
    }
    return value > 0 ? kMaxInt : value < 0 ? kMinInt : 0;
}

/// To the nearest, halves to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Both throw on a divisor of zero, and wrap on overflow.
int Divide(int dividend, int divisor);
int Remainder(int dividend, int divisor);

constexpr int Saturate(std::int64_t value) {
    return value > kMaxInt ? kMaxInt : value < kMinInt ? kMinInt : static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// -1, 0 or 1, for comparers.
template <class T>
constexpr int CompareValues(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace Foundation
