#include "framework/items/slots/shortcut_requirement.h"

namespace QarnFramework {

QARN_CLASS(ShortcutRequirement, BaseData) {
    QARN_STORED(type, isPassiveAbility, hasAbilityUseCount, hasReuse, hasEquipDurability, useShortcutVariables,
                variableCondition);
}

}  // namespace QarnFramework
