#include "framework/game/cameras/camera_border.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world_object.h"

namespace QarnFramework {

QARN_CLASS(CameraBorder, Component) {
    QARN_STORED(useBorderHeight, setRotation, rotation, blockRotationInput, blockPanning, blockZooming, setPadding,
                positionPadding);
    QARN_HOLDS(collider, collider2D);
}

void CameraBorder::OnFirstFrame() {
    collider = Object()->GetComponent<Collider>();
    collider2D = Object()->GetComponent<Collider2D>();
}

std::optional<Bounds> CameraBorder::BorderBounds() {
    if (collider) {
        return collider->WorldBounds();
    }
    if (collider2D) {
        return collider2D->WorldBounds();
    }
    return std::nullopt;
}

float CameraBorder::DistanceToCameraTarget(Vector3 position) {
    if (collider) {
        return Vector3::Distance(position, collider->ClosestPointOnBounds(position));
    }
    if (collider2D) {
        return Vector3::Distance(position, collider2D->WorldBounds().ClosestPoint(position));
    }
    return Math::kInfinity;
}

void CameraBorder::UpdatePosition(Vector3& position, Vector4 padding, HorizontalPlaneType plane) {
    auto bounds = BorderBounds();
    if (!bounds) {
        return;
    }
    if (setPadding) {
        padding = positionPadding;
    }
    const Vector3 min = bounds->Min(), max = bounds->Max();
    if (position.x < min.x + padding.x) {
        position.x = min.x + padding.x;
    } else if (position.x > max.x - padding.z) {
        position.x = max.x - padding.z;
    }
    const int depth = plane == HorizontalPlaneType::XY ? 1 : 2;
    if (position[depth] > max[depth] - padding.y) {
        position[depth] = max[depth] - padding.y;
    } else if (position[depth] < min[depth] + padding.w) {
        position[depth] = min[depth] + padding.w;
    }
}

void CameraBorder::UpdateCameraHeight(Vector3& position, HorizontalPlaneType plane, bool useZooming) {
    if (!collider || !useBorderHeight) {
        return;
    }
    const Bounds bounds = collider->WorldBounds();
    if (plane == HorizontalPlaneType::XZ) {
        if (!useZooming || position.y > bounds.Max().y) {
            position.y = bounds.Max().y;
        }
    } else if (!useZooming || position.z < bounds.Min().z) {
        position.z = bounds.Min().z;
    }
}

}  // namespace QarnFramework
