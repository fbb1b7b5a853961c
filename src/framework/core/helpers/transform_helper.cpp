/*
 * Computes where one transform belongs relative to another, applies that pose with or without
 * parenting, and averages the poses of groups of objects. Placement takes its position from a
 * `LocalSpace` and its rotation from a sum of Euler angles, and mounting is placement followed by
 * a change of parent. The averages share one template that is told which entries count and what
 * each contributes. No state is held here: results go into the transforms, the return values or
 * the reference parameters.
 */
#include "framework/core/helpers/transform_helper.h"

#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/helpers/local_space.h"

namespace QarnFramework {

namespace {

/// The mean of what `value` gives for each present entry; zero when none is.
template <class T>
Vector3 MeanOf(const List<Ref<T>>& entries, FunctionRef<bool(const Ref<T>&)> counts,
               FunctionRef<Vector3(const Ref<T>&)> value) {
    // `value` is called only for entries that `counts` accepts, so it may dereference them freely.
    // Rejected entries do not enter the divisor either: two objects at x 2 and 4 with an empty
    // slot between them average to 3, not 2.
    Vector3 sum;
    int count = 0;
    for (const auto& entry : entries) {
        if (counts(entry)) {
            sum += value(entry);
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : Vector3::Zero();
}

Vector3 MeanOfObjects(const TransformHelper::Objects& objects, FunctionRef<Vector3(Ref<Transform>)> value) {
    return MeanOf<WorldObject>(
        objects, [](const Ref<WorldObject>& object) { return static_cast<bool>(object); },
        [&](const Ref<WorldObject>& object) { return value(object->GetTransform()); });
}

}  // namespace

// Unlike a full transform, this leaves the scale out: an offset of (1, 0, 0) stays one unit long
// even under a transform scaled by 2.
Vector3 TransformHelper::TransformPointUnscaled(Ref<Transform> transform, Vector3 position) {
    return transform->Position() + transform->Rotation() * position;
}

// Undoes `TransformPointUnscaled` in reverse order, first the translation and then the rotation.
// Swapping the two would turn the position about the world's origin instead of about the
// transform.
Vector3 TransformHelper::InverseTransformPointUnscaled(Ref<Transform> transform, Vector3 position) {
    return transform->Rotation().Inverse() * (position - transform->Position());
}

Ref<Transform> TransformHelper::GetChild(const std::string& name, Ref<Transform> parent) {
    // An empty name means the parent itself, and a missing parent comes back as null. With a
    // parent given the result is never null, so a misspelt name shows up as something attached to
    // the parent.
    if (!parent || name.empty()) {
        return parent;
    }
    auto child = parent->Find(name);
    return child ? child : parent;
}

Ref<WorldObject> TransformHelper::GetChildObject(const std::string& name, Ref<WorldObject> parent) {
    if (!parent) {
        return parent;
    }
    auto child = GetChild(name, parent->GetTransform());
    return child ? child->Object() : parent;
}

void TransformHelper::Place(Ref<Transform> parent, Ref<Transform> child, Ref<LocalSpace> space, Vector3 positionOffset,
                            bool useRotation, Vector3 rotationOffset, bool setScale, Vector3 scale) {
    const Vector3 position = space->GetOffsetPosition(parent, positionOffset);
    if (useRotation) {
        // The offset is added to the angles axis by axis, not applied as a second rotation: a
        // parent at 90 about y and an offset of 30 about y give 120. Without `useRotation` the
        // child keeps its own rotation.
        child->SetPositionAndRotation(position, Quaternion::Euler(parent->EulerAngles() + rotationOffset));
    } else {
        child->SetPosition(position);
    }
    if (setScale) {
        child->SetLocalScale(scale);
    }
}

void TransformHelper::Mount(Ref<Transform> parent, Ref<Transform> child, Ref<LocalSpace> space, Vector3 positionOffset,
                            bool useRotation, Vector3 rotationOffset, bool setScale, bool scaleAfterMount,
                            Vector3 scale) {
    // The scale is set once, either here or after the parenting, never twice.
    Place(parent, child, space, positionOffset, useRotation, rotationOffset, setScale && !scaleAfterMount, scale);
    // The child already stands at its world pose, which has to survive the change of parent.
    child->SetParent(parent, /*keepWorldPose=*/true);
    if (setScale && scaleAfterMount) {
        // A local scale set now is relative to the new parent: a scale of 1 under a parent scaled
        // by 2 shows the child at double size. Set before the parenting, it is relative to
        // whatever parent the child had until then.
        child->SetLocalScale(scale);
    }
}

// Repeats the formulas of `Place` without touching a child, so a change to one has to be made in
// the other. The rotation comes out as Euler angles and may exceed 360, since the sum is not
// wrapped.
void TransformHelper::GetPlace(Ref<Transform> parent, Ref<LocalSpace> space, Vector3 positionOffset, bool useRotation,
                               Vector3 rotationOffset, Vector3& position, Vector3& rotation) {
    position = space->GetOffsetPosition(parent, positionOffset);
    if (useRotation) {
        rotation = parent->EulerAngles() + rotationOffset;
    }
}

Vector3 TransformHelper::GetCenterPosition(const Objects& objects) {
    return MeanOfObjects(objects, [](Ref<Transform> transform) { return transform->Position(); });
}

Vector3 TransformHelper::GetCenterPosition(const List<Ref<Transform>>& transforms) {
    return MeanOf<Transform>(
        transforms, [](const Ref<Transform>& transform) { return static_cast<bool>(transform); },
        [](const Ref<Transform>& transform) { return transform->Position(); });
}

// A combatant without a world object has no position, so it is left out of the mean just like a
// missing one.
Vector3 TransformHelper::GetCenterPosition(const List<Ref<Combatant>>& combatants) {
    return MeanOf<Combatant>(
        combatants, [](const Ref<Combatant>& combatant) { return combatant && combatant->WorldObject(); },
        [](const Ref<Combatant>& combatant) { return combatant->WorldObject()->GetTransform()->Position(); });
}

Vector3 TransformHelper::GetCenterPositionLocal(const Objects& objects) {
    return MeanOfObjects(objects, [](Ref<Transform> transform) { return transform->LocalPosition(); });
}

// Each axis is averaged as a plain number, without regard for the wrap at 360: 350 and 10 give
// 180, not 0.
Vector3 TransformHelper::GetAverageEulerAngles(const Objects& objects) {
    return MeanOfObjects(objects, [](Ref<Transform> transform) { return transform->EulerAngles(); });
}

Vector3 TransformHelper::GetAverageEulerAnglesLocal(const Objects& objects) {
    return MeanOfObjects(objects, [](Ref<Transform> transform) { return transform->LocalEulerAngles(); });
}

Vector3 TransformHelper::GetAverageScale(const Objects& objects) {
    return MeanOfObjects(objects, [](Ref<Transform> transform) { return transform->LocalScale(); });
}

void TransformHelper::GetCenterPosRot(const Objects& objects, Vector3& position, Vector3& rotation) {
    position = GetCenterPosition(objects);
    rotation = GetAverageEulerAngles(objects);
}

// Both means are taken before the transform is written, so it may belong to one of the objects.
// With nothing to count it is moved to the world's origin without rotation.
void TransformHelper::SetCenterPosRot(Ref<Transform> transform, const Objects& objects) {
    Vector3 position;
    Vector3 rotation;
    GetCenterPosRot(objects, position, rotation);
    transform->SetPositionAndRotation(position, Quaternion::Euler(rotation));
}

Ref<WorldObject> TransformHelper::GetFirstObject(const Objects& objects) {
    return objects.Find([](const Ref<WorldObject>& object) { return static_cast<bool>(object); });
}

// Without an origin or with an empty list the result is null. The origin is not left out if it is
// in the list itself, where it stands at distance 0.
Ref<WorldObject> TransformHelper::GetNearestObject(Ref<WorldObject> origin, const Objects& objects) {
    if (!origin) {
        return nullptr;
    }
    const Vector3 from = origin->GetTransform()->Position();
    Ref<WorldObject> nearest;
    float best = Math::kInfinity;
    for (auto object : objects) {
        const float distance = Vector3::Distance(from, object->GetTransform()->Position());
        // Being strict, this keeps the earlier of two objects that are equally far away.
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    return nearest;
}

}  // namespace QarnFramework
