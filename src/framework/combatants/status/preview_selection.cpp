#include "framework/combatants/status/preview_selection.h"

namespace QarnFramework {

QARN_CLASS(PreviewValues, Managed) {}

QARN_CLASS(PreviewSelection, Managed) {
    QARN_HOLDS(selectedTargets, user, targets, content, boxOrigin, userValues);
}

}  // namespace QarnFramework
