#include "framework/gui/inputs/simple_value_inputs.h"

namespace QarnFramework {

QARN_CLASS(BoolValueInput, BaseValueInput) {
    QARN_HOLDS(toggle, listener, reportChange);
}

QARN_CLASS(ButtonValueInput, BaseValueInput) {
    QARN_HOLDS(button);
}

QARN_CLASS(PopupValueInput, BaseValueInput) {
    QARN_HOLDS(listObject, buttonCallback, fieldButton, listBox);
}

QARN_CLASS(StringValueInput, BaseValueInput) {
    QARN_HOLDS(style, inputField, listener, reportChange);
}

}  // namespace QarnFramework
