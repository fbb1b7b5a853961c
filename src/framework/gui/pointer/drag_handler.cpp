#include "framework/gui/pointer/drag_handler.h"

namespace QarnFramework {

QARN_CLASS(DragHandler, Managed) {
    QARN_HOLDS(drag, candidate, clickDrag, dragWindow, dropInteractions);
}

}  // namespace QarnFramework
