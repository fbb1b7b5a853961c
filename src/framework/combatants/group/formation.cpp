#include "framework/combatants/group/formation.h"

#include "framework/core/data_type.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(Formation, BaseIndexData) {
    QARN_STORED_WITH(gridFormationID, Id(QarnDataType::BattleGridFormation));
    QARN_STORED(name, useGridFormation, onGround, distance, layerMask, editorFieldDistance, fieldPosition,
                editorBattleDistance, battlePosition);
}

QARN_CLASS(FormationPosition, BaseData) {
    QARN_STORED(position, ignoreCombatantRadius, localSpace);
}

Vector3 Formation::Place(const Vector3& position) {
    if (!onGround) {
        return position;
    }
    RaycastOutput hit;
    const bool flat = Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XZ;
    const bool found =
        flat ? RaycastHelper::Raycast(position + Vector3(0, 10, 0), Vector3(0, -1, 0), hit, distance + 10.0f, layerMask)
             : RaycastHelper::Raycast(position, Vector3(0, -1, 0), hit, distance, layerMask);
    return found ? hit.point : position;
}

Vector3 FormationPosition::GetPosition(Ref<Transform> leaderTransform, float radius) {
    Vector3 offset = position;
    if (!ignoreCombatantRadius) {
        offset = offset + position.Normalized() * radius;
    }
    return localSpace->GetOffsetPosition(leaderTransform, offset);
}

}  // namespace QarnFramework
