#include "framework/combatants/status/attribute_settings.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(BaseSubAttribute, BaseData) {
    QARN_STORED_WITH(languageInfo, Per(QarnDataType::Language));
    QARN_STORED(startValue, ownImmunityFlyingText, immunityFlyingText);
}

QARN_CLASS(AttackSubAttribute, BaseSubAttribute) {
    QARN_STORED_WITH(refreshColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(refreshShadowColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(damageColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(damageShadowColorID, Id(QarnDataType::Color));
    QARN_STORED(ownRefreshColors, ownDamageColors);
}

QARN_CLASS(BaseAttributeSetting, BaseLanguageData) {
    QARN_STORED_WITH(previewNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED(minValue, maxValue, strengthDisplay, weaknessDisplay, recoveryDisplay, ownValueFormat, valueFormat,
                immunityFlyingText, previewOwnNoChangeValueText, previewUseNoChangeValueText,
                previewOwnNoChangeChangeText, previewUseNoChangeChangeText);
}

QARN_CLASS(DefenceSubAttribute, BaseSubAttribute) {}

QARN_CLASS(AttackAttributeSetting, BaseAttributeSetting) {
    QARN_STORED(attribute);
}

QARN_CLASS(DefenceAttributeSetting, BaseAttributeSetting) {
    QARN_STORED(attribute);
}

}  // namespace QarnFramework
