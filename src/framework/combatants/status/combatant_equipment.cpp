#include "framework/combatants/status/combatant_equipment.h"

namespace QarnFramework {

QARN_CLASS(CombatantEquipment, Managed) {
    QARN_HOLDS(owner, equipment, changedHandler, equipmentChangedHandler, collectedChangeHandler, simpleChangedHandler);
}

}  // namespace QarnFramework
