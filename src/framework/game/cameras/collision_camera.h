#pragma once

#include "engine/scene/component.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Which edges of the view are tested, besides its centre.
enum class CollisionCameraType : int { Center, Horizontal, Vertical, Cross };

/// What the project's settings hand to the collision camera.
struct CollisionCameraOptions {
    CollisionCameraType type = CollisionCameraType::Center;
    LayerMask layerMask = -1;
    float moveTowards = 0;
    float viewSize = 0.5f;
    std::string childName;
};

/// The project's collision camera.
class CollisionCameraSettings : public BaseData, public CollisionCameraOptions {
    QARN_DECLARE(CollisionCameraSettings);

public:
    bool enable = false;

    void Add(Ref<WorldObject> camera);
};

/// Pulls the camera in front of whatever would hide the player.
class CollisionCamera : public Component, public CollisionCameraOptions {
    QARN_DECLARE(CollisionCamera);

public:
    /// True, with the position moved to it, when there is an obstacle.
    bool CheckView(Ref<Transform> player, Vector3& position);
    /// Components run in the order in which they were last enabled, and the check must see the placement that the
    /// camera control made in the same frame; so a control that is enabled after this one puts it behind itself.
    void RunAfterControl();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFrameEnd() override;

private:
    Ref<Camera> camera;
    Vector3 originalPosition;
    bool setOriginalPosition = false;
    Vector3 leftAt;  ///< Where the last check left the camera.
};

}  // namespace QarnFramework
