/*
 * Keeps the models, clips and waypoints that an event's steps refer to. Models and clips are
 * fetched from their asset source on first use and then kept, and a replacement set earlier takes
 * the place of that fetch. Spawned instances are listed in order of creation, and spawning, lookup
 * and destruction share that list. A waypoint prefers what was bound to it and searches the scene
 * on first read only if nothing was; its `Clear` makes that search possible again for the next
 * run.
 */
#include "framework/events/actors/event_slots.h"

#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/events/core/base_event.h"
#include "framework/game/scenes/find_object_setting.h"

namespace QarnFramework {

QARN_CLASS(EventModel, BaseData) {
    QARN_STORED(model);
    QARN_HOLDS(usedModel, spawnedModels);
    QARN_MEANS(model,
               "The model that the event's steps name by this slot's index, to place in the scene or to use as a "
               "model; it is loaded the first time a step asks for it.");
}

QARN_CLASS(EventAudio, BaseData) {
    QARN_STORED(audioClip);
    QARN_HOLDS(clip);
    QARN_MEANS(audioClip, "The clip that the event's sound steps name by this slot's index.");
}

QARN_CLASS(Waypoint, BaseData) {
    QARN_STORED(findObject, findObjectSetting);
    QARN_HOLDS(worldObjects);
    QARN_MEANS(findObject,
               "The waypoint is looked for in the scene by `findObjectSetting`; off, the starter gives it.");
    QARN_MEANS(findObjectSetting, "With `findObject`, how the waypoint's objects are looked for in the scene.");
}

// Model slots

void EventModel::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    model->Upgrade(data, "model");
}

void EventModel::Clear() {
    // Leaves `usedModel` alone, so a fetched model or a replacement carries over into the next
    // run.
    spawnedModels = {};
}

Ref<WorldObject> EventModel::GetModel() {
    // An empty result is not remembered as such: while the source yields nothing, each call asks
    // it again.
    if (!usedModel) {
        usedModel = model->Get();
    }
    return usedModel;
}

Ref<WorldObject> EventModel::SpawnModel(Vector3 position, Vector3 rotation) {
    auto template_ = GetModel();
    // Without a model nothing is added to the list, so the failed spawn uses up no ID.
    if (!template_) {
        return nullptr;
    }
    auto instance = EngineWrapper::Instantiate(template_, position, Quaternion::Euler(rotation));
    spawnedModels.Add(instance);
    return instance;
}

void EventModel::DestroyModel(int spawnID, float time) {
    if (spawnID == -1) {
        for (auto instance : spawnedModels) {
            // An empty entry is skipped but still counts as a position until the whole list is
            // dropped.
            if (!instance) {
                continue;
            }
            if (time > 0) {
                EngineWrapper::Destroy(instance, time);
            } else {
                EngineWrapper::Destroy(instance);
            }
        }
        spawnedModels = {};
    } else if (spawnedModels.HasIndex(spawnID)) {
        // Taking the entry out moves the later ones down: with [a, b, c], destroying 0 makes b the
        // new 0. An ID out of range does nothing.
        EngineWrapper::Destroy(spawnedModels.TakeAt(spawnID));
    }
}

List<Ref<WorldObject>> EventModel::GetSpawnedModel(int spawnID) {
    if (spawnID == -1) {
        return spawnedModels;
    }
    return spawnedModels.HasIndex(spawnID) ? List<Ref<WorldObject>>{spawnedModels[spawnID]} : List<Ref<WorldObject>>();
}

// Audio slots

void EventAudio::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    audioClip->Upgrade(data, "clip");
}

Ref<AudioClip> EventAudio::GetClip() {
    if (!clip) {
        clip = audioClip->Get();
    }
    return clip;
}

// Waypoints

void Waypoint::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool withTag = false;
    // The presence of `findWithTag` marks data with the search options stored beside the waypoint.
    // Even a stored false rebuilds the setting from them; without the entry, the setting from the
    // base load stays.
    if (findObject && data->Get("findWithTag", withTag)) {
        findObjectSetting = Make<FindObjectSetting>();
        if (withTag) {
            findObjectSetting->type = FindObjectType::Tag;
        }
        data->Get("findMultiple", findObjectSetting->multiple);
        data->Get("findName", findObjectSetting->name);
    }
}

void Waypoint::Clear() {
    worldObjects.Clear();
    // Must be reset together with the list; otherwise a waypoint that is not bound again would
    // stay empty for the whole next run.
    searched = false;
}

void Waypoint::SetObject(Ref<WorldObject> object) {
    worldObjects.Add(object);
}

void Waypoint::FindObject(Ref<WorldObject> user) {
    if (findObject && findObjectSetting) {
        // Replaces the list, including objects bound earlier by `SetObject`.
        worldObjects = findObjectSetting->Find(user);
    }
    // Set even when the search is off or finds nothing, so that `GetObject` does not repeat it at
    // each read.
    searched = true;
}

List<Ref<WorldObject>> Waypoint::GetObject(Ref<BaseEvent> event) {
    if (worldObjects.IsEmpty() && !searched) {
        FindObject(event->WorldObject());
    }
    return worldObjects;
}

}  // namespace QarnFramework
