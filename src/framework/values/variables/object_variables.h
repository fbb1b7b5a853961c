#pragma once

#include "engine/scene/component.h"
#include "framework/core/records/base_data.h"
#include "framework/game/scenes/scene_id.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Gives a scene object variables and selected data, either its own or those shared under an object ID.
class ObjectVariablesComponent : public SceneID {
    QARN_DECLARE(ObjectVariablesComponent);

public:
    bool localVariables = false;
    std::string objectID;
    bool alwaysInitialize = false;
    Ref<VariableSetter> initialVariables = MakeDefault();

    void OnFirstFrame() override;

    bool HandlerExists();
    Ref<VariableHandler> GetHandler();
    void SetHandler(Ref<VariableHandler> value) { handler = value; }
    virtual Ref<SelectedDataHandler> SelectedData();
    virtual void SetSelectedData(Ref<SelectedDataHandler> value) { selectedData = value; }

    static Ref<VariableHandler> Get(Ref<WorldObject> object);
    static Ref<VariableHandler> GetInChildren(Ref<WorldObject> object);
    static Ref<SelectedDataHandler> GetSelectedData(Ref<WorldObject> object);
    static Ref<SelectedDataHandler> GetSelectedDataInChildren(Ref<WorldObject> object);

private:
    /// Without an object ID the store is local too.
    bool IsLocal() const { return localVariables || objectID.empty(); }

    Ref<VariableHandler> handler;
    Ref<SelectedDataHandler> selectedData;
};

/// The same choice of store as the component makes, kept in a combatant's definition.
class ObjectVariableSetting : public BaseData {
    QARN_DECLARE(ObjectVariableSetting);

public:
    bool isLocal = false;
    std::string objectVariablesID;
    bool alwaysInitialize = false;
    Ref<VariableSetter> initialVariables = MakeDefault();

    Ref<ObjectVariablesComponent> AddComponent(Ref<WorldObject> object);
    /// A local store is made anew by every call; the caller keeps it.
    Ref<VariableHandler> GetHandler();
    Ref<SelectedDataHandler> GetSelectedData();

private:
    bool IsLocal() const { return isLocal || objectVariablesID.empty(); }
};

}  // namespace QarnFramework
