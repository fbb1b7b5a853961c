#pragma once

#include "engine/assets/storage_hooks.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/scene/base_collider_zone.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Keeps the area spawns of spawners out.
class BlockCombatantSpawn : public BaseColliderZone {
    QARN_DECLARE(BlockCombatantSpawn);

public:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

/// Sets and bounds the levels of combatants created inside it. Without a collider it covers the rest of the scene.
class LevelZone : public BaseColliderZone, public virtual IStorageHooks {
    QARN_DECLARE(LevelZone);

public:
    class Settings : public BaseData {
        QARN_DECLARE(Settings);

    public:
        bool useMinLevel = false;
        int minLevel = 1;
        bool useMaxLevel = false;
        int maxLevel = 100;
        bool useLevelSettings = true;
        Ref<LevelInitSettings> levelSettings = MakeDefault();
        bool classUseMinLevel = false;
        int classMinLevel = 1;
        bool classUseMaxLevel = false;
        int classMaxLevel = 100;
        bool classUseLevelSettings = true;
        Ref<LevelInitSettings> classLevelSettings = MakeDefault();
    };

    Ref<Settings> settings = MakeDefault();
    Ref<QarnDataFile> serialize_settings;

    void OnBeforeStore() override;
    void OnLoaded() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    bool IsWithin(const Vector3& point) override;
    virtual bool HasCollider();

private:
    Ref<Collider> collider;
    Ref<Collider2D> collider2D;
};

}  // namespace QarnFramework
