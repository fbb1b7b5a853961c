#include "framework/combatants/scene/spawn_zones.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/stored_file_meaning.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(BlockCombatantSpawn, BaseColliderZone) {}

QARN_CLASS(LevelZone, BaseColliderZone) {
    QARN_STORED(settings, serialize_settings);
    QARN_MEANS(serialize_settings, kStoredSettingsMeaning);
    QARN_HOLDS(collider, collider2D);
}

QARN_CLASS(LevelZone::Settings, BaseData) {
    QARN_STORED(useMinLevel, minLevel, useMaxLevel, maxLevel, useLevelSettings, levelSettings, classUseMinLevel,
                classMinLevel, classUseMaxLevel, classMaxLevel, classUseLevelSettings, classLevelSettings);
}

// The zone without spawns

void BlockCombatantSpawn::OnFirstFrame() {
    // Out of the way of the spawners' ground rays.
    Object()->SetLayer(2);
    if (!Object()->GetComponent<Collider>() && !Object()->GetComponent<Collider2D>()) {
        EngineWrapper::Destroy(Object());
        return;
    }
    Qarn::Game()->Scene()->AddNoSpawn(this);
}

void BlockCombatantSpawn::OnDestroyed() {
    if (Qarn::Game() && Qarn::Game()->Scene()) {
        Qarn::Game()->Scene()->RemoveNoSpawn(this);
    }
}

// The level zone

void LevelZone::OnFirstFrame() {
    collider = Object()->GetComponent<Collider>();
    collider2D = Object()->GetComponent<Collider2D>();
    Qarn::Game()->Scene()->AddLevelZone(this);
}

void LevelZone::OnDestroyed() {
    if (Qarn::Game() && Qarn::Game()->Scene()) {
        Qarn::Game()->Scene()->RemoveLevelZone(this);
    }
}

bool LevelZone::HasCollider() {
    return !collider.IsNull() || !collider2D.IsNull();
}

bool LevelZone::IsWithin(const Vector3& point) {
    return BaseColliderZone::IsWithin(point, collider, collider2D);
}

void LevelZone::OnBeforeStore() {
    serialize_settings = settings->GetData()->GetDataFile("settings", /*encrypt=*/false);
}

void LevelZone::OnLoaded() {
    if (serialize_settings) {
        settings->SetData(serialize_settings->ToDataObject());
        serialize_settings = {};
    }
}

}  // namespace QarnFramework
