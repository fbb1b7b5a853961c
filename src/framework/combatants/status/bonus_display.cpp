#include "framework/combatants/status/bonus_display.h"

#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/status_registries.h"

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

std::string StatusEffectBonusDisplay::GetText(const List<int>& effectIDs) {
    const int language = CurrentLanguage();
    std::string text;
    bool first = true;
    for (int id : effectIDs) {
        auto effect = Qarn::StatusEffects()->Get(id);
        if (effect->hidden) {
            continue;
        }
        if (!first) {
            text += lineSeparation ? "\n" : separation;
        }
        first = false;
        text += Text::Replace(statusEffectText.GetOr(language), {{"%n", effect->GetName()},
                                                                 {"%sn", effect->GetShortName()},
                                                                 {"%d", effect->GetDescription()},
                                                                 {"%i", effect->GetIconTextCode()}});
    }
    const std::string info = infoText.GetOr(language);
    return first || info.empty() ? text : info + text;
}

}  // namespace QarnFramework
