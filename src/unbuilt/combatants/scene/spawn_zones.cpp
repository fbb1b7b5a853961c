/*
 * Two zone classes whose methods each return Unbuilt::Result for their declared type, tagged with
 * class and method name. The first-frame and destroyed hooks are independent: nothing is
 * registered in one that the other would have to undo.
 */
#include "framework/combatants/scene/spawn_zones.h"

#include "unbuilt/unbuilt.h"

// Shares its name with LevelZone::OnDestroyed, but the label carries the class prefix, so the two
// remain distinct.
auto QarnFramework::BlockCombatantSpawn::OnDestroyed()
    -> decltype(std::declval<QarnFramework::BlockCombatantSpawn&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BlockCombatantSpawn&>().OnDestroyed())>(
        "BlockCombatantSpawn.OnDestroyed");
}

auto QarnFramework::BlockCombatantSpawn::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::BlockCombatantSpawn&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BlockCombatantSpawn&>().OnFirstFrame())>(
        "BlockCombatantSpawn.OnFirstFrame");
}

// IsWithin doesn't call this first, so a zone with no collider isn't singled out there.
auto QarnFramework::LevelZone::HasCollider() -> decltype(std::declval<QarnFramework::LevelZone&>().HasCollider()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LevelZone&>().HasCollider())>("LevelZone.HasCollider");
}

// The operand is declval of Vector3 const&, matching the parameter, so the position is neither
// copied nor changed by this method. No bounds are compared here, so points on an edge have no
// special rule.
auto QarnFramework::LevelZone::IsWithin(Engine::Vector3 const& a0)
    -> decltype(std::declval<QarnFramework::LevelZone&>().IsWithin(std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LevelZone&>().IsWithin(
        std::declval<Engine::Vector3 const&>()))>("LevelZone.IsWithin");
}

auto QarnFramework::LevelZone::OnDestroyed() -> decltype(std::declval<QarnFramework::LevelZone&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LevelZone&>().OnDestroyed())>("LevelZone.OnDestroyed");
}

auto QarnFramework::LevelZone::OnFirstFrame() -> decltype(std::declval<QarnFramework::LevelZone&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LevelZone&>().OnFirstFrame())>(
        "LevelZone.OnFirstFrame");
}
