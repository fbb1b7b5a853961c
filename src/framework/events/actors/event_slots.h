#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// A model that an event's steps spawn and destroy. A spawn ID is a position among its instances; -1 means all.
class EventModel : public BaseData {
    QARN_DECLARE(EventModel);

public:
    Ref<AssetSource<WorldObject>> model = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    /// Forgets the instances of the previous run, and leaves them in the scene.
    void Clear();
    void SetModel(Ref<WorldObject> replacement) { usedModel = replacement; }
    Ref<WorldObject> GetModel();
    Ref<WorldObject> SpawnModel(Vector3 position, Vector3 rotation);
    /// The delay applies only when all instances go.
    void DestroyModel(int spawnID, float time);
    List<Ref<WorldObject>> GetSpawnedModel(int spawnID);

private:
    Ref<WorldObject> usedModel;
    List<Ref<WorldObject>> spawnedModels;
};

/// A clip that an event's steps play.
class EventAudio : public BaseData {
    QARN_DECLARE(EventAudio);

public:
    Ref<AssetSource<AudioClip>> audioClip = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    void SetClip(Ref<AudioClip> replacement) { clip = replacement; }
    Ref<AudioClip> GetClip();

private:
    Ref<AudioClip> clip;
};

/// A numbered place of a game event, bound by its starter or searched for.
class Waypoint : public BaseData {
    QARN_DECLARE(Waypoint);

public:
    bool findObject = false;
    Ref<FindObjectSetting> findObjectSetting;

    void SetData(Ref<DataObject> data) override;

    void Clear();
    void SetObject(Ref<WorldObject> object);
    void FindObject(Ref<WorldObject> user);
    List<Ref<WorldObject>> GetObject(Ref<BaseEvent> event);

private:
    List<Ref<WorldObject>> worldObjects;
    bool searched = false;
};

}  // namespace QarnFramework
