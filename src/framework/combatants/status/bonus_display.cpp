#include "framework/combatants/status/bonus_display.h"

namespace QarnFramework {

QARN_CLASS(BaseBonusListDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(noChange, Per(QarnDataType::Language));
}

QARN_CLASS(StatusEffectBonusDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusEffectText, Per(QarnDataType::Language));
}

QARN_CLASS(BonusDisplay, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
