#include "framework/combatants/status/status_preview.h"

namespace QarnFramework {

QARN_CLASS(StatusValueChangeInformation, Managed) {}

QARN_CLASS(StatusPreview, Managed) {
    QARN_HOLDS(statusValue, atkAttr, defAttr);
}

QARN_CLASS(StatusChangeInformation, Managed) {
    QARN_HOLDS(statusValue, criticalStatusValue);
}

}  // namespace QarnFramework
