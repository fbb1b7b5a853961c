#include "framework/values/requirements/requirement.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CombatantRequirement, BaseData) {
    QARN_STORED_WITH(id, Id(QarnDataType::Combatant));
    QARN_STORED(needed, req);
}

QARN_CLASS(Requirement, BaseIndexData) {
    QARN_STORED(name, gameState, variables, useGroupSize, minGroupSize, useBattleSize, minBattleSize, needed,
                onlyBattle, req, combatant, hasItems, hasEquipment, checkEquipped, knowsRecipes, knowsLogs, hasQuests,
                hasNotEndedQuests, hasEndedQuests, hasBestiaryEntries, item);
}

}  // namespace QarnFramework
