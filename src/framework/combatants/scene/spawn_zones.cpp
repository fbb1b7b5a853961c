#include "framework/combatants/scene/spawn_zones.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework {

QARN_CLASS(BlockCombatantSpawn, BaseColliderZone) {}

QARN_CLASS(LevelZone, BaseColliderZone) {
    QARN_STORED(settings, serialize_settings);
    QARN_HOLDS(collider, collider2D);
}

QARN_CLASS(LevelZone::Settings, BaseData) {
    QARN_STORED(useMinLevel, minLevel, useMaxLevel, maxLevel, useLevelSettings, levelSettings, classUseMinLevel,
                classMinLevel, classUseMaxLevel, classMaxLevel, classUseLevelSettings, classLevelSettings);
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
