/*
 * Computes where an object goes relative to another one, or to a named child of that one, and puts
 * it there. `MountPoint` picks the transform to go by, and position and rotation follow from it.
 * `MountTo` also makes the object a child of the point, `Place` leaves its parent alone, and
 * `GetPlace` just reports the result.
 */
#include "framework/game/scenes/mount_settings.h"

#include "engine/scene/transform.h"
#include "framework/core/helpers/local_space.h"

namespace QarnFramework {

QARN_CLASS(MountSettings, BaseData) {
    QARN_STORED(childName, localSpace, offset, useRotation, rotationOffset, setScale, scaleAfterMount, scale);
    QARN_MEANS(
        childName,
        "When set, the child found by this name is the point mounted on; without such a child, the object itself.");
    QARN_MEANS(localSpace, "Whether `offset` is in the mount point's own space, turning with it, or in the world's.");
    QARN_MEANS(offset, "Added to the mount point's position.");
    QARN_MEANS(useRotation, "The mounted object takes the mount point's rotation, plus `rotationOffset`.");
    QARN_MEANS(rotationOffset, "With `useRotation`, the angles in degrees added to the mount point's rotation.");
    QARN_MEANS(setScale, "The mounted object gets the scale `scale`.");
    QARN_MEANS(
        scaleAfterMount,
        "With `setScale`, the scale is set after the object becomes the mount point's child, so it is relative to it.");
    QARN_MEANS(scale, "With `setScale`, the object's scale.");
}

void MountSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Comes after the base call, so that it works on the `localSpace` that the base has loaded.
    localSpace->Upgrade(data);
}

Ref<Transform> MountSettings::MountPoint(Ref<Transform> parent) {
    if (!childName.empty()) {
        if (auto child = parent->Find(childName)) {
            return child;
        }
    }
    return parent;
}

void MountSettings::PutAt(Ref<Transform> point, Ref<Transform> child) {
    child->SetPosition(localSpace->GetOffsetPosition(point, offset));
    if (useRotation) {
        // Angles are added axis by axis: a point at (0, 90, 0) with an offset of (0, 45, 0) gives
        // (0, 135, 0).
        child->SetEulerAngles(point->EulerAngles() + rotationOffset);
    }
}

void MountSettings::MountTo(Ref<Transform> parent, Ref<Transform> child) {
    auto point = MountPoint(parent);
    PutAt(point, child);
    // Up to `SetParent` the local scale is still relative to the child's former parent.
    if (setScale && !scaleAfterMount) {
        child->SetLocalScale(scale);
    }
    child->SetParent(point);
    if (setScale && scaleAfterMount) {
        child->SetLocalScale(scale);
    }
}

void MountSettings::Place(Ref<Transform> parent, Ref<Transform> child) {
    PutAt(MountPoint(parent), child);
    // Nothing is attached here, so `scaleAfterMount` makes no difference.
    if (setScale) {
        child->SetLocalScale(scale);
    }
}

void MountSettings::GetPlace(Ref<Transform> parent, Vector3& position, Vector3& rotation) {
    auto point = MountPoint(parent);
    // These are the same sums as in `PutAt`; change both together, or the reported place and the
    // real one drift apart.
    position = localSpace->GetOffsetPosition(point, offset);
    if (useRotation) {
        rotation = point->EulerAngles() + rotationOffset;
    }
}

}  // namespace QarnFramework
