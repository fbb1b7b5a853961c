/*
 * Registers the texts put around a console type's lines, stored by language, and builds the code
 * that stands for its icon in texts.
 */
#include "framework/gui/messages/console_type.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(ConsoleType, BaseLanguageData) {
    QARN_STORED_WITH(beforeLineText, Per(QarnDataType::Language));
    QARN_STORED_WITH(afterLineText, Per(QarnDataType::Language));
    QARN_MEANS(beforeLineText,
               "Put before every line of this console type, in each language, outside the console settings' own.");
    QARN_MEANS(afterLineText,
               "Put after every line of this console type, in each language, outside the console settings' own.");
}

std::string ConsoleType::GetIconTextCode() {
    // The number is `RealID()`, so a type whose real ID is 5 gives `#consoletype.icon5#`.
    return "#consoletype.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
