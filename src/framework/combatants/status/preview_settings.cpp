#include "framework/combatants/status/preview_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(PreviewSettings, BaseData) {
    QARN_STORED_WITH(minMaxRangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(svNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(svNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(atkAttrNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(atkAttrNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(defAttrNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(defAttrNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED(tooltipPreview, showPreviewTooltip, dragPreview, actionSelectionPreview, targetSelectionPreview,
                overruleSelectionPreviews, uiHidesSelectionPreviews, onlyPlayerGroup, isEnemy, isDead, inBattle,
                othersPreviewAbilities, othersPreviewItems, othersPreviewEquipment, abilityUseCosts, abilityActionCost,
                abilityUserChanges, abilityTargetChanges, abilityCriticalChanges, itemUseCosts, itemActionCost,
                itemUserChanges, itemTargetChanges, defendActionCost, escapeActionCost, noneActionCost,
                gridMoveActionCost, gridMoveMoveCost, changeMemberActionCost, blinkPreview);
    QARN_STORED(blinkTime, blinkStartWithPreview, blinkTargetCursorOverReset, svUseNoChangeValueText,
                svUseNoChangeChangeText, atkAttrUseNoChangeValueText, atkAttrUseNoChangeChangeText,
                defAttrUseNoChangeValueText, defAttrUseNoChangeChangeText);
}

QARN_CLASS(StatusValueChangeDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChangeRange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChangeRange, Per(QarnDataType::Language));
    QARN_STORED_WITH(noChange, Per(QarnDataType::Language));
    QARN_STORED(showNoChange, lineSeparation, separation, showNoValueChange, negativeChangeAbsolute,
                negativeChangeRangeAbsolute);
}

}  // namespace QarnFramework
