/*
 * Covers spawn origins and the saved form of spawner data. Each method returns Unbuilt::Result for
 * its declared return type and a label with its class and name. The check, tick and despawn
 * methods don't feed into one another, and SaveGame and LoadGame exchange no data in these bodies.
 */
#include "framework/combatants/scene/spawn_origin.h"

#include "unbuilt/unbuilt.h"

// The bool operand makes the decltype call match the declaration; both flag values lead to the
// same call. Despawn isn't invoked from here, whatever the flag.
auto QarnFramework::SpawnOrigin::CheckDespawn(bool a0)
    -> decltype(std::declval<QarnFramework::SpawnOrigin&>().CheckDespawn(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnOrigin&>().CheckDespawn(std::declval<bool>()))>(
        "SpawnOrigin.CheckDespawn");
}

auto QarnFramework::SpawnOrigin::CheckRespawn(bool a0)
    -> decltype(std::declval<QarnFramework::SpawnOrigin&>().CheckRespawn(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnOrigin&>().CheckRespawn(std::declval<bool>()))>(
        "SpawnOrigin.CheckRespawn");
}

// Has no effect on the origin's members, so repeated calls behave alike.
auto QarnFramework::SpawnOrigin::Despawn() -> decltype(std::declval<QarnFramework::SpawnOrigin&>().Despawn()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnOrigin&>().Despawn())>("SpawnOrigin.Despawn");
}

// a0 isn't accumulated into a timer, so two calls with 0.5 leave the same state as one call with
// 1.0.
auto QarnFramework::SpawnOrigin::DespawnTick(float a0)
    -> decltype(std::declval<QarnFramework::SpawnOrigin&>().DespawnTick(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnOrigin&>().DespawnTick(std::declval<float>()))>(
        "SpawnOrigin.DespawnTick");
}

// Doesn't consult IsBlockMoveAI or OwnMoveAI, so their answers have no influence on this result.
auto QarnFramework::SpawnOrigin::GetMoveAI() -> decltype(std::declval<QarnFramework::SpawnOrigin&>().GetMoveAI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnOrigin&>().GetMoveAI())>("SpawnOrigin.GetMoveAI");
}

auto QarnFramework::SpawnOrigin::IsBlockMoveAI()
    -> decltype(std::declval<QarnFramework::SpawnOrigin&>().IsBlockMoveAI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnOrigin&>().IsBlockMoveAI())>(
        "SpawnOrigin.IsBlockMoveAI");
}

auto QarnFramework::SpawnOrigin::OwnMoveAI() -> decltype(std::declval<QarnFramework::SpawnOrigin&>().OwnMoveAI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnOrigin&>().OwnMoveAI())>("SpawnOrigin.OwnMoveAI");
}

// Takes a DataObject, but copies nothing out of it into the spawner data, so existing members keep
// their values.
auto QarnFramework::SpawnerData::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SpawnerData&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnerData&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("SpawnerData.LoadGame");
}

// The return type comes from the header, so the type that LoadGame accepts and the one returned
// here are tied together only by the declarations.
auto QarnFramework::SpawnerData::SaveGame() -> decltype(std::declval<QarnFramework::SpawnerData&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SpawnerData&>().SaveGame())>("SpawnerData.SaveGame");
}
