#include "framework/combatants/scene/combatant_ui.h"

namespace QarnFramework {

QARN_CLASS(CombatantUI, Managed) {
    QARN_HOLDS(owner, hudInstances, fade, battleInfo, flyingTextPositions, portraitModelWrapper, changedHandler,
               inventoryChangedHandler, shortcutsChangedHandler, reuseTimeChangedHandler, effectTimeChangedHandler,
               beforeTargetChangeHandler, afterTargetChangeHandler);
}

}  // namespace QarnFramework
