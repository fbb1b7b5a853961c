#include "framework/gui/pointer/drag_info.h"

namespace QarnFramework {

QARN_CLASS(DragInfo, Managed) {
    QARN_HOLDS(origin, boxOrigin, content);
}

}  // namespace QarnFramework
