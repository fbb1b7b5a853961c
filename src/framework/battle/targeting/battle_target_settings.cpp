#include "framework/battle/targeting/battle_target_settings.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(BattleTargetSettings, BaseSettings) {
    QARN_STORED_WITH(targetNextKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(targetPreviousKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(targetNearestKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(targetRangeKey, Id(QarnDataType::InputKey));
    QARN_STORED(useTargetMenu, autoOnlySingleTarget, autoOnlyGroupTarget, rotateToTarget, rotateToTargetGridRotation,
                rotateToTargetCursorOver, useDirectionalSelection, directionalSelectionBlockGUIBoxInput,
                directionalSelection, useTargetCursor, cursorModel, cursorMount, useBlink, blinkChildren, blink,
                useBlinkHUD, blinkHUD, targetLayerMask, targetRayDistance, targetAcceptOnlySelected, targetUseGridCell,
                targetCursorOverSelection, targetCursorOverMouseMoveOnly, targetMouseTouch, targetInformation,
                showTargetConfirmation, targetConfirmation, groupTargetSelection, individualTargetSelection);
}

}  // namespace QarnFramework
