#include "framework/battle/menu/active_battle_menu.h"

namespace QarnFramework {

QARN_CLASS(ActiveBattleMenu, Managed) {
    QARN_HOLDS(targetOriginBox, raycastUserCursorInstance, raycastCursorInstance, owner, settings, commandedBy, items,
               choices, breadcrumbs, box, layout, content, descBox, targetHighlight, userCursorInstance, rayAction);
}

}  // namespace QarnFramework
