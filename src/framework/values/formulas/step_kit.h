#pragma once

#include "framework/core/enums.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

/// The arithmetic that formula, event and battle AI steps of the same name share.
class StepKit {
public:
    /// A number drawn between two bounds. As ints the bounds are truncated and kept in their order, the first
    /// inclusive and the second exclusive; as floats the lower bound comes first. Equal bounds give the bound.
    static float RandomBetween(float first, float second, bool asInt);
    /// The value rounded; with `doSum` and a rounding, then n (n + 1) / 2 of its integer part. In line, as the
    /// formulas' work is (the gain: see step_work.h).
    [[gnu::always_inline]] static float Round(float value, Rounding rounding, bool doSum) {
        const float rounded = ValueHelper::GetRounded(value, rounding);
        if (rounding == Rounding::None || !doSum) [[likely]] {
            return rounded;
        }
        return SumUpTo(rounded);
    }
    /// Whether the chance lies within both bounds, each inclusive.
    static bool Contains(float minimum, float maximum, float chance) { return minimum <= chance && chance <= maximum; }

private:
    static float SumUpTo(float rounded);
};

}  // namespace QarnFramework
