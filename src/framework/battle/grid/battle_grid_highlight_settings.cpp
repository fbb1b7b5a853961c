#include "framework/battle/grid/battle_grid_highlight_settings.h"

namespace QarnFramework {

QARN_CLASS(BaseGridHighlight, BaseData) {
    QARN_STORED(useModel, replaceCellModel, model, useBlink, blinkChildren, blinkHighlightModel, blinkOnlyModel, blink,
                useLineRenderer, line);
}

QARN_CLASS(GridHighlight, BaseData) {
    QARN_STORED(enable, ownHighlight, highlight, baseType);
}

QARN_CLASS(BattleGridHighlightSettings, BaseData) {
    QARN_STORED(hideUnusedModels, areaHighlight, selectionHighlight, noSelectionHighlight, useCombatantCells,
                uiHidesCombatantCells, useTurnEndedCombatantCells, combatantCellPlayer, combatantCellAlly,
                combatantCellEnemy, combatantCellPlayerTurnEnded, combatantCellAllyTurnEnded,
                combatantCellEnemyTurnEnded, useCombatantSelections, uiHidesCombatantSelections,
                combatantSelectionPlayer, combatantSelectionAlly, combatantSelectionEnemy, uiHidesPlacement,
                placementHighlight, placementSelectionHighlight, noPlacementSelectionHighlight, uiHidesMoveCommand,
                moveRangeBlockedHighlightOccupied);
    QARN_STORED(moveRangeHighlight, moveRangeBlockedHighlight, moveRangePassableHighlight, moveSelectionHighlight,
                noMoveSelectionHighlight, movePathHighlight, uiHidesAvailableTarget, availableTargetActionSelection,
                availableTargetTargetSelection, availableTargetTooltip, availableTargetAboveAffectRange,
                availableTargetPlayerHighlight, availableTargetAllyHighlight, availableTargetEnemyHighlight,
                uiHidesTargetCell, targetCellSelectionHighlight, noTargetCellSelectionHighlight, uiHidesOrientation,
                orientationSelectionHighlight, uiHidesMarkedCell, markedCellHighlight, uiHidesUseRange,
                useRangeActionSelection, useRangeTargetSelection);
    QARN_STORED(useRangeTooltip, useRangeHighlight, uiHidesAffectRange, affectRangeActionSelection,
                affectRangeTargetSelection, affectRangeTooltip, affectRangeHighlight, uiHidesExamine,
                examineCombatantIsBlocked, examineHighlight, examineBlockedHighlight, uiHidesSelectingCombatant,
                selectingPriority, selectingCombatantActionSelection, selectingCombatantTargetSelection,
                selectingCombatantTooltip, selectingPlayerHighlight, selectingAllyHighlight, selectingEnemyHighlight,
                uiHidesGridFormation, gridFormationHighlight, gridFormationPositionHighlight, hideGridHighlights);
}

}  // namespace QarnFramework
