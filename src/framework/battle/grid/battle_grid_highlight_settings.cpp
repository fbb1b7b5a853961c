#include "framework/battle/grid/battle_grid_highlight_settings.h"

namespace QarnFramework {

QARN_CLASS(GridHighlight, BaseData) {
    QARN_STORED(enable, ownHighlight, baseType);
}

QARN_CLASS(BattleGridHighlightSettings, BaseData) {
    QARN_STORED(availableTargetActionSelection, availableTargetTargetSelection, availableTargetTooltip,
                availableTargetAboveAffectRange, availableTargetPlayerHighlight, availableTargetAllyHighlight,
                availableTargetEnemyHighlight, useRangeActionSelection, useRangeTargetSelection, useRangeTooltip,
                useRangeHighlight, affectRangeActionSelection, affectRangeTargetSelection, affectRangeTooltip,
                affectRangeHighlight, selectingCombatantActionSelection, selectingCombatantTargetSelection,
                selectingCombatantTooltip, selectingPlayerHighlight, selectingAllyHighlight, selectingEnemyHighlight,
                hideGridHighlights);
}

}  // namespace QarnFramework
