/*
 * Keeps the local poses of joints in one array and writes them there directly where that is
 * enough. `Gather` copies the poses in and marks each transform with its place, which `Of` and
 * `Destroyed` use to get back here. The setters pass a value on to the transform when its world
 * pose must be marked stale.
 */
#include "engine/scene/skeleton.h"

namespace Engine {

QARN_CLASS(Skeleton, Managed) {
    QARN_HOLDS(transforms);
}

Ref<Skeleton> Skeleton::Gather(const List<Ref<Transform>>& joints) {
    const Ref<Skeleton> skeleton = Make<Skeleton>();
    skeleton->transforms = joints;
    skeleton->joints.resize(joints.Count());
    for (int i = 0; i < joints.Count(); ++i) {
        Transform& joint = *joints[i];
        // The slot of a skipped transform stays unheld, so that places still match the list. One
        // listed twice, as in A, B, A, is held at 0 but not at 2.
        if (joint.isJoint) {
            continue;
        }
        skeleton->joints[i] = {
            .local = joint.local, .held = true, .poseRead = !joint.poseIsStale, .destroyed = joint.IsDestroyed()};
        joint.isJoint = true;
        joint.jointIndex = i;
        joint.Kept().skeleton = skeleton;
    }
    return skeleton;
}

Skeleton* Skeleton::Of(const Transform& joint, int& index) {
    if (!joint.isJoint) {
        return nullptr;
    }
    index = joint.jointIndex;
    return joint.seldom->skeleton.Get();
}

void Skeleton::Destroyed(const Transform& joint) {
    if (joint.isJoint) {
        joint.JointSkeleton().joints[joint.jointIndex].destroyed = true;
    }
}

// While the joint's world pose is stale, its transform would only store the value.
void Skeleton::SetLocalPosition(int index, const Vector3& value) {
    if (Joint& joint = joints[index]; joint.destroyed) {
        return;
    } else if (!joint.poseRead && value.IsFinite()) {
        joint.local.position = value;
    } else {
        transforms[index]->SetLocalPosition(value);
    }
}

void Skeleton::SetLocalRotation(int index, const Quaternion& value) {
    if (Joint& joint = joints[index]; joint.destroyed) {
        return;
    } else if (!joint.poseRead && std::isfinite(Quaternion::Dot(value, value))) {
        // Normalized here because the transform's setter is bypassed: (0, 0, 0, 2) is kept as (0,
        // 0, 0, 1). A rotation whose squared length is not finite goes to the transform instead.
        joint.local.rotation = value.Normalized();
    } else {
        transforms[index]->SetLocalRotation(value);
    }
}

void Skeleton::SetLocalScale(int index, const Vector3& value) {
    if (Joint& joint = joints[index]; joint.destroyed) {
        return;
    } else if (!joint.poseRead && value.IsFinite()) {
        joint.local.scale = value;
    } else {
        transforms[index]->SetLocalScale(value);
    }
}

}  // namespace Engine
