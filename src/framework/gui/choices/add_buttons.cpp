#include "framework/gui/choices/add_buttons.h"

namespace QarnFramework {

QARN_CLASS(BaseAddButton, BaseData) {
    QARN_STORED(type, useCustomButton, customButton);
}

QARN_CLASS(AddBackButton, BaseAddButton) {}

QARN_CLASS(AddCancelButton, BaseAddButton) {}

QARN_CLASS(AddUnequipButton, BaseAddButton) {}

}  // namespace QarnFramework
