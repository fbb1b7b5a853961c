#include "framework/battle/arena/battle_combatant.h"

namespace QarnFramework {

QARN_CLASS(BattleCombatant, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED_WITH(id, Id(QarnDataType::CombatantGroup));
}

}  // namespace QarnFramework
