#include "framework/combatants/group/formation.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(Formation, BaseIndexData) {
    QARN_STORED_WITH(gridFormationID, Id(QarnDataType::BattleGridFormation));
    QARN_STORED(name, useGridFormation, onGround, distance, layerMask, editorFieldDistance, fieldPosition,
                editorBattleDistance, battlePosition);
}

QARN_CLASS(FormationPosition, BaseData) {
    QARN_STORED(position, ignoreCombatantRadius, localSpace);
}

}  // namespace QarnFramework
