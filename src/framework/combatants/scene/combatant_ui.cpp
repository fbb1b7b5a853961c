#include "framework/combatants/scene/combatant_ui.h"

#include "framework/gui/pointer/flying_text_position.h"

namespace QarnFramework {

QARN_CLASS(CombatantUI, Managed) {
    QARN_HOLDS(owner, hudInstances, fade, battleInfo, flyingTextPositions, portraitModelWrapper, changedHandler,
               inventoryChangedHandler, shortcutsChangedHandler, reuseTimeChangedHandler, effectTimeChangedHandler,
               beforeTargetChangeHandler, afterTargetChangeHandler);
}

Ref<FlyingTextPositionIndex> CombatantUI::GetFlyingTextPositionIndex(Ref<FlyingTextPositionSettings> settings) {
    auto& index = flyingTextPositions[settings];
    if (!index) {
        index = Make<FlyingTextPositionIndex>();
    }
    return index;
}

}  // namespace QarnFramework
