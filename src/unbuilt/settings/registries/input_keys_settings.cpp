/*
 * Answers the request for default input keys with a warning and adds no entries, so the registry
 * keeps the contents it had.
 */
#include "framework/settings/registries/input_keys_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InputKeysSettings::AddDefaultEntries()
    -> decltype(std::declval<QarnFramework::InputKeysSettings&>().AddDefaultEntries()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InputKeysSettings&>().AddDefaultEntries())>(
        "InputKeysSettings.AddDefaultEntries");
}
