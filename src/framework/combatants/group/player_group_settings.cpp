#include "framework/combatants/group/player_group_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(PlayerGroupSettings, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(shortcutListCount, maxBattleGroup, useBattleReserve, maxBattleReserve, spawnGroup, onlyInBattleArea,
                spawnDistance, queueNotifications, notifications);
}

}  // namespace QarnFramework
