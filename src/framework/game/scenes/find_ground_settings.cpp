/*
 * Casts rays to find the ground, for two separate uses. `FindGroundSettings` holds the settings of
 * a combatant's ground check, including their reading from data that uses other keys, and casts
 * its ray on request. `PlaceOnGround` casts one ray straight down when its object starts and moves
 * the object to the point it hits.
 */
#include "framework/game/scenes/find_ground_settings.h"

#include "engine/scene/transform.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/raycast_helper.h"

namespace QarnFramework {

QARN_CLASS(FindGroundSettings, BaseData) {
    QARN_STORED(type, rayDistance, rayLayerMask, rayChildName, rayOffset, rayOffsetLocalSpace, rayDirection,
                rayDirectionLocalSpace);
    QARN_MEANS(type,
               "How a combatant tells it stands on ground, and else is in the air: not at all, by its character "
               "controller (not with a navigation agent), or by a ray cast each frame.");
    QARN_MEANS(rayDistance, "With the Raycast `type`, how far the ray reaches; a hit within it is ground.");
    QARN_MEANS(rayLayerMask, "With the Raycast `type`, the layers that count as ground.");
    QARN_MEANS(rayChildName,
               "With the Raycast `type`, the ray starts at the combatant's child of this name; empty or not found, "
               "at the combatant.");
    QARN_MEANS(rayOffset, "Added to where the ray starts, in the space `rayOffsetLocalSpace` says.");
    QARN_MEANS(rayOffsetLocalSpace, "`rayOffset` turns with the combatant; off, it is in world axes.");
    QARN_MEANS(rayDirection, "The way the ray is cast, in the space `rayDirectionLocalSpace` says.");
    QARN_MEANS(rayDirectionLocalSpace, "`rayDirection` turns with the combatant; off, it is in world axes.");
}

QARN_CLASS(PlaceOnGround, Component) {
    QARN_STORED(distance, layerMask, offset);
    QARN_MEANS(distance,
               "How far below the object the ground is looked for as its scene starts; nothing within it leaves the "
               "object where it is.");
    QARN_MEANS(layerMask, "The layers whose colliders count as ground.");
    QARN_MEANS(offset, "Where the object is put from the ground point found, in world directions.");
}

void FindGroundSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool useGroundRaycast = false;
    // Without this key the settings stay as the base class read them. With it, the key decides
    // `type`, and this has to happen after the base class's reading to prevail.
    if (!data->Get("useGroundRaycast", useGroundRaycast)) {
        return;
    }
    type = useGroundRaycast ? FindGroundType::Raycast : FindGroundType::CharacterController;
    // The ray's settings are looked up only when the ray is in use; with the character controller
    // they keep the values they had.
    if (useGroundRaycast) {
        data->Get("groundRayDistance", rayDistance);
        data->Get("groundLayerMask", rayLayerMask.value);
        data->Get("groundChildName", rayChildName);
        data->Get("groundRayOffset", rayOffset);
        data->Get("groundOffsetLocalSpace", rayOffsetLocalSpace);
        data->Get("groundRayDirection", rayDirection);
        data->Get("groundDirectionLocalSpace", rayDirectionLocalSpace);
    }
}

// The child, if one is found, only moves the starting point. Offset and direction in local space
// still turn with `transform`, so a child that is rotated on its own does not tilt the ray.
bool FindGroundSettings::Raycast(Ref<Transform> transform, RaycastOutput& hit) {
    auto from = transform;
    if (!rayChildName.empty()) {
        if (auto child = transform->Find(rayChildName)) {
            from = child;
        }
    }
    // With `from` at height 5 and a world offset of (0, 0.5, 0), the ray starts at 5.5. Cast
    // straight down with the default distance of 0.1 it ends at 5.4 and misses ground at 5, so an
    // offset that lifts the start calls for a longer `rayDistance`.
    Vector3 start = from->Position() + (rayOffsetLocalSpace ? transform->TransformDirection(rayOffset) : rayOffset);
    Vector3 direction = rayDirectionLocalSpace ? transform->TransformDirection(rayDirection) : rayDirection;
    return RaycastHelper::Raycast(start, direction, hit, rayDistance, rayLayerMask);
}

void PlaceOnGround::Place() {
    auto transform = GetTransform();
    RaycastOutput hit;
    // With the default distance of 100, an object at height 30 above ground at 0 is put at 0 plus
    // the offset, while one at height 150 finds nothing and stays. The ray points down in world
    // axes, however the object is turned.
    if (RaycastHelper::Raycast(transform->Position(), Vector3(0, -1, 0), hit, distance, layerMask)) {
        transform->SetPosition(hit.point + offset);
    }
}

}  // namespace QarnFramework
