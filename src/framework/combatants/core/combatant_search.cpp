#include "framework/combatants/core/combatant_search.h"

namespace QarnFramework {

QARN_CLASS(SelectCombatantSettings, BaseData) {
    QARN_STORED(origin, targetIndex, linkedKey);
}

QARN_CLASS(SearchCombatantSettings, BaseData) {
    QARN_STORED(addPlayerGroup, isEnemy, isDead, inBattle, statusNeeded, statusRequirement);
}

}  // namespace QarnFramework
