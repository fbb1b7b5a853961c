#pragma once

#include "engine/scene/world_object.h"
#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/game/fwd.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// What a navigation HUD points at: a position or some objects, or the exits toward the scene that has them.
class NavigationMarker : public BaseData, public virtual ISaveData {
    QARN_DECLARE(NavigationMarker);

public:
    std::string markerType;
    std::string sceneName;
    bool isFindObject = false;
    Ref<FindObjectSetting> findObject = MakeDefault();
    Vector3 position;

    NavigationMarker() = default;
    explicit NavigationMarker(Ref<DataObject> data);

    void Check(const std::string& currentSceneName, bool recalculate);
    void AddPosition(Vector3 found) { foundPositions.Add(found); }
    bool Found() const { return Count() > 0; }
    int Count() const { return foundObjects ? foundObjects->Count() : foundPositions.Count(); }
    /// The zero vector outside the range, and for an object that is gone.
    Vector3 Item(int index);

    /// One element for each thing found.
    List<Ref<NavHUDElementComponent>>& HUDList() { return hudList; }
    /// Destroys the elements that are too many.
    void CheckHUDList();
    void ClearHUDList();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    void OnConstructed() override;

private:
    /// What the loading constructor leaves for `OnConstructed`.
    Ref<DataObject> pendingLoad;
    bool calculated = false;
    List<Vector3> foundPositions;
    std::optional<List<Ref<WorldObject>>> foundObjects;
    List<Ref<NavHUDElementComponent>> hudList;
};

}  // namespace QarnFramework
