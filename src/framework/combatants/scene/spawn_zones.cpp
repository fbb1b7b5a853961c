/*
 * Ties two kinds of zone to the scene handler: one that keeps spawns out and one that carries
 * level rules. Both sign up in `OnFirstFrame` and sign off in `OnDestroyed`, so the handler does
 * not know a zone before its first frame has run. A no-spawn zone without a collider removes its
 * object, while a level zone without one stays and is told apart by `HasCollider`. The level rules
 * also travel through storage as a data file, made just before storing and unpacked after loading.
 */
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
    QARN_MEANS(settings,
               "How the zone sets and bounds the levels of combatants made inside its collider; a zone without a "
               "collider covers the rest of the scene.");
    QARN_MEANS(serialize_settings, kStoredSettingsMeaning);
    // The colliders are looked up again in `OnFirstFrame`, so they are held here but not listed
    // among the stored fields.
    QARN_HOLDS(collider, collider2D);
}

// The level and the class level have separate switches and separate bounds, so one can be bounded
// while the other is left alone. By default both level settings are on and all four bounds are
// off.
QARN_CLASS(LevelZone::Settings, BaseData) {
    QARN_STORED(useMinLevel, minLevel, useMaxLevel, maxLevel, useLevelSettings, levelSettings, classUseMinLevel,
                classMinLevel, classUseMaxLevel, classMaxLevel, classUseLevelSettings, classLevelSettings);
    QARN_MEANS(useMinLevel,
               "A combatant made in the zone, whose own set-up lets a level zone decide, starts at `minLevel` at "
               "least.");
    QARN_MEANS(minLevel, "With `useMinLevel`, the lowest level a combatant made in the zone starts at.");
    QARN_MEANS(useMaxLevel,
               "A combatant made in the zone, whose own set-up lets a level zone decide, starts at `maxLevel` at "
               "most.");
    QARN_MEANS(maxLevel, "With `useMaxLevel`, the highest level a combatant made in the zone starts at.");
    QARN_MEANS(useLevelSettings,
               "The zone's `levelSettings` choose the level of a combatant made in it; off, the combatant's own rule "
               "does, and the zone only bounds it.");
    QARN_MEANS(levelSettings,
               "With `useLevelSettings`, how the level of a combatant made in the zone is chosen, before "
               "`minLevel` and `maxLevel` bound it.");
    QARN_MEANS(classUseMinLevel,
               "A combatant made in the zone, whose own set-up lets a level zone decide its class level, starts at "
               "`classMinLevel` at least.");
    QARN_MEANS(classMinLevel,
               "With `classUseMinLevel`, the lowest class level a combatant made in the zone starts at.");
    QARN_MEANS(classUseMaxLevel,
               "A combatant made in the zone, whose own set-up lets a level zone decide its class level, starts at "
               "`classMaxLevel` at most.");
    QARN_MEANS(classMaxLevel,
               "With `classUseMaxLevel`, the highest class level a combatant made in the zone starts at.");
    QARN_MEANS(classUseLevelSettings,
               "The zone's `classLevelSettings` choose the class level of a combatant made in it; off, the "
               "combatant's own rule does, and the zone only bounds it.");
    QARN_MEANS(classLevelSettings,
               "With `classUseLevelSettings`, how the class level of a combatant made in the zone is chosen, before "
               "`classMinLevel` and `classMaxLevel` bound it.");
}

// The zone without spawns

void BlockCombatantSpawn::OnFirstFrame() {
    // Out of the way of the spawners' ground rays.
    Object()->SetLayer(2);
    // A collider of either kind is enough. With neither, the zone has no area to keep clear, so
    // the whole object goes, not just this component, and the return keeps it from being
    // registered.
    if (!Object()->GetComponent<Collider>() && !Object()->GetComponent<Collider2D>()) {
        EngineWrapper::Destroy(Object());
        return;
    }
    Qarn::Game()->Scene()->AddNoSpawn(this);
}

// The game or its scene handler may already be gone when the object is destroyed, so both are
// tested before signing off.
void BlockCombatantSpawn::OnDestroyed() {
    if (Qarn::Game() && Qarn::Game()->Scene()) {
        Qarn::Game()->Scene()->RemoveNoSpawn(this);
    }
}

// The level zone

void LevelZone::OnFirstFrame() {
    // Looked up once and kept; a collider added to the object later is not noticed by
    // `HasCollider` or `IsWithin`.
    collider = Object()->GetComponent<Collider>();
    collider2D = Object()->GetComponent<Collider2D>();
    Qarn::Game()->Scene()->AddLevelZone(this);
}

void LevelZone::OnDestroyed() {
    if (Qarn::Game() && Qarn::Game()->Scene()) {
        Qarn::Game()->Scene()->RemoveLevelZone(this);
    }
}

// Also false before `OnFirstFrame`, since both references are still empty then.
bool LevelZone::HasCollider() {
    return !collider.IsNull() || !collider2D.IsNull();
}

bool LevelZone::IsWithin(const Vector3& point) {
    return BaseColliderZone::IsWithin(point, collider, collider2D);
}

// Writes the current settings into the unencrypted data file that `OnLoaded` reads back, so it has
// to run before each store for later changes to be kept.
void LevelZone::OnBeforeStore() {
    serialize_settings = settings->GetData()->GetDataFile("settings", /*encrypt=*/false);
}

void LevelZone::OnLoaded() {
    // Without a data file the settings stay as they are. Dropping the file after use keeps a
    // repeated load from putting old values over newer settings.
    if (serialize_settings) {
        settings->SetData(serialize_settings->ToDataObject());
        serialize_settings = {};
    }
}

}  // namespace QarnFramework
