/*
 * Answers StartFilter's collider check through Unbuilt::Result, labelled with the text
 * StartFilter.AcceptsCollider; neither the object a0 nor the flag a1 takes part in the answer.
 */
#include "framework/game/interactions/start_filter.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StartFilter::AcceptsCollider(Foundation::Ref<Engine::WorldObject> a0, bool a1)
    -> decltype(std::declval<QarnFramework::StartFilter&>().AcceptsCollider(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StartFilter&>().AcceptsCollider(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>()))>("StartFilter.AcceptsCollider");
}
