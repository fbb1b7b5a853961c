#include "framework/menu/core/combatant_menu_part.h"

namespace QarnFramework {

QARN_CLASS(CombatantMenuPart, BaseMenuPart) {}

}  // namespace QarnFramework
