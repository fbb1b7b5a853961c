#include "framework/combatants/scene/spawn_zones.h"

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

}  // namespace QarnFramework
