#include "framework/combatants/status/combatant_status.h"

namespace QarnFramework {

QARN_CLASS(CombatantStatus, Managed) {
    QARN_HOLDS(owner, resetInfo, currentDevelopment, values, attackAttribute, defenceAttribute, defAttrID, baseDevSV,
               classDevSV, recalculatedHandler, effects, attackAttributeTraits, defenceAttributeTraits,
               levelChangedHandler, deathStateChangedHandler, preview);
}

}  // namespace QarnFramework
