/*
 * Resolves two stored choices: the space in which a position or offset is taken, and the plane
 * that counts as the ground. The positions are worked out from the transform passed in. The plane
 * falls back to the game settings, which are read at each call, so a changed setting shows at
 * once.
 */
#include "framework/core/helpers/local_space.h"

#include "engine/scene/transform.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(LocalSpace, BaseData) {
    QARN_STORED(localSpace, ignoreScale);
    QARN_MEANS(
        localSpace,
        "The position or offset is taken in the object's own space, moving and turning with it; off, in the world's.");
    QARN_MEANS(ignoreScale, "With `localSpace`, the object's scale does not stretch the position or offset.");
}

Vector3 LocalSpace::GetOffsetPosition(Ref<Transform> transform, Vector3 offset) const {
    // In local space an offset is just a point relative to the object's origin, so `GetPosition`
    // serves for both. In world space the offset is added unturned and unscaled.
    return localSpace ? GetPosition(transform, offset) : transform->Position() + offset;
}

Vector3 LocalSpace::GetPosition(Ref<Transform> transform, Vector3 position) const {
    // A world position is returned as given, without reading the transform.
    if (!localSpace) {
        return position;
    }
    return ignoreScale ? TransformHelper::TransformPointUnscaled(transform, position)
                       : transform->TransformPoint(position);
}

void LocalSpace::Upgrade(Ref<DataObject> data, std::string_view key) {
    // Only `localSpace` is read from the older data; `ignoreScale` keeps its value.
    data->Get(key, localSpace);
}

QARN_CLASS(HorizontalPlaneOverride, BaseData) {
    QARN_STORED(type);
    QARN_MEANS(
        type,
        "Which plane counts as the ground: the game's setting, the x-z plane (y is up) or the x-y plane (z is up).");
}

HorizontalPlaneType HorizontalPlaneOverride::Get() const {
    switch (type) {
        case HorizontalPlaneOverrideType::XZ:
            return HorizontalPlaneType::XZ;
        case HorizontalPlaneOverrideType::XY:
            return HorizontalPlaneType::XY;
        // Leaves the switch for the game's setting, as a value outside the enum does too.
        case HorizontalPlaneOverrideType::Default:
            break;
    }
    return Qarn::GameSettings()->horizontalPlane;
}

HorizontalPlaneType PlaneOf(Ref<HorizontalPlaneOverride> planeOverride) {
    // No override counts the same as one set to `Default`.
    return planeOverride ? planeOverride->Get() : Qarn::GameSettings()->horizontalPlane;
}

}  // namespace QarnFramework
