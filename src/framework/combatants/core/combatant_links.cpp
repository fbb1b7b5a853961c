#include "framework/combatants/core/combatant_links.h"

namespace QarnFramework {

QARN_CLASS(CombatantLinks, Managed) {
    QARN_HOLDS(linkedCombatants);
}

}  // namespace QarnFramework
