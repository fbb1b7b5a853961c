#include "framework/gui/pointer/cursor_settings.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(CursorChange, BaseData) {
    QARN_STORED(texture, hotSpot, cursorMode);
}

QARN_CLASS(CursorSettings, BaseSettings) {
    QARN_STORED(defaultCursor, targetValidOriginBox, targetValidOriginShortcut, targetSelfValid, targetAllyValid,
                targetEnemyValid, targetAllValid, targetSelfInvalid, targetAllyInvalid, targetEnemyInvalid,
                targetAllInvalid, targetSelfNone, targetAllyNone, targetEnemyNone, targetAllNone, inActionIgnoreDeath,
                inActionPlayer, inActionAlly, inActionEnemy, showAttackRangeCursor, attackRangeCursorOver,
                inAttackRange, outOfAttackRange, gridPlacementSelection, gridNoPlacementSelection,
                gridOrientationSelection, gridMoveSelection, gridNoMoveSelection, gridExamineSelection,
                gridExamineSelectionBlocked);
    QARN_HOLDS(customCursors, attackRangeCombatants);
}

}  // namespace QarnFramework
