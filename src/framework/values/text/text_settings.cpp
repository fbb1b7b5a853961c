#include "framework/values/text/text_settings.h"

#include "framework/values/text/custom_text_code.h"

namespace QarnFramework {

QARN_CLASS(TextCodeSettings, BaseSettings) {
    QARN_STORED(textCode);
}

QARN_CLASS(TextDisplaySettings, BaseSettings) {
    QARN_STORED(numberFormatting, combatantChoice, combatantNameList, useCostDisplay, bonusDisplay, targetInfoDisplay);
}

void TextCodeSettings::ReplaceCustomTextCodes(std::string& text) {
    for (auto code : textCode) {
        if (code) {
            code->Replace(text, Origin());
        }
    }
}

List<std::string> TextCodeSettings::GetTextCodes() {
    return textCode.Map([](const Ref<CustomTextCode>& code) { return code ? code->textCode : std::string(); });
}

}  // namespace QarnFramework
