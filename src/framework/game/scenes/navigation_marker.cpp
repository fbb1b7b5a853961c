/*
 * Works out the points that a navigation HUD shows for one marker and hands them out by index.
 * `Check` searches and keeps the result until a recalculation is asked for; `Count`, `Found` and
 * `Item` read that result. It lies in `foundObjects` when that is set, else in `foundPositions`,
 * which the scene connection search fills by calling back `AddPosition`. The HUD elements are kept
 * in a list of their own, which is trimmed to the count by a separate call.
 */
#include "framework/game/scenes/navigation_marker.h"

#include "engine/scene/transform.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/find_object_setting.h"
#include "framework/game/scenes/scene_connection_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/hud/navigation/nav_hud_element_component.h"

namespace QarnFramework {

QARN_CLASS(NavigationMarker, BaseData) {
    QARN_STORED(markerType, sceneName, isFindObject, findObject, position);
    QARN_HOLDS(pendingLoad, foundObjects, hudList);
    QARN_MEANS(markerType, "The marker's type; a navigation HUD element shows only markers of its own type.");
    QARN_MEANS(
        sceneName,
        "The scene the marker points into; from another scene it points along the scene connections towards it.");
    QARN_MEANS(isFindObject,
               "In its own scene, the marker points at the objects `findObject` finds near the group's leader, in "
               "place of `position`.");
    QARN_MEANS(
        findObject,
        "With `isFindObject`, the search for the objects: by name, tag or component, and how far away they may be.");
    QARN_MEANS(position, "Without `isFindObject`, the place in the scene the marker points at.");
}

namespace {

/// Found objects are near the leader of the player's group, whichever object the player controls.
Ref<WorldObject> LeaderObject() {
    auto leader = Qarn::Game()->ActiveGroup()->Leader();
    // Without a leader the search runs with no user, so one with a range finds nothing.
    return leader ? leader->Object()->WorldObject() : Ref<WorldObject>();
}

}  // namespace

NavigationMarker::NavigationMarker(Ref<DataObject> data) : pendingLoad(data) {}

void NavigationMarker::OnConstructed() {
    if (pendingLoad) {
        // Loading waits until construction is over because `LoadGame` is virtual: called from the
        // constructor, it would not reach an override in a derived class.
        LoadGame(pendingLoad);
        pendingLoad = nullptr;
    }
}

void NavigationMarker::Check(const std::string& currentSceneName, bool recalculate) {
    // The scene name is not compared with that of the last search, so a caller that has changed
    // scene must pass `recalculate` to get new points.
    if (calculated && !recalculate) {
        return;
    }
    foundPositions.Clear();
    // `Count` and `Item` go by `foundObjects` whenever it is set, even if empty, so a leftover
    // would hide the positions added below.
    foundObjects.reset();
    if (sceneName != currentSceneName) {
        Qarn::SceneConnections()->Find(currentSceneName, sceneName, this);
    } else if (isFindObject) {
        foundObjects = findObject->Find(LeaderObject());
    } else {
        foundPositions.Add(position);
    }
    calculated = true;
}

Vector3 NavigationMarker::Item(int index) {
    if (foundObjects) {
        auto object = foundObjects->GetOr(index);
        return object ? object->GetTransform()->Position() : Vector3();
    }
    return foundPositions.GetOr(index);
}

void NavigationMarker::CheckHUDList() {
    if (hudList.Count() <= Count()) {
        return;
    }
    // Stepping `i` back after a removal keeps the element that moved up from being skipped. With
    // five elements, the second gone, and three things found, the second is dropped, the next two
    // move up and stay, and the last is destroyed.
    for (int i = 0; i < hudList.Count(); ++i) {
        auto element = hudList[i];
        if (!element) {
            hudList.RemoveAt(i--);
        } else if (i >= Count()) {
            EngineWrapper::Destroy(element->Object());
            hudList.RemoveAt(i--);
        }
    }
}

void NavigationMarker::ClearHUDList() {
    for (auto element : hudList) {
        if (element) {
            EngineWrapper::Destroy(element->Object());
        }
    }
    hudList.Clear();
}

Ref<DataObject> NavigationMarker::SaveGame() {
    return GetData();
}

void NavigationMarker::LoadGame(Ref<DataObject> data) {
    if (data) {
        SetData(data);
    }
}

}  // namespace QarnFramework
