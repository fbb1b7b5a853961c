#include "framework/gui/layouts/gui_base_layout.h"

namespace QarnFramework {

QARN_CLASS(GUIBaseLayout, Managed) {
    QARN_HOLDS(content, moveSettings);
}

}  // namespace QarnFramework
