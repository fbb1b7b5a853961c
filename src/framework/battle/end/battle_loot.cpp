#include "framework/battle/end/battle_loot.h"

namespace QarnFramework {

QARN_CLASS(ExperienceLoot, Managed) {
    QARN_HOLDS(forCombatant);
}

QARN_CLASS(BattleLoot, Managed) {
    QARN_HOLDS(loot, expGains);
}

}  // namespace QarnFramework
