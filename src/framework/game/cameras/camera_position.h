/*
 * Declares the stored record of a camera placement, whose one public action applies it to a camera
 * and a target handed in by the caller.
 */
#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A named placement of the camera relative to a target.
class CameraPosition : public BaseIndexData {
    QARN_DECLARE(CameraPosition);

public:
    std::string name;
    std::string childName;
    bool localSpace = false;
    bool ignoreScale = false;
    Vector3 position;
    Vector3 rotation;
    bool rotationIsOffset = false;
    bool lookAt = false;
    bool ignoreXRotation = false;
    bool ignoreYRotation = false;
    bool ignoreZRotation = false;
    bool setFoV = false;
    float fieldOfView = 40;

    CameraPosition() = default;
    // Explicit, so that a plain string does not turn into a position unnoticed where one is
    // expected.
    explicit CameraPosition(const std::string& name) : name(name) {}

    void Use(Ref<Transform> camera, Ref<Transform> target);

private:
    Vector3 PlacedAt(Ref<Transform> target) const;
};

}  // namespace QarnFramework
