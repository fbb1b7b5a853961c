#include "framework/hud/elements/hud_status.h"

namespace QarnFramework {

QARN_CLASS(HUDStatus, HUDElement) {
    QARN_STORED(type, combatantOrigin, originTargetIndex, information, useRequirements, checkGameStates,
                hasStatusPreview, isPreviewBlink, isMenuUser, isShopUser, requirement, gameState, clickAction);
}

}  // namespace QarnFramework
