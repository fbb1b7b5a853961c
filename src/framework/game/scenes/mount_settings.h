#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Puts an object at another, or at one of that one's children.
class MountSettings : public BaseData {
    QARN_DECLARE(MountSettings);

public:
    std::string childName;
    Ref<LocalSpace> localSpace = MakeDefault();
    Vector3 offset;
    bool useRotation = true;
    Vector3 rotationOffset;
    bool setScale = false;
    bool scaleAfterMount = false;
    Vector3 scale{1, 1, 1};

    void SetData(Ref<DataObject> data) override;

    /// Places the child and attaches it.
    void MountTo(Ref<Transform> parent, Ref<Transform> child);
    void Place(Ref<Transform> parent, Ref<Transform> child);
    /// Where the child would be put, mounted or not; leaves `rotation` alone without `useRotation`.
    void GetPlace(Ref<Transform> parent, Vector3& position, Vector3& rotation);
    void GetMountTo(Ref<Transform> parent, Vector3& position, Vector3& rotation) {
        GetPlace(parent, position, rotation);
    }

private:
    /// The parent's child of that name, else the parent.
    Ref<Transform> MountPoint(Ref<Transform> parent);
    /// Position and rotation only.
    void PutAt(Ref<Transform> point, Ref<Transform> child);
};

}  // namespace QarnFramework
