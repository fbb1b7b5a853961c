#pragma once

#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework {

/// A menu part about the screen's combatant: its inventory, equipment, abilities and the like. Its boxes always offer
/// the OK and cancel buttons, and the pointer does not select their choices by passing over them.
class CombatantMenuPart : public BaseMenuPart {
    QARN_DECLARE(CombatantMenuPart);
};

}  // namespace QarnFramework
