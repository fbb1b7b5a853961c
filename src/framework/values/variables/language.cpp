#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(OverrideLanguageContent, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(shortName, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(icon, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
