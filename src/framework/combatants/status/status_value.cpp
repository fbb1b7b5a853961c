#include "framework/combatants/status/status_value.h"

namespace QarnFramework {

QARN_CLASS(StatusValue, Managed) {
    QARN_HOLDS(owner, fader, setting, changedHandler, valueChangedHandler, simpleChangedHandler, notificationHandler);
}

}  // namespace QarnFramework
