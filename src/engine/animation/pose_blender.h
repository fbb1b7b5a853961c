#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/fwd.h"

namespace Engine {

/// Mixes clips into the pose of a hierarchy: `Add` the clips of the lowest layer, `EndLayer`, and so on up; then
/// `Apply`. Weights that add up to less than 1 let the layers below show, and under those the pose from before the
/// clips began.
class PoseBlender : public Managed {
    QARN_DECLARE(PoseBlender);

public:
    void Add(Ref<Transform> root, Ref<AnimationClip> clip, float time, float weight);
    void EndLayer(float layerWeight = 1);
    void Apply();

private:
    /// A position or scale with w unused, or a quaternion.
    using Sample = Vector4;

    struct Channel {
        std::string path;
        AnimatedProperty property{};
        Ref<Transform> target;
        Sample rest;
        Sample pose;
        Sample layerPose;
        float layerWeight = 0;
        bool driven = false;

        Sample Read() const;
        void Write() const;
        Sample Mix(Sample from, Sample to, float share) const;

        QARN_TRACED(target);
    };

    Channel& FindOrBind(Ref<Transform> root, const AnimationTrack& track);

    /// What the clips drive at present.
    std::vector<Channel> channels;
};

}  // namespace Engine
