#pragma once

#include "engine/assets/storage_hooks.h"
#include "engine/scene/component.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The stored settings of a requirement manager.
class RequirementManagerSettings : public BaseData {
    QARN_DECLARE(RequirementManagerSettings);

public:
    Ref<ObjectRequirement> requirements = MakeDefault();
};

/// Switches things on and off as a requirement comes to hold or fail.
class RequirementManager : public Component, public virtual IStorageHooks {
    QARN_DECLARE(RequirementManager);

public:
    Ref<RequirementManagerSettings> settings = MakeDefault();
    Ref<QarnDataFile> serialize_settings;

    void ConditionsChanged() { changed = true; }
    void Register();
    void Unregister();

    void OnBeforeStore() override;
    void OnLoaded() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

protected:
    virtual void Apply(bool holds) = 0;

private:
    bool initialized = false;
    bool registered = false;
    bool changed = true;
    bool lastConditionCheck = false;
    bool firstChange = true;
};

/// Enables components while its requirement holds.
class ComponentManager : public RequirementManager {
    QARN_DECLARE(ComponentManager);

public:
    List<Ref<Component>> components;

protected:
    void Apply(bool holds) override;
};

/// Activates objects while its requirement holds.
class WorldObjectManager : public RequirementManager {
    QARN_DECLARE(WorldObjectManager);

public:
    List<Ref<WorldObject>> worldObjects;

protected:
    void Apply(bool holds) override;
};

}  // namespace QarnFramework
