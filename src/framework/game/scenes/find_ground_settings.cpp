#include "framework/game/scenes/find_ground_settings.h"

#include "engine/scene/transform.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/raycast_helper.h"

namespace QarnFramework {

QARN_CLASS(FindGroundSettings, BaseData) {
    QARN_STORED(type, rayDistance, rayLayerMask, rayChildName, rayOffset, rayOffsetLocalSpace, rayDirection,
                rayDirectionLocalSpace);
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
    if (!data->Get("useGroundRaycast", useGroundRaycast)) {
        return;
    }
    type = useGroundRaycast ? FindGroundType::Raycast : FindGroundType::CharacterController;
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

bool FindGroundSettings::Raycast(Ref<Transform> transform, RaycastOutput& hit) {
    auto from = transform;
    if (!rayChildName.empty()) {
        if (auto child = transform->Find(rayChildName)) {
            from = child;
        }
    }
    Vector3 start = from->Position() + (rayOffsetLocalSpace ? transform->TransformDirection(rayOffset) : rayOffset);
    Vector3 direction = rayDirectionLocalSpace ? transform->TransformDirection(rayDirection) : rayDirection;
    return RaycastHelper::Raycast(start, direction, hit, rayDistance, rayLayerMask);
}

void PlaceOnGround::Place() {
    auto transform = GetTransform();
    RaycastOutput hit;
    if (RaycastHelper::Raycast(transform->Position(), Vector3(0, -1, 0), hit, distance, layerMask)) {
        transform->SetPosition(hit.point + offset);
    }
}

}  // namespace QarnFramework
