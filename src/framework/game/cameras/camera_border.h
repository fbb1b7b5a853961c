#pragma once

#include "engine/scene/component.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Keeps the top-down camera's view within its collider's bounds, while it is the border nearest to the target.
class CameraBorder : public Component {
    QARN_DECLARE(CameraBorder);

public:
    bool useBorderHeight = false;
    bool setRotation = false;
    float rotation = 0;
    bool blockRotationInput = false;
    bool blockPanning = false;
    bool blockZooming = false;
    bool setPadding = false;
    Vector4 positionPadding;

    float DistanceToCameraTarget(Vector3 position);
    void UpdatePosition(Vector3& position, Vector4 padding, HorizontalPlaneType plane);
    void UpdateCameraHeight(Vector3& position, HorizontalPlaneType plane, bool useZooming);

    void OnFirstFrame() override;

private:
    std::optional<Bounds> BorderBounds();

    Ref<Collider> collider;
    Ref<Collider2D> collider2D;
};

}  // namespace QarnFramework
