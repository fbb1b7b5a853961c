/*
 * Answers SpawnPoint's first-frame call with the outcome of Unbuilt::Result for that method's
 * return type.
 */
#include "framework/game/scenes/spawn_point.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SpawnPoint::OnFirstFrame() -> decltype(std::declval<QarnFramework::SpawnPoint&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnPoint&>().OnFirstFrame())>(
        "SpawnPoint.OnFirstFrame");
}
