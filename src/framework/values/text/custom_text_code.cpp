#include "framework/values/text/custom_text_code.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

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
    auto game = Qarn::Game();
    text = Text::Replace(std::move(text), code, values.GetOr(game ? game->Language() : 0));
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
