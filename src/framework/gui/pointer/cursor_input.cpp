#include "framework/gui/pointer/cursor_input.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CursorInput, BaseData) {
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(axisMinimum, useCameraDirection, cameraDirectionOffset);
}

}  // namespace QarnFramework
