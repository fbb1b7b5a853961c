#include "framework/gui/text/multi_content.h"

namespace QarnFramework {

QARN_CLASS(MultiContentIcon, Managed) {
    QARN_HOLDS(icon);
}

QARN_CLASS(MultiContent, Managed) {
    QARN_HOLDS(label);
}

}  // namespace QarnFramework
