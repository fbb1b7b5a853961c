#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/fwd.h"

namespace Engine {

class Skeleton;

/// Mixes clips into the pose of a hierarchy: `Add` the clips of the lowest layer, `EndLayer`, and so on up; then
/// `Apply`. Weights that add up to less than 1 let the layers below show, and under those the pose from before the
/// clips began.
class PoseBlender : public Managed {
    QARN_DECLARE(PoseBlender);

public:
    /// Takes its references without a count, since nothing that it calls can clear what they point at: it runs no
    /// script and no callback.
    void Add(const Ref<Transform>& root, const Ref<AnimationClip>& clip, float time, float weight);
    void EndLayer(float layerWeight = 1);
    void Apply();

private:
    /// A position or scale with w unused, or a quaternion.
    using Sample = Vector4;

    /// What a frame reads and writes of one driven property; kept small, since every animated object has a few.
    struct Channel {
        Ref<Transform> target;
        /// The skeleton that keeps the target's local pose, once it is a joint, and its place there. The target keeps
        /// it alive.
        Skeleton* skeleton = nullptr;
        int joint = 0;
        Sample rest;
        Sample pose;
        Sample layerPose;
        float layerWeight = 0;
        AnimatedProperty property{};
        bool driven = false;

        Sample Read() const;
        void Write();
        Sample Mix(Sample from, Sample to, float share) const;

        QARN_TRACED(target);
    };

    /// A clip's tracks on the channels that they drive under a root, found by their paths when the clip first plays
    /// here, so that a frame compares no names.
    struct Binding {
        Ref<AnimationClip> clip;
        Ref<Transform> root;
        /// For each of the clip's tracks: the track that was bound, and its channel, or -1 while it has no keys.
        std::vector<std::pair<const AnimationTrack*, int>> tracks;

        QARN_TRACED(clip, root);
    };

    Binding& BindingOf(const Ref<Transform>& root, const Ref<AnimationClip>& clip);
    int FindOrBind(const Ref<Transform>& root, const AnimationTrack& track);

    /// What the clips drive at present, and beside each the path and property that it answers to.
    std::vector<Channel> channels;
    std::vector<std::string> paths;
    /// Only good while `channels` keeps its order: cleared when a channel leaves.
    std::vector<Binding> bindings;
};

}  // namespace Engine
