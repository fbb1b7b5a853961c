/*
 * Forwards the RaycastHelper.Raycast label to Unbuilt::Result and returns its result.
 */
#include "framework/core/helpers/raycast_helper.h"

#include "unbuilt/unbuilt.h"

// a2 needs declval with the &, since a plain declval gives an rvalue that cannot bind to a
// non-const reference. This body does not write a2, so it leaves the caller's contents as they
// were.
auto QarnFramework::RaycastHelper::Raycast(Engine::Vector3 a0, Engine::Vector3 a1, QarnFramework::RaycastOutput& a2,
                                           float a3, Engine::LayerMask a4)
    -> decltype(std::declval<QarnFramework::RaycastHelper&>().Raycast(
        std::declval<Engine::Vector3>(), std::declval<Engine::Vector3>(), std::declval<QarnFramework::RaycastOutput&>(),
        std::declval<float>(), std::declval<Engine::LayerMask>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RaycastHelper&>().Raycast(
        std::declval<Engine::Vector3>(), std::declval<Engine::Vector3>(), std::declval<QarnFramework::RaycastOutput&>(),
        std::declval<float>(), std::declval<Engine::LayerMask>()))>("RaycastHelper.Raycast");
}
