/*
 * Holds one block of texts and icon per language and answers each getter from the block of the
 * current language. The name, description, icon and content getters all go through CurrentContent,
 * which picks the index and may give null, so each of them has its own substitute for that case.
 */
#include "framework/settings/base_language_data.h"

#include "engine/gui/display_content.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

int CurrentLanguage() {
    auto game = Qarn::Game();
    return game ? game->Language() : 0;
}

QARN_CLASS(BaseLanguageData, BaseIndexData) {
    QARN_STORED_WITH(languageInfo, Per(QarnDataType::Language));
    QARN_MEANS(languageInfo,
               "The entry's name, short name, description and icon, one for each language of the "
               "languages' settings, by their order.");
}

void BaseLanguageData::SetLanguageName(const std::string& name) {
    auto languages = Qarn::Languages();
    // Before the languages' settings exist one entry is made, at index 0, which is also where
    // CurrentContent falls back to.
    const int count = languages ? languages->Count() : 1;
    languageInfo.Clear();
    languageInfo.Reserve(count);
    for (int language = 0; language < count; ++language) {
        // Each language gets an object of its own, so that changing one leaves the others alone.
        languageInfo.Add(Make<LanguageContent>(name));
    }
}

Ref<LanguageContent> BaseLanguageData::CurrentContent() const {
    const int language = CurrentLanguage();
    // The fallback goes by index alone: with two entries and language 3, entry 0 is used.
    return languageInfo.GetOr(languageInfo.HasIndex(language) ? language : 0);
}

Ref<Texture> BaseLanguageData::GetIconOrFallback() const {
    const int language = CurrentLanguage();
    auto content = languageInfo.GetOr(language);
    auto icon = content ? content->GetIcon() : nullptr;
    // Unlike GetIcon, this also falls back when the current language has an entry without an icon.
    // For language 0 there is nothing further to try.
    if (!icon && language != 0) {
        auto first = languageInfo.GetOr(0);
        return first ? first->GetIcon() : nullptr;
    }
    return icon;
}

std::string BaseLanguageData::GetName() {
    auto content = CurrentContent();
    return content ? content->GetName() : std::string();
}

std::string BaseLanguageData::GetShortName() {
    auto content = CurrentContent();
    return content ? content->GetShortName() : std::string();
}

std::string BaseLanguageData::GetDescription() {
    auto content = CurrentContent();
    return content ? content->GetDescription() : std::string();
}

Ref<Texture> BaseLanguageData::GetIcon() {
    auto content = CurrentContent();
    return content ? content->GetIcon() : nullptr;
}

Ref<DisplayContent> BaseLanguageData::GetContent() {
    auto content = CurrentContent();
    return content ? content->GetContent() : Make<DisplayContent>();
}

}  // namespace QarnFramework
