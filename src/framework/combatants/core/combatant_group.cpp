#include "framework/combatants/core/combatant_group.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CombatantGroup, BaseIndexData) {
    QARN_STORED_WITH(formationID, Id(QarnDataType::Formation));
    QARN_STORED_WITH(money, Per(QarnDataType::Currency));
    QARN_STORED(name, useFormation, member, itemDrop);
}

QARN_CLASS(CombatantGroupMemberRequirement, BaseData) {
    QARN_STORED(checkDifficulty, difficultyCheck, variableCondition);
}

QARN_CLASS(CombatantGroupMember, BaseData) {
    QARN_STORED(combatant, requirement, ownBattleSpot, battleSpot);
}

}  // namespace QarnFramework
