/*
 * Defines `DamageTypesSettings::AddDefaultEntries` by passing its return type and name to
 * `Unbuilt::Result`; the body itself adds no entries.
 */
#include "framework/battle/actions/action_registries.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DamageTypesSettings::AddDefaultEntries()
    -> decltype(std::declval<QarnFramework::DamageTypesSettings&>().AddDefaultEntries()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageTypesSettings&>().AddDefaultEntries())>(
        "DamageTypesSettings.AddDefaultEntries");
}
