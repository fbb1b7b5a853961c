#include "framework/combatants/status/combatant_class.h"

namespace QarnFramework {

QARN_CLASS(CombatantClass, Managed) {
    QARN_HOLDS(owner, currentClass, changedHandler, levelChangedHandler);
}

}  // namespace QarnFramework
