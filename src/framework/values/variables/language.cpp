#include "framework/values/variables/language.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(OverrideLanguageContent, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(shortName, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(icon, Per(QarnDataType::Language));
    QARN_STORED(ownName, ownShortName, ownDescription, ownIcon);
}

QARN_CLASS(LanguageContent, BaseData) {
    QARN_STORED(name, shortName, description, icon);
}

QARN_CLASS(Language, BaseIndexData) {
    QARN_STORED(name, shortName, description, icon, initialLanguage);
}

}  // namespace QarnFramework
