#include "framework/battle/arena/battle_combatant.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BattleCombatant, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED_WITH(id, Id(QarnDataType::CombatantGroup));
    QARN_STORED(useGroup, member, requirement, serialize_settings);
}

}  // namespace QarnFramework
