/*
 * Answers the copying of a music clip entry with a warning and a neutral value; a0 is not read and
 * nothing is duplicated.
 */
#include "framework/settings/registries/world_registries.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MusicClipsSettings::CopyEntry(int a0)
    -> decltype(std::declval<QarnFramework::MusicClipsSettings&>().CopyEntry(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicClipsSettings&>().CopyEntry(std::declval<int>()))>(
        "MusicClipsSettings.CopyEntry");
}
