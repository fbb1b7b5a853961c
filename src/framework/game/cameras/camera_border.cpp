/*
 * Holds a point within the box of this object's collider and can set the camera's height from that
 * box. OnFirstFrame has to run first, since it finds the collider that the other methods ask for
 * bounds. A 3D collider takes precedence over a 2D one, and with neither the methods leave
 * positions as they are.
 */
#include "framework/game/cameras/camera_border.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world_object.h"

namespace QarnFramework {

QARN_CLASS(CameraBorder, Component) {
    QARN_STORED(useBorderHeight, setRotation, rotation, blockRotationInput, blockPanning, blockZooming, setPadding,
                positionPadding);
    QARN_HOLDS(collider, collider2D);
    QARN_MEANS(useBorderHeight,
               "A top-down camera stands at the top of this object's collider: there exactly, or "
               "with zooming no higher than it.");
    QARN_MEANS(setRotation,
               "While its target is nearest this border, a top-down camera looks from `rotation`, and the "
               "player cannot turn it.");
    QARN_MEANS(rotation, "With `setRotation`, the camera's angle in degrees around the up axis.");
    QARN_MEANS(blockRotationInput,
               "While its target is nearest this border, the player cannot turn a top-down camera.");
    QARN_MEANS(blockPanning, "While its target is nearest this border, the player cannot pan a top-down camera.");
    QARN_MEANS(blockZooming, "While its target is nearest this border, the player cannot zoom a top-down camera.");
    QARN_MEANS(setPadding, "This border's `positionPadding` is used in place of the camera's.");
    QARN_MEANS(positionPadding,
               "With `setPadding`, how far inside the collider's box the point looked at stays: from "
               "the left, far, right and near sides.");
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
    // Without a collider the border is infinitely far away, so it loses to one with a collider
    // when the nearest is sought.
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
    // The padding's x, y, z and w are the left, far, right and near sides. A box from 0 to 10 with
    // a left padding of 2 and a right padding of 3 keeps x between 2 and 7.
    if (position.x < min.x + padding.x) {
        position.x = min.x + padding.x;
    } else if (position.x > max.x - padding.z) {
        position.x = max.x - padding.z;
    }
    // The index of the ground's second axis: y on the XY plane, otherwise z.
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
        // With the box's top at 12, a height of 15 becomes 12 either way, while a height of 8
        // stays 8 with zooming and becomes 12 without.
        if (!useZooming || position.y > bounds.Max().y) {
            position.y = bounds.Max().y;
        }
    } else if (!useZooming || position.z < bounds.Min().z) {
        // On the XY plane the camera stands towards negative z, so the box's smallest z is its top
        // and a smaller z is higher up.
        position.z = bounds.Min().z;
    }
}

}  // namespace QarnFramework
