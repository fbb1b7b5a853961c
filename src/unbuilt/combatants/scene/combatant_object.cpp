#include "framework/combatants/scene/combatant_object.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantObject::CheckSpawnedModel()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().CheckSpawnedModel()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().CheckSpawnedModel())>(
        "CombatantObject.CheckSpawnedModel");
}

auto QarnFramework::CombatantObject::SpawnAtLastPosition()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().SpawnAtLastPosition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().SpawnAtLastPosition())>(
        "CombatantObject.SpawnAtLastPosition");
}
