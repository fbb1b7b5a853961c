#include "framework/journal/factions/faction_setting.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(FactionText, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
}

QARN_CLASS(FactionSetting, BaseLanguageData) {
    QARN_STORED_WITH(benefits, Per(QarnDataType::FactionBenefit));
    QARN_STORED(changeKill, changeItem, changeMoney, phaseStartAsset, phaseEndAsset, factionText);
}

QARN_CLASS(FactionSympathy, BaseData) {
    QARN_STORED_WITH(sympathy, Per(QarnDataType::Faction));
}

QARN_CLASS(FactionBenefit, BaseLanguageData) {
    QARN_STORED(min, max, buyMod, sellMod);
}

}  // namespace QarnFramework
