#include "framework/combatants/status/attribute_settings.h"

namespace QarnFramework {

QARN_CLASS(BaseSubAttribute, BaseData) {
    QARN_STORED_WITH(languageInfo, Per(QarnDataType::Language));
}

QARN_CLASS(AttackSubAttribute, BaseSubAttribute) {
    QARN_STORED_WITH(refreshColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(refreshShadowColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(damageColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(damageShadowColorID, Id(QarnDataType::Color));
}

QARN_CLASS(BaseAttributeSetting, BaseLanguageData) {
    QARN_STORED_WITH(previewNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewNoChangeChangeText, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
