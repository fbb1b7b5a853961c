#include "framework/values/text/custom_text_code.h"

#include "engine/storage/input_limits.h"
#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

namespace {

/// The keys of a text code, from the project's settings or from a placed scene object.
template <class Code>
void TextCodeMeanings(ClassBuilder& builder) {
    using Self = Code;
    QARN_MEANS(textCode,
               "The code that texts write, replaced by `value` wherever it stands; empty, nothing is replaced.");
    QARN_MEANS(value,
               "The text put in place of `textCode`, one entry a language; a replacement that would make a text "
               "longer than the engine's text limit is left out and warned of once.");
}

}  // namespace

QARN_CLASS(CustomTextCode, BaseData) {
    QARN_STORED(textCode);
    QARN_STORED_WITH(value, Per(QarnDataType::Language));
    TextCodeMeanings<Self>(builder);
}

QARN_CLASS(SceneObjectTextCode, BaseData) {
    QARN_STORED(textCode, value);
    TextCodeMeanings<Self>(builder);
}

namespace {

/// The length of the text once every occurrence of `code` is replaced by `value`, as `Text::Replace` finds them.
std::size_t ReplacedLength(std::string_view text, std::string_view code, std::string_view value) {
    std::size_t length = text.size();
    for (std::size_t at = text.find(code); at != std::string_view::npos; at = text.find(code, at + code.size())) {
        length += value.size() - code.size();  // Wraps back when the value is the shorter.
    }
    return length;
}

/// Every occurrence of the code by its text in the game's language; an empty code changes nothing. Codes that name
/// each other would grow a text without end, so a replacement that makes it longer than the limit is left out, and
/// warned of the first time.
void ReplaceCustomCode(std::string& text, const std::string& code, const List<std::string>& values,
                       std::string_view place, bool& warned) {
    if (code.empty() || !Text::Contains(text, code)) {
        return;
    }
    const std::string& replacement = values.GetOr(CurrentLanguage());
    const std::size_t limit = Engine::Limits().textCodeBytes;
    if (const std::size_t length = ReplacedLength(text, code, replacement); length > limit && length > text.size()) {
        if (!warned) {
            warned = true;
            const std::string start = place.empty() ? "The" : std::string(place) + ": the";
            LogWarning(start + " text code \"" + code + "\" would make a text longer than " +
                       ToString(static_cast<std::int64_t>(limit)) + " bytes, so it is not replaced there");
        }
        return;
    }
    text = Text::Replace(std::move(text), code, replacement);
}

}  // namespace

void CustomTextCode::Replace(std::string& text, std::string_view place) {
    ReplaceCustomCode(text, textCode, value, place, warnedTooLong);
}

SceneObjectTextCode::SceneObjectTextCode(int languageCount) : value(List<std::string>::Filled(languageCount, {})) {}

void SceneObjectTextCode::Replace(std::string& text, std::string_view place) {
    ReplaceCustomCode(text, textCode, value, place, warnedTooLong);
}

}  // namespace QarnFramework
