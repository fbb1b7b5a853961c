/*
 * Rounds doubles to saturated ints and divides ints, throwing on a zero divisor.
 */
#include "foundation/numbers.h"

namespace Foundation {
namespace {

// Widening to 64 bits keeps kMinInt / -1 defined: the quotient 2147483648 then wraps to kMinInt in
// the cast.
std::int64_t CheckedDivisor(int divisor) {
    return divisor != 0 ? divisor : throw Error("Division by zero");
}

}  // namespace

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int Divide(int dividend, int divisor) {
    return static_cast<int>(dividend / CheckedDivisor(divisor));
}

int Remainder(int dividend, int divisor) {
    return static_cast<int>(dividend % CheckedDivisor(divisor));
}

}  // namespace Foundation
