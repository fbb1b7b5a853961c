#include "framework/settings/registries/languages_settings.h"

namespace QarnFramework {

LanguagesSettings::LanguagesSettings()
    : LanguageRegistry({.file = "languagesSettings", .label = "Language", .defaults = {"English"}}) {}

}  // namespace QarnFramework
