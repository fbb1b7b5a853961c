#include "framework/core/helpers/local_space.h"

#include "engine/scene/transform.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(LocalSpace, BaseData) {
    QARN_STORED(localSpace, ignoreScale);
}

Vector3 LocalSpace::GetOffsetPosition(Ref<Transform> transform, Vector3 offset) const {
    return localSpace ? GetPosition(transform, offset) : transform->Position() + offset;
}

Vector3 LocalSpace::GetPosition(Ref<Transform> transform, Vector3 position) const {
    if (!localSpace) {
        return position;
    }
    return ignoreScale ? TransformHelper::TransformPointUnscaled(transform, position)
                       : transform->TransformPoint(position);
}

void LocalSpace::Upgrade(Ref<DataObject> data, std::string_view key) {
    data->Get(key, localSpace);
}

QARN_CLASS(HorizontalPlaneOverride, BaseData) {
    QARN_STORED(type);
}

HorizontalPlaneType HorizontalPlaneOverride::Get() const {
    switch (type) {
        case HorizontalPlaneOverrideType::XZ:
            return HorizontalPlaneType::XZ;
        case HorizontalPlaneOverrideType::XY:
            return HorizontalPlaneType::XY;
        default:
            return Qarn::GameSettings()->horizontalPlane;
    }
}

HorizontalPlaneType PlaneOf(Ref<HorizontalPlaneOverride> planeOverride) {
    return planeOverride ? planeOverride->Get() : Qarn::GameSettings()->horizontalPlane;
}

}  // namespace QarnFramework
