#pragma once

#include "framework/core/save_data.h"

namespace QarnFramework {

/// Something that lies in a scene, as the scene's data remembers it.
class DropInfo : public Managed, public virtual ISaveData {
    QARN_DECLARE(DropInfo);

public:
    DropInfo() = default;
    /// Adds the project's random drop offset to the position.
    DropInfo(Ref<IShortcut> shortcut, Vector3 position, Vector3 rotation, float despawnTime);
    explicit DropInfo(Ref<DataObject> data);

    Ref<IShortcut> Item() const { return shortcut; }
    Vector3 Position() const { return position; }
    void SetPosition(Vector3 value) { position = value; }
    Vector3 Rotation() const { return rotation; }
    void SetRotation(Vector3 value) { rotation = value; }
    /// In seconds; it never despawns at 0 or less.
    float DespawnTime() const { return despawnTime; }
    void SetDespawnTime(float value) { despawnTime = value; }

    /// Puts a collector for it into the scene.
    Ref<WorldObject> Drop();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    void Load(Ref<DataObject> data);

    Vector3 position;
    Vector3 rotation;
    Ref<IShortcut> shortcut;
    float despawnTime = -1;
};

}  // namespace QarnFramework
