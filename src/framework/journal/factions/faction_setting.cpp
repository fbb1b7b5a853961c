#include "framework/journal/factions/faction_setting.h"

namespace QarnFramework {

QARN_CLASS(FactionText, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
}

QARN_CLASS(FactionSetting, BaseLanguageData) {
    QARN_STORED_WITH(benefits, Per(QarnDataType::FactionBenefit));
}

QARN_CLASS(FactionSympathy, BaseData) {
    QARN_STORED_WITH(sympathy, Per(QarnDataType::Faction));
}

}  // namespace QarnFramework
