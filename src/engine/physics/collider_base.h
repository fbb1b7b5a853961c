#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// What 3D and 2D colliders share. Casts see a moved collider at once, and a resized one from the next physics step.
class ColliderBase : public Component {
    QARN_DECLARE(ColliderBase);

public:
    /// A trigger reports what overlaps it and holds nothing back. Casts hit it like any other collider.
    bool isTrigger = false;

    virtual Bounds WorldBounds();
    /// The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point);
    Vector3 ClosestPointOnBounds(Vector3 point);

    /// The shape where it stands now, scaled with its object.
    virtual Volume WorldVolume() = 0;
    /// The fields that shape it, to spot a change by.
    virtual std::array<Vector3, 2> Measures() = 0;
    /// The rigid body on this object or on its nearest ancestor that has one.
    virtual Ref<RigidbodyBase> AttachedBody() = 0;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual PhysicsSpace& HomeSpace() = 0;

private:
    friend class PhysicsSpace;

    int spaceId = 0;
    /// Where its entry stands among the space's entries, while it is enabled.
    int spacePlace = -1;
};

}  // namespace Engine
