#include "framework/gui/inputs/base_value_input.h"

namespace QarnFramework {

QARN_CLASS(BaseValueInput, Managed) {
    QARN_HOLDS(fieldNameContent, tooltipContent, worldObject);
}

}  // namespace QarnFramework
