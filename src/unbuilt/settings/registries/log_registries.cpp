/*
 * Answers the type path lookup of the log texts with a warning and a neutral value that does not
 * depend on a0.
 */
#include "framework/settings/registries/log_registries.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LogTextsSettings::TypePath(int a0)
    -> decltype(std::declval<QarnFramework::LogTextsSettings&>().TypePath(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogTextsSettings&>().TypePath(std::declval<int>()))>(
        "LogTextsSettings.TypePath");
}
