/*
 * Registers the stored fields of formations and their places, and works out where a follower
 * stands. FormationPosition::GetPosition turns an offset from the leader into a position, and
 * Formation::Place can then drop a position onto the ground. The two don't call each other, so the
 * calling code has to combine them.
 */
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
    QARN_MEANS(name, "The formation's name in the project's lists; nothing in play shows it.");
    QARN_MEANS(useGridFormation, "On the battle grid, the group takes the grid formation `gridFormationID` in battle.");
    QARN_MEANS(gridFormationID, "The grid formation used, with `useGridFormation`.");
    QARN_MEANS(onGround, "A formation place is moved down onto the ground below it.");
    QARN_MEANS(distance, "How far below a place `onGround` looks for the ground.");
    QARN_MEANS(layerMask, "The layers that count as ground for `onGround`.");
    QARN_MEANS(editorFieldDistance, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(
        fieldPosition,
        "The places of the members after the leader outside battle, around the leader, one for each member in order.");
    QARN_MEANS(editorBattleDistance, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(battlePosition,
               "The places of the members after the leader in battle, around the leader's battle spot.");
}

QARN_CLASS(FormationPosition, BaseData) {
    QARN_STORED(position, ignoreCombatantRadius, localSpace);
    QARN_MEANS(position, "Where the member stands, measured from the leader.");
    QARN_MEANS(ignoreCombatantRadius,
               "The place is taken as it is, without moving it out by the two combatants' radii.");
    QARN_MEANS(localSpace, "Whether the place turns with the leader or stays in the world's directions.");
}

// The ray points along negative y in both cases. On the XZ plane it starts 10 units higher, so
// ground slightly above the place is found too, and it is 10 longer to make up for that: from y =
// 2 with a distance of 100 it runs from 12 down to -98, which is 100 below the place.
Vector3 Formation::Place(const Vector3& position) {
    if (!onGround) {
        return position;
    }
    RaycastOutput hit;
    const bool flat = Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XZ;
    const bool found =
        flat ? RaycastHelper::Raycast(position + Vector3(0, 10, 0), Vector3(0, -1, 0), hit, distance + 10.0f, layerMask)
             : RaycastHelper::Raycast(position, Vector3(0, -1, 0), hit, distance, layerMask);
    // Without a hit the place stays as it was, so a follower over a gap still gets a position.
    return found ? hit.point : position;
}

Vector3 FormationPosition::GetPosition(Ref<Transform> leaderTransform, float radius) {
    Vector3 offset = position;
    if (!ignoreCombatantRadius) {
        // Lengthens the offset by the radius along its own direction. For (3, 0, 4), which is 5
        // long, and a radius of 1 the result is (3.6, 0, 4.8), which is 6 long.
        offset = offset + position.Normalized() * radius;
    }
    return localSpace->GetOffsetPosition(leaderTransform, offset);
}

}  // namespace QarnFramework
