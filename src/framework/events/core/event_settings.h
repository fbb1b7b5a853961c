#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A custom event of an item, an ability or a piece of equipment, found by its key.
class KeyEventSetting : public BaseData {
    QARN_DECLARE(KeyEventSetting);

public:
    std::string eventKey;
    Ref<AssetSource<QarnGameEvent>> gameEvent = MakeDefault();

    /// Calls back at once when there is nothing to run.
    void StartEvent(Ref<Managed> eventObject, Ref<Managed> startingObject, Ref<SelectedDataHandler> selectedData,
                    Ref<VariableHandler> localVariables, Notify finishedCallback);
};

/// Says which objects may start an interaction.
class EventStartObject : public BaseData {
    QARN_DECLARE(EventStartObject);

public:
    bool checkName = false;
    bool isTag = false;
    std::string name;
    List<std::string> components;

    bool CheckObject(Ref<WorldObject> object);
    bool CheckName(Ref<WorldObject> object);
    bool CheckComponents(Ref<WorldObject> object);
};

enum class SceneIDChangeType : int { Item, Battle };

/// Marks an item of a scene as collected or a battle as finished, or takes that back.
class EventSceneIDChange : public BaseData {
    QARN_DECLARE(EventSceneIDChange);

public:
    SceneIDChangeType type = SceneIDChangeType::Item;
    bool remove = false;
    Ref<EventInteger> sceneID = MakeDefault();

    void Change(const std::string& sceneName, Ref<BaseEvent> event);
};

}  // namespace QarnFramework
