#include "framework/gui/boxes/tooltip_settings.h"

namespace QarnFramework {

QARN_CLASS(TooltipSettings, BaseData) {
    QARN_STORED(selectionTooltip, previewTooltip, blockedFocusLock, playerActionTooltip, allyActionTooltip,
                enemyActionTooltip, noCounterTooltips);
}

QARN_CLASS(TooltipRequirement, BaseData) {
    QARN_STORED(hasEquipDurability, isPassiveAbility, hasAbilityUseCount, hasReuse, useTooltipVariables, condition);
}

}  // namespace QarnFramework
