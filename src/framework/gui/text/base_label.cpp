#include "framework/gui/text/base_label.h"

namespace QarnFramework {

QARN_CLASS(BaseLabel, Managed) {
    QARN_HOLDS(uiRect);
}

}  // namespace QarnFramework
