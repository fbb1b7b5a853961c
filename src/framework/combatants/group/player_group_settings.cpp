#include "framework/combatants/group/player_group_settings.h"

namespace QarnFramework {

QARN_CLASS(PlayerGroupSettings, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
}

}  // namespace QarnFramework
