#include "framework/values/formulas/step_kit.h"

#include "framework/core/engine_wrapper.h"

namespace QarnFramework {

float StepKit::RandomBetween(float first, float second, bool asInt) {
    if (asInt) {
        const int low = ToInt(first);
        const int high = ToInt(second);
        return low == high ? static_cast<float>(low) : static_cast<float>(EngineWrapper::Range(low, high));
    }
    // Bounds in their order, the common case, are told apart from equal ones by the one comparison (hinted, as the
    // formulas' work is: see step_work.h).
    if (first < second) [[likely]] {
        return EngineWrapper::Range(first, second);
    }
    if (first == second) {
        return first;
    }
    return EngineWrapper::Range(second, first);
}

float StepKit::SumUpTo(float rounded) {
    // In 32-bit integers, which wrap.
    const int n = ToInt(rounded);
    return static_cast<float>(n * (n + 1) / 2);
}

}  // namespace QarnFramework
