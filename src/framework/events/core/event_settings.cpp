/*
 * Three independent settings records that events and interactions use. One resolves its asset and
 * hands it to the game event ticker with a finish callback, one tests a world object against a
 * name or tag and a list of components, and one writes a collected item or finished battle to the
 * scene handler. None of them keeps state between calls: the answers come from the stored fields
 * and the arguments alone.
 */
#include "framework/events/core/event_settings.h"

#include "engine/scene/world_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/values/event_values.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(KeyEventSetting, BaseData) {
    QARN_STORED(eventKey, gameEvent);
    QARN_MEANS(eventKey, "The key by which menus and HUDs ask for this event; the first entry with the key is used.");
    QARN_MEANS(gameEvent, "The game event started for the key, on the ability or item it belongs to.");
}

QARN_CLASS(EventStartObject, BaseData) {
    QARN_STORED(checkName, isTag, name, components);
    QARN_MEANS(checkName, "Only an object with the name (or tag) `name` passes; off, any name does.");
    QARN_MEANS(isTag, "With `checkName`, `name` is a tag the object must have, not its name.");
    QARN_MEANS(name, "With `checkName`, the object's name, or with `isTag` a tag it must have.");
    QARN_MEANS(components, "The class names of components the object must all have to pass.");
}

QARN_CLASS(EventSceneIDChange, BaseData) {
    QARN_STORED(type, remove, sceneID);
    QARN_MEANS(type, "What the scene ID stands for: a collected item or a finished battle.");
    QARN_MEANS(remove, "Forgets the item as collected or the battle as finished; off, marks it so.");
    QARN_MEANS(sceneID, "The scene ID of the item or battle, as its scene object gives it.");
}

// The callback has one owner: it goes to the ticker along with the event, or is called here when
// nothing could be started. A caller waiting on it therefore goes on in both cases.
void KeyEventSetting::StartEvent(Ref<Managed> eventObject, Ref<Managed> startingObject,
                                 Ref<SelectedDataHandler> selectedData, Ref<VariableHandler> localVariables,
                                 Notify finishedCallback) {
    auto ticker = Qarn::GameEventTicker();
    // The asset is looked up only when there is a ticker to run it, so the one null test below
    // covers a missing ticker as well as a missing asset.
    auto asset = ticker ? gameEvent->Get() : nullptr;
    if (asset) {
        ticker->StartEvent(asset, eventObject, startingObject, selectedData, localVariables, /*inPause=*/false,
                           finishedCallback);
    } else if (finishedCallback) {
        finishedCallback();
    }
}

bool EventStartObject::CheckObject(Ref<WorldObject> object) {
    // The name goes first, and a failed name skips the component lookups.
    return CheckName(object) && CheckComponents(object);
}

bool EventStartObject::CheckName(Ref<WorldObject> object) {
    if (!checkName) {
        return true;
    }
    // With `name` = "Player" and `isTag` off, only an object called exactly "Player" passes; with
    // `isTag` on, its own name no longer matters, just the tag.
    return isTag ? object->HasTag(name) : object->Name() == name;
}

bool EventStartObject::CheckComponents(Ref<WorldObject> object) {
    return components.All([&](const std::string& component) { return ComponentHelper::Get(object, component); });
}

void EventSceneIDChange::Change(const std::string& sceneName, Ref<BaseEvent> event) {
    // The ID is a value read through the event, so it is worked out when the step runs and not
    // when the record is loaded.
    const int id = sceneID->GetValue(event);
    auto scenes = Qarn::Game()->Scene();
    if (type == SceneIDChangeType::Item) {
        // The flag is inverted because the scene handler takes the new state: `remove` off passes
        // true and marks the item, `remove` on passes false and forgets it.
        scenes->ItemCollected(sceneName, id, !remove);
    } else if (type == SceneIDChangeType::Battle) {
        scenes->BattleFinished(sceneName, id, !remove);
    }
}

}  // namespace QarnFramework
