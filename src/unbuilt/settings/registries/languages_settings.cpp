/*
 * Answers the icon and short name lookups of the languages with a warning and a neutral value,
 * whatever index is given.
 */
#include "framework/settings/registries/languages_settings.h"

#include "unbuilt/unbuilt.h"

// The warning carries this class's name, which tells the call apart from
// `BaseLanguageSettings::GetIcon` in the output.
auto QarnFramework::LanguagesSettings::GetIcon(int a0)
    -> decltype(std::declval<QarnFramework::LanguagesSettings&>().GetIcon(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LanguagesSettings&>().GetIcon(std::declval<int>()))>(
        "LanguagesSettings.GetIcon");
}

auto QarnFramework::LanguagesSettings::GetShortName(int a0)
    -> decltype(std::declval<QarnFramework::LanguagesSettings&>().GetShortName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LanguagesSettings&>().GetShortName(
        std::declval<int>()))>("LanguagesSettings.GetShortName");
}
