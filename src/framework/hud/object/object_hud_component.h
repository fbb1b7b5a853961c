/*
 * Declares the scene component that owns a list of HUD selections and the flags that time their
 * registration.
 */
#pragma once

#include "engine/assets/storage_hooks.h"
#include "engine/scene/component.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/hud/fwd.h"
#include "framework/hud/object/object_hud.h"

namespace QarnFramework {

/// Shows object HUDs at the scene object that it is on.
class ObjectHUDComponent : public Component, public virtual IStorageHooks {
    QARN_DECLARE(ObjectHUDComponent);

public:
    class Settings : public BaseData {
        QARN_DECLARE(Settings);

    public:
        // Starts with one default selection instead of an empty list.
        List<Ref<ObjectHUDSelection>> hud = {Make<ObjectHUDSelection>()};
    };

    Ref<Settings> settings = MakeDefault();
    // Written by OnBeforeStore; OnLoaded empties it once `settings` is rebuilt from it.
    Ref<QarnDataFile> serialize_settings;

    void OnBeforeStore() override;
    void OnLoaded() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void Register();
    virtual void Unregister();

private:
    // Set at the first frame and not cleared by disabling, so later enabling registers at once.
    bool initialized = false;
    bool registered = false;
};

}  // namespace QarnFramework
