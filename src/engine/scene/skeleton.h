#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// The local poses of a skinned mesh's joints, side by side in the order of its skin. A joint's transform keeps its
/// local pose here once it joins, so that the clips that pose a character and the mesh that its joints move go through
/// a few contiguous lines, rather than through a line of each joint's object; a transform that is no joint pays one
/// flag for this. The transform itself still answers for the pose: what reads or moves it by hand sees the same values.
class Skeleton final : public Managed {
    QARN_DECLARE(Skeleton);

public:
    /// Takes in each of `joints` that is no joint of a skeleton yet, for good; the others stay where they are.
    static Ref<Skeleton> Gather(const List<Ref<Transform>>& joints);
    /// The skeleton that keeps the local pose of `joint`, and the joint's place there; none for a transform that is no
    /// joint.
    static Skeleton* Of(const Transform& joint, int& index);
    /// Called as the joint's object is destroyed: a clip leaves a destroyed object as it is.
    static void Destroyed(const Transform& joint);

    /// The local pose of the joint at a place in the list that it was gathered from, or none if that transform's
    /// pose is kept elsewhere.
    const LocalPose* Held(int index) const { return joints[index].held ? &joints[index].local : nullptr; }
    /// Changes each time one of the joints kept here moves to another parent.
    std::uint64_t Shape() const { return shape; }

    /// Do as the joint's transform does, and only read it while its world pose has been read since it last changed
    /// and so must be marked stale down its tree. A joint whose object was destroyed is left as it is, as a clip leaves
    /// any destroyed object.
    void SetLocalPosition(int index, const Vector3& value);
    void SetLocalRotation(int index, const Quaternion& value);
    void SetLocalScale(int index, const Vector3& value);

private:
    friend class Transform;

    struct Joint {
        LocalPose local;
        /// Whether the transform keeps its pose here.
        bool held = false;
        /// Whether the transform's world pose is up to date, so that a change must mark it and its tree stale.
        bool poseRead = false;
        bool destroyed = false;
    };

    void Reshaped() { ++shape; }

    std::vector<Joint> joints;
    List<Ref<Transform>> transforms;
    std::uint64_t shape = 0;
};

}  // namespace Engine
