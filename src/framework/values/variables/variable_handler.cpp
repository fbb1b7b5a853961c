#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(VariableHandler, Managed) {
    QARN_HOLDS(changedHandler, stringChangedHandler, boolChangedHandler, floatChangedHandler, vector3ChangedHandler);
}

}  // namespace QarnFramework
