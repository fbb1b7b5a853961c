#include "framework/settings/registries/languages_settings.h"

namespace QarnFramework {

QARN_CLASS(LanguagesSettings, LanguageRegistry<Language>) {}

LanguagesSettings::LanguagesSettings()
    : LanguageRegistry({.file = "languagesSettings", .label = "Language", .defaults = {"English"}}) {}

}  // namespace QarnFramework
