/*
 * Declares a scene component that watches non-player combatants and, at the end of a frame, hides
 * or destroys those too far away or out of time. Its settings live in a data object that the
 * storage hooks turn into a data file and back.
 */
#pragma once

#include "engine/assets/storage_hooks.h"
#include "engine/scene/component.h"
#include "framework/core/records/base_data.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

/// Hides or destroys the models of non-player combatants that are far from the player or have been around too long.
class CombatantDespawner : public Component, public virtual IStorageHooks {
    QARN_DECLARE(CombatantDespawner);

public:
    // With the defaults both `checkDistance` and `afterTime` are off, and the despawner then
    // switches itself off on its first frame.
    class Settings : public BaseData {
        QARN_DECLARE(Settings);

    public:
        bool despawnAllies = true;
        bool despawnEnemies = true;
        bool checkDistance = false;
        Ref<Range> range = Make<Range>(10.0f);
        bool respawn = false;
        bool useDestroyRange = false;
        Ref<Range> destroyRange = Make<Range>(50.0f);
        bool afterTime = false;
        bool resetTime = false;
        Ref<FloatValue> time = Make<FloatValue>(10.0f);
    };

    Ref<Settings> settings = MakeDefault();
    Ref<QarnDataFile> serialize_settings;

    void OnBeforeStore() override;
    void OnLoaded() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnFrameEnd() override;
    virtual void Register();
    virtual void Unregister();
    virtual void AddCombatant(Ref<Combatant> combatant);
    virtual void RemoveCombatant(Ref<Combatant> combatant);

private:
    struct DespawnInfo {
        // Seconds left, counted down.
        float time = 0.0f;
        // Set while out of range, so that `resetTime` acts only on a return.
        bool outOfRange = false;
    };

    void CheckByDistance(Ref<Combatant> leader, float delta);
    void StopWatching(Ref<Combatant> combatant);
    /// Hides the model with `respawn`, else destroys it.
    void Despawn(Ref<Combatant> combatant);

    bool registered = false;
    List<Ref<Combatant>> combatants;
    List<Ref<Combatant>> despawnedCombatants;
    // Has entries only with `afterTime`.
    OrderedMap<Ref<Combatant>, DespawnInfo> time;
};

}  // namespace QarnFramework
