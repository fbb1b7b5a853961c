#include "framework/battle/targeting/target_selection.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TargetSelection, BaseData) {
    QARN_STORED_WITH(nextKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(previousKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nearestKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(removeKey, Id(QarnDataType::InputKey));
    QARN_STORED(noActionOnly, inMenus, autoSelect, onlyInBattleRange, range, selectEnemies, selectDead, onlyVisible,
                canSelectUser, canSelectPlayer, field, battleSystemCheck, sortType, useDirectionalSelection,
                directionalSelection, clickControl, allowClickRemove, clickRaycastDistance, clickLayerMask,
                useRaycastTargeting, raycastTargetingSelectAfter, raycastTargetingRemove, raycastTargetingRemoveAfter,
                raycastTargetingRemoveBlockedByInput, raycastTargeting, lineOfSight, useTargetCursor, cursorModel,
                cursorMount, autoAttackTarget);
    QARN_STORED(aaPlayerOnly, limitAbilityUse, limitAbility, limitItemUse, limitItem, useTargetRequirements,
                targetRequirement);
    QARN_HOLDS(cursorInstance, lastRaycastTarget);
}

QARN_CLASS(DirectionalTargetSelection, BaseData) {
    QARN_STORED(allowBoth, loop, selectionTimeout, horizontalInput, verticalInput);
}

}  // namespace QarnFramework
