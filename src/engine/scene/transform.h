#pragma once

#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

enum class Space : int { World, Local };

/// Where an object stands, how it is turned and scaled, within its parent.
struct LocalPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3(1, 1, 1);
};

class Skeleton;

/// An object's place in the world and in the hierarchy. Every object has exactly one.
class Transform final : public Component {
    QARN_DECLARE(Transform);

public:
    Vector3 LocalPosition() const { return Local().position; }
    void SetLocalPosition(const Vector3& value);
    Quaternion LocalRotation() const { return Local().rotation; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& value);
    Vector3 LocalScale() const { return Local().scale; }
    void SetLocalScale(const Vector3& value);

    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& value);
    /// The product of the scales up to the root; only approximate under a turned, unevenly scaled parent.
    Vector3 WorldScale() const;

    Vector3 Forward() const;
    void SetForward(const Vector3& direction);
    Vector3 Right() const;
    Vector3 Up() const;

    Matrix4 LocalToWorld() const;
    /// The same, where the transform keeps it for as long as it lives: it changes only as the pose is worked out anew
    /// once the transform or one above it has moved.
    const Matrix4& KeptLocalToWorld() const { return Pose().matrix; }
    Matrix4 WorldToLocal() const;
    /// Differs from every earlier reading once the world pose may have changed, through an ancestor too.
    std::uint64_t Revision() const;
    /// Brings the component back into that per-frame call the first time after this that the world pose may change,
    /// through an ancestor too.
    void RejoinOnMove(Ref<Component> component, FrameCall call);

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Turns, but neither moves nor scales.
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& offset, Space space = Space::Local);
    void Rotate(const Vector3& eulerAngles, Space space = Space::Local);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Local);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// A point at the transform's own position changes nothing.
    void LookAt(const Vector3& point, const Vector3& up = Vector3(0, 1, 0));
    void LookAt(Ref<Transform> target, const Vector3& up = Vector3(0, 1, 0));

    Ref<Transform> Parent() const { return parent; }
    /// Makes this the last child of `value`, or a root. Its own descendants are refused with a warning.
    void SetParent(Ref<Transform> value, bool keepWorldPose = true);
    Ref<Transform> Root();
    /// Counts the transform itself as well.
    bool IsChildOf(Ref<Transform> ancestor) const;

    /// Makes room for `count` more children, as placing a model's nodes does, so that the list of a node with
    /// thousands of children is not copied again each time it fills as they come.
    void ReserveChildren(int count) { ChildList().Reserve(count); }
    /// A snapshot, so children may be moved away while it is walked.
    List<Ref<Transform>> Children() const { return ChildItems(); }
    int ChildCount() const { return seldom ? seldom->children.Count() : 0; }
    Ref<Transform> Child(int index) const { return ChildItems()[index]; }
    /// The descendant at a path of names like "Body/Arm", active or not. The empty path is this transform.
    Ref<Transform> Find(const std::string& path);

    int SiblingIndex();
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

protected:
    void Dispose() override;

private:
    friend class Skeleton;
    friend class WorldObject;
    template <class T>
    friend class LeavingList;

    struct MoveWatch {
        Ref<Component> component;
        FrameCall call = FrameCall::Frame;
        QARN_TRACED(component);
    };

    /// What only some transforms have: children, which the leaves of a tree (the most of its nodes) lack, the
    /// components that wait for a move, and the skeleton that a joint belongs to.
    struct Seldom {
        /// Read through `Items()` alone, which closes the gaps that children leave, so const readers may close them
        /// too.
        LeavingList<Transform> children;
        List<MoveWatch> moveWatches;
        Ref<Skeleton> skeleton;
        QARN_TRACED(children, moveWatches, skeleton);
    };

    struct WorldPose {
        Matrix4 matrix;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    const LocalPose& Local() const { return isJoint ? JointPose() : local; }
    LocalPose& Local() { return isJoint ? JointPose() : local; }
    /// The local pose that the skeleton keeps for this joint.
    LocalPose& JointPose() const;
    const WorldPose& Pose() const;
    void InvalidatePose();
    /// The rare part, made if there is none yet.
    Seldom& Kept();
    /// The list of children, made with the first.
    LeavingList<Transform>& ChildList();
    /// The children in order, without gaps; none for a leaf.
    const List<Ref<Transform>>& ChildItems() const;
    /// Only for a joint.
    Skeleton& JointSkeleton() const { return *seldom->skeleton; }
    void RejoinWatchers();
    /// The list that holds this transform; none for the root of a model.
    LeavingList<Transform>* Siblings();
    void Detach();
    LeavingPlace& ListPlace() { return siblingPlace; }

    // The references that the collector reads come first, on the line of the component's own, and the pose after
    // them: a frame that places and draws thousands of objects, and the collection that follows, are bound by the
    // lines that they read of each.
    /// Made when first needed, so that the transform of each of a file's placed props, a leaf, is smaller.
    std::unique_ptr<Seldom> seldom;
    // What a clip writes and the world pose is worked out from, on one cache line, with the flag that says where the
    // local pose is kept: a frame of many animated objects is bound by the lines that it reads.
    Ref<Transform> parent;
    /// Read through `Local()`: a joint of a skeleton keeps its local pose there instead.
    LocalPose local;
    /// While this is set, it is set in all descendants too.
    mutable bool poseIsStale = true;
    /// Set for good once the transform is a joint of the skeleton kept apart, at `jointIndex`.
    bool isJoint = false;
    int jointIndex = -1;

    mutable WorldPose pose;
    mutable std::uint64_t revision = 0;
    LeavingPlace siblingPlace;
};

}  // namespace Engine
