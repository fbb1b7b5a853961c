#include "framework/gui/contents/drag_content.h"

namespace QarnFramework {

QARN_CLASS(DragContent, GUIBoxContent) {
    QARN_HOLDS(info, content);
}

}  // namespace QarnFramework
