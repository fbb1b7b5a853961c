#include "framework/combatants/abilities/auto_attack.h"

namespace QarnFramework {

QARN_CLASS(AutoAttack, BaseData) {
    QARN_STORED(type, targetType, ability, shortcutSlot, intervalValue);
}

}  // namespace QarnFramework
