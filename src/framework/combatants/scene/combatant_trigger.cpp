#include "framework/combatants/scene/combatant_trigger.h"

namespace QarnFramework {

QARN_CLASS(CombatantTriggerComponent, Component) {
    QARN_STORED(tags);
    QARN_HOLDS(owner, combatants);
}

QARN_CLASS(CombatantTriggerCheck, BaseData) {
    QARN_STORED(checkTime, check, needed, tags);
}

}  // namespace QarnFramework
