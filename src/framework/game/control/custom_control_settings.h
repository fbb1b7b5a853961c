#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/control/control_enums.h"

namespace QarnFramework {

/// A game's own control component, which the control blocks switch on and off like the built-in ones.
class ControlBehaviour : public BaseData {
    QARN_DECLARE(ControlBehaviour);

public:
    CustomControlType blockType = CustomControlType::Player;
    CustomControlType objectType = CustomControlType::Player;
    std::string name;
    bool fromRoot = false;
    bool onChild = false;
    bool onParent = false;
    bool add = false;
    std::string childName;
    bool setFields = false;
    bool changeOnlyAdd = false;
    Ref<ChangeFields> fields;

    void Add(Ref<WorldObject> object);
    void Remove(Ref<WorldObject> object);

private:
    Ref<WorldObject> Origin(Ref<WorldObject> object);
    Ref<Component> FindOn(Ref<WorldObject> object, const ClassInfo& type);
};

/// The game's own control components for the player and the camera.
class CustomControlSettings : public BaseData {
    QARN_DECLARE(CustomControlSettings);

public:
    List<Ref<ControlBehaviour>> behaviours;

    void AddControlsToPlayer(Ref<WorldObject> object);
    void RemoveControlsFromPlayer(Ref<WorldObject> object);
    void AddControlsToCamera(Ref<WorldObject> object);
    void RemoveControlsFromCamera(Ref<WorldObject> object);

private:
    void AddControls(Ref<WorldObject> object, CustomControlType kind);
    void RemoveControls(Ref<WorldObject> object, CustomControlType kind);
};

}  // namespace QarnFramework
