#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Places scene objects at each other, and sums up groups of them. Missing objects in a list are passed over.
class TransformHelper {
public:
    using Objects = List<Ref<WorldObject>>;

    static Vector3 TransformPointUnscaled(Ref<Transform> transform, Vector3 position);
    static Vector3 InverseTransformPointUnscaled(Ref<Transform> transform, Vector3 position);

    /// The descendant at that path, or else the parent itself.
    static Ref<Transform> GetChild(const std::string& name, Ref<Transform> parent);
    static Ref<WorldObject> GetChildObject(const std::string& name, Ref<WorldObject> parent);

    /// Places the child and makes it a child of `parent`.
    static void Mount(Ref<Transform> parent, Ref<Transform> child, Ref<LocalSpace> space, Vector3 positionOffset,
                      bool useRotation, Vector3 rotationOffset, bool setScale, bool scaleAfterMount, Vector3 scale);
    static void Place(Ref<Transform> parent, Ref<Transform> child, Ref<LocalSpace> space, Vector3 positionOffset,
                      bool useRotation, Vector3 rotationOffset, bool setScale, Vector3 scale);
    /// Where `Place` and `Mount` would put a child. Without `useRotation`, `rotation` is left as it is.
    static void GetPlace(Ref<Transform> parent, Ref<LocalSpace> space, Vector3 positionOffset, bool useRotation,
                         Vector3 rotationOffset, Vector3& position, Vector3& rotation);
    static constexpr auto& GetMount = GetPlace;

    // Plain means, also of angles; zero when there is nothing to count.
    static Vector3 GetCenterPosition(const Objects& objects);
    static Vector3 GetCenterPosition(const List<Ref<Transform>>& transforms);
    static Vector3 GetCenterPosition(const List<Ref<Combatant>>& combatants);
    static Vector3 GetCenterPositionLocal(const Objects& objects);
    static Vector3 GetAverageEulerAngles(const Objects& objects);
    static Vector3 GetAverageEulerAnglesLocal(const Objects& objects);
    static Vector3 GetAverageScale(const Objects& objects);
    static void GetCenterPosRot(const Objects& objects, Vector3& position, Vector3& rotation);
    static void SetCenterPosRot(Ref<Transform> transform, const Objects& objects);

    static Ref<WorldObject> GetFirstObject(const Objects& objects);
    static Ref<WorldObject> GetNearestObject(Ref<WorldObject> origin, const Objects& objects);
};

}  // namespace QarnFramework
