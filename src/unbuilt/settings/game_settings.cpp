/*
 * Gives the random check a warning and a neutral result; a0 is not read, so 0 and 100 get the same
 * answer.
 */
#include "framework/settings/game_settings.h"

#include "unbuilt/unbuilt.h"

// `declval` names a const object because the member is const.
auto QarnFramework::GameSettings::CheckRandom(float a0) const
    -> decltype(std::declval<const QarnFramework::GameSettings&>().CheckRandom(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GameSettings&>().CheckRandom(
        std::declval<float>()))>("GameSettings.CheckRandom");
}
