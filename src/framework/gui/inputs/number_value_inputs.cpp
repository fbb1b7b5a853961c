#include "framework/gui/inputs/number_value_inputs.h"

namespace QarnFramework {

QARN_CLASS(FloatValueInput, BaseValueInput) {
    QARN_HOLDS(valueLabel, numberInput, button, slider, valueText, listener, reportChange);
}

QARN_CLASS(IntValueInput, BaseValueInput) {
    QARN_HOLDS(valueLabel, numberInput, button, slider, valueText, listener, reportChange);
}

}  // namespace QarnFramework
