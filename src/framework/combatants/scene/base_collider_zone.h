#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/component.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// A part of the scene marked out by the collider on the same object.
class BaseColliderZone : public Component {
    QARN_DECLARE(BaseColliderZone);

public:
    /// In a 3D zone the point's height plays no part.
    virtual bool IsWithin(const Vector3& point);
    virtual void ClosestPoint(Vector3& point);

protected:
    static bool IsWithin(const Vector3& point, Ref<Collider> collider, Ref<Collider2D> collider2D);
    static void ClosestPoint(Vector3& point, Ref<Collider> collider, Ref<Collider2D> collider2D);
};

}  // namespace QarnFramework
