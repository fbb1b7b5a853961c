#pragma once

#include "engine/scene/component.h"
#include "framework/core/records/base_data.h"
#include "framework/game/scenes/scenes_enums.h"

namespace QarnFramework {

/// How to tell whether a combatant stands on the ground.
class FindGroundSettings : public BaseData {
    QARN_DECLARE(FindGroundSettings);

public:
    FindGroundType type = FindGroundType::None;
    float rayDistance = 0.1f;
    LayerMask rayLayerMask = -1;
    std::string rayChildName;
    Vector3 rayOffset;
    bool rayOffsetLocalSpace = false;
    Vector3 rayDirection{0, -1, 0};
    bool rayDirectionLocalSpace = false;

    void SetData(Ref<DataObject> data) override;

    bool Raycast(Ref<Transform> transform, RaycastOutput& hit);
};

/// Drops its object onto the ground below when it starts.
class PlaceOnGround : public Component {
    QARN_DECLARE(PlaceOnGround);

public:
    float distance = 100;
    LayerMask layerMask = -1;
    Vector3 offset;

    void Place();

    void OnFirstFrame() override { Place(); }
};

}  // namespace QarnFramework
