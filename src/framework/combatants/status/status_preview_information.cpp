#include "framework/combatants/status/status_preview_information.h"

namespace QarnFramework {

QARN_CLASS(AttributeChange, Managed) {}

QARN_CLASS(StatusPreviewInformation, Managed) {
    QARN_HOLDS(combatant, equipment, atkAttr, defAttr);
}

}  // namespace QarnFramework
