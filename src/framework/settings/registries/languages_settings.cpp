/*
 * Loads the project's languages, cuts them to the engine's limit, and answers which language to
 * start with and how to show the languages as choices. The limit is applied directly after
 * loading, so the lookups and the choice list work on the shortened list. The text and icon
 * getters check the index first and answer with a substitute or nothing when it names no language.
 */
#include "framework/settings/registries/languages_settings.h"

#include "engine/storage/input_limits.h"
#include "engine/storage/preferences.h"
#include "framework/core/data/data_file.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(LanguagesSettings, LanguageRegistry<Language>) {}

LanguagesSettings::LanguagesSettings()
    : LanguageRegistry({.file = "languagesSettings", .label = "Language", .defaults = {"English"}}) {}

// The base has to fill the list first, since the limit is checked against what was loaded.
void LanguagesSettings::LoadProject(Ref<QarnProjectAsset> project) {
    LanguageRegistry::LoadProject(project);
    LeaveOutPastLimit(project);
}

void LanguagesSettings::LeaveOutPastLimit(Ref<QarnProjectAsset> project) {
    // At least one language is kept, even with a configured limit of 0.
    const int limit = std::max(Engine::Limits().languages, 1);
    if (data.Count() <= limit) {
        return;
    }
    // The error names the registry's origin unless the project has the data file with its text at
    // hand; then it points to the first entry left out.
    std::string place = Origin();
    if (const auto file = project ? project->GetData(FILENAME()) : nullptr) {
        if (DataFileKeyPlaces places(*file); places.HasText()) {
            place = places.Of({{"data", limit}}, "");
        }
    }
    // With a limit of 3 and 5 languages loaded, this reports language 3 and the 1 after it, and
    // the removal below takes the 2 entries from index 3.
    LogError(place + ": language " + ToString(limit) + " and the " + ToString(data.Count() - limit - 1) +
             " after it are left out, since each text keeps one string for each language (languages is " +
             ToString(limit) + ")");
    data.RemoveRange(limit, data.Count() - limit);
}

int LanguagesSettings::GetInitialLanguage() {
    constexpr const char* kStoredKey = "languageID";
    // A stored choice counts only while the save menu is set to keep the language option;
    // otherwise an old key is ignored.
    auto saveMenu = Qarn::SaveGameMenu();
    if (saveMenu && saveMenu->storeOptionLanguage && Preferences::HasKey(kStoredKey)) {
        // A stored index that no longer names a language would show every text out of range.
        const int stored = Preferences::GetInt(kStoredKey);
        if (HasEntry(stored)) {
            return stored;
        }
    }
    return MarkedInitialLanguage();
}

int LanguagesSettings::MarkedInitialLanguage() {
    const int marked = data.FindIndex([](const Ref<Language>& language) { return language->initialLanguage; });
    // FindIndex gives a negative number when no language is marked.
    return marked >= 0 ? marked : 0;
}

List<Ref<ChoiceContent>> LanguagesSettings::GetLanguageChoice(Ref<ContentLayout> layout) {
    List<Ref<ChoiceContent>> choices;
    choices.Reserve(Count() + 1);
    for (int index = 0; index < Count(); ++index) {
        choices.Add(layout->GetChoiceContentForSimple(GetContentInformation(index)));
    }
    // The cancel button comes last, so a choice's index is the language's index: with 3 languages,
    // 0 to 2 are languages and 3 cancels.
    choices.Add(layout->GetChoiceContentForButton(Qarn::MenuSettings()->defaultButtons->cancelButton));
    return choices;
}

std::string LanguagesSettings::GetShortName(int index) {
    if (!HasEntry(index)) {
        return "Language " + ToString(index) + " not found";
    }
    auto language = data[index];
    return language->shortName.empty() ? language->name : language->shortName;
}

std::string LanguagesSettings::GetDescription(int index) {
    return HasEntry(index) ? data[index]->description : NotFound(index);
}

Ref<Texture> LanguagesSettings::GetIcon(int index) {
    return HasEntry(index) ? data[index]->GetIcon() : nullptr;
}

}  // namespace QarnFramework
