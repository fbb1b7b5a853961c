#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/fwd.h"

namespace Engine {

class MeshRenderer;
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
    /// A channel that no clip drives any more leaves its object as the clips left it, or, with `restoreLeft`, puts it
    /// back in the pose that it had before the clips began, as a state machine poses what its state does not move.
    void Apply(bool restoreLeft = false);

private:
    /// A position or scale with w unused, or a quaternion.
    using Sample = Vector4;

    /// What a frame reads and writes of one driven property; kept small, since every animated object has a few and a
    /// frame goes over them three times. What the channel was bound to lies beside it, in its `Source`.
    struct Channel {
        /// The skeleton that keeps the target's local pose, once it is a joint, and its place there. The target keeps
        /// it alive.
        Skeleton* skeleton = nullptr;
        int joint = 0;
        float layerWeight = 0;
        /// Good only while `driven`: until a layer drives the channel in a frame, its pose is the source's rest.
        Sample pose;
        Sample layerPose;
        AnimatedProperty property{};
        bool driven = false;

        Sample Mix(Sample from, Sample to, float share) const;
    };

    /// The path and property that a channel answers to, the object that it drives and the pose that that object had
    /// when the channel began, which a frame reads only where its weights add up to less than 1.
    struct Source {
        std::string path;
        Ref<Transform> target;
        Sample rest;
        /// For a morph weight: which, and the renderer of the target's object whose mesh it morphs.
        int morphTarget = 0;
        Ref<MeshRenderer> morphed;

        QARN_TRACED(target, morphed);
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

    static Sample Read(const Source& source, AnimatedProperty property);
    static void Write(Channel& channel, const Source& source);

    /// What the clips drive at present, and beside each its source.
    std::vector<Channel> channels;
    std::vector<Source> sources;
    /// Only good while `channels` keeps its order: cleared when a channel leaves.
    std::vector<Binding> bindings;
};

}  // namespace Engine
