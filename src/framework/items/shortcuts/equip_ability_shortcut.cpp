#include "framework/items/shortcuts/equip_ability_shortcut.h"

namespace QarnFramework {

QARN_CLASS(EquipAbilityShortcut, AbilityShortcut) {
    QARN_HOLDS(equipment, equipAbility);
}

}  // namespace QarnFramework
