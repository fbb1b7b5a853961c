#include "framework/combatants/group/formation.h"

namespace QarnFramework {

QARN_CLASS(Formation, BaseIndexData) {
    QARN_STORED_WITH(gridFormationID, Id(QarnDataType::BattleGridFormation));
}

}  // namespace QarnFramework
