#include "framework/combatants/status/bonus_display.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BaseBonusListDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(noChange, Per(QarnDataType::Language));
    QARN_STORED(lineSeparation, separation, showNoValueChange);
}

QARN_CLASS(StatusEffectBonusDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusEffectText, Per(QarnDataType::Language));
    QARN_STORED(lineSeparation, separation);
}

QARN_CLASS(BonusDisplay, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(svBonusDisplay, svBonusPercentDisplay, atkAtrBonusDisplay, defAtrBonusDisplay, effectAutoAddDisplay,
                effectAutoRemoveDisplay);
}

QARN_CLASS(StatusValueBonusDisplay, BaseBonusListDisplay) {}

QARN_CLASS(AttributeBonusDisplay, BaseBonusListDisplay) {
    QARN_STORED(lineBreaks, attributeHeader);
}

}  // namespace QarnFramework
