#include "framework/gui/messages/console_type.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(ConsoleType, BaseLanguageData) {
    QARN_STORED_WITH(beforeLineText, Per(QarnDataType::Language));
    QARN_STORED_WITH(afterLineText, Per(QarnDataType::Language));
}

std::string ConsoleType::GetIconTextCode() {
    return "#consoletype.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
