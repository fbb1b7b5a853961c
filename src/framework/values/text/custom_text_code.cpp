#include "framework/values/text/custom_text_code.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(CustomTextCode, BaseData) {
    QARN_STORED(textCode);
    QARN_STORED_WITH(value, Per(QarnDataType::Language));
}

QARN_CLASS(SceneObjectTextCode, BaseData) {
    QARN_STORED(textCode, value);
}

namespace {

/// Every occurrence of the code by its text in the game's language; an empty code changes nothing.
void ReplaceCustomCode(std::string& text, const std::string& code, const List<std::string>& values) {
    if (code.empty() || !Text::Contains(text, code)) {
        return;
    }
    text = Text::Replace(std::move(text), code, values.GetOr(CurrentLanguage()));
}

}  // namespace

void CustomTextCode::Replace(std::string& text) {
    ReplaceCustomCode(text, textCode, value);
}

SceneObjectTextCode::SceneObjectTextCode(int languageCount) : value(List<std::string>::Filled(languageCount, {})) {}

void SceneObjectTextCode::Replace(std::string& text) {
    ReplaceCustomCode(text, textCode, value);
}

}  // namespace QarnFramework
