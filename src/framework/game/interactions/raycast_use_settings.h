#pragma once

#include "framework/battle/targeting/targeting_enums.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/records/base_data.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// A ray from a user, or from the camera through the mouse or the middle of the screen.
class RaycastUseSettings : public BaseData {
    QARN_DECLARE(RaycastUseSettings);

public:
    float distance = 100;
    LayerMask layerMask = -1;
    TargetRayOrigin rayOrigin = TargetRayOrigin::User;
    bool useMousePosition = false;
    Vector3 originOffset;
    bool ignoreUser = false;
    Vector3 rayDirection{0, 0, 1};

    // Without a camera these use the game's.
    Vector3 ScreenRayPoint(Vector3 screenPoint, Ref<Camera> camera);
    Vector3 GetMousePosition();
    Ray GetRay(Ref<WorldObject> user, Ref<Camera> camera);
    bool Raycast(Ref<WorldObject> user, Ref<Camera> camera, RaycastOutput& hit);
    List<RaycastOutput> RaycastAll(Ref<WorldObject> user, Ref<Camera> camera);
};

}  // namespace QarnFramework
