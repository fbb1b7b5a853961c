/*
 * Each CombatantSpawner method defined here consists of one call to Unbuilt::Result, with the
 * method's own return type as template argument and a "Class.Method" string as function argument.
 * None of them calls another or touches a spawner member, so these bodies impose no call order of
 * their own.
 */
#include "framework/combatants/scene/combatant_spawner.h"

#include "unbuilt/unbuilt.h"

// The trailing decltype takes the return type from the class declaration, so a type changed in the
// header carries through without an edit here. Its operand is unevaluated: naming
// GetRandomSpawnIndex inside it neither runs the method nor recurses.
auto QarnFramework::CombatantSpawner::GetRandomSpawnIndex()
    -> decltype(std::declval<QarnFramework::CombatantSpawner&>().GetRandomSpawnIndex()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSpawner&>().GetRandomSpawnIndex())>(
        "CombatantSpawner.GetRandomSpawnIndex");
}

auto QarnFramework::CombatantSpawner::OnDestroyed()
    -> decltype(std::declval<QarnFramework::CombatantSpawner&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSpawner&>().OnDestroyed())>(
        "CombatantSpawner.OnDestroyed");
}

auto QarnFramework::CombatantSpawner::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::CombatantSpawner&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSpawner&>().OnFirstFrame())>(
        "CombatantSpawner.OnFirstFrame");
}

auto QarnFramework::CombatantSpawner::OnFrame()
    -> decltype(std::declval<QarnFramework::CombatantSpawner&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSpawner&>().OnFrame())>(
        "CombatantSpawner.OnFrame");
}

// The declval argument mirrors the parameter type, because overload resolution on that call is
// what yields the return type. Change the parameter and both decltype expressions must change with
// it.
auto QarnFramework::CombatantSpawner::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantSpawner&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSpawner&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("CombatantSpawner.StartEvent");
}

auto QarnFramework::CombatantSpawner::Type() -> decltype(std::declval<QarnFramework::CombatantSpawner&>().Type()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSpawner&>().Type())>("CombatantSpawner.Type");
}

auto QarnFramework::CombatantSpawner::StoreSpawned()
    -> decltype(std::declval<QarnFramework::CombatantSpawner&>().StoreSpawned()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSpawner&>().StoreSpawned())>(
        "CombatantSpawner.StoreSpawned");
}
