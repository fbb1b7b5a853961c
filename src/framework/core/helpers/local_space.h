#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Whether a position or an offset is given in a transform's own space.
class LocalSpace : public BaseData {
    QARN_DECLARE(LocalSpace);

public:
    bool localSpace = true;
    bool ignoreScale = false;

    LocalSpace() = default;
    explicit LocalSpace(bool localSpace) : localSpace(localSpace) {}

    Vector3 GetOffsetPosition(Ref<Transform> transform, Vector3 offset) const;
    Vector3 GetPosition(Ref<Transform> transform, Vector3 position) const;

    /// Older data kept the choice as a bool of the owning record.
    void Upgrade(Ref<DataObject> data, std::string_view key = "localSpace");
};

/// One setting's own choice of the ground plane, or else the game's.
class HorizontalPlaneOverride : public BaseData {
    QARN_DECLARE(HorizontalPlaneOverride);

public:
    HorizontalPlaneOverrideType type = HorizontalPlaneOverrideType::Default;

    HorizontalPlaneType Get() const;
    bool IsXZ() const { return Get() == HorizontalPlaneType::XZ; }
    bool IsXY() const { return Get() == HorizontalPlaneType::XY; }
};

/// The plane of an override that may itself be none.
HorizontalPlaneType PlaneOf(Ref<HorizontalPlaneOverride> planeOverride);

}  // namespace QarnFramework
