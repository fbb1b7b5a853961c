#include "engine/animation/pose_blender.h"

#include "engine/scene/skeleton.h"

namespace Engine {
namespace {

Vector4 Pack(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Unpack(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace

QARN_CLASS(PoseBlender, Managed) {
    QARN_HOLDS(channels, bindings);
}

PoseBlender::Sample PoseBlender::Channel::Read() const {
    switch (property) {
        case AnimatedProperty::Rotation:
            return Pack(target->LocalRotation());
        case AnimatedProperty::Scale:
            return Sample(target->LocalScale());
        default:
            return Sample(target->LocalPosition());
    }
}

void PoseBlender::Channel::Write() {
    // A joint joins its skeleton when its mesh is first posed, so the target is asked until then. The skeleton
    // leaves a destroyed joint as it is, as this leaves any destroyed target, without reading the target.
    if (!skeleton && target) {
        skeleton = Skeleton::Of(*target, joint);
    }
    if (!skeleton && !target) {
        return;
    }
    switch (property) {
        case AnimatedProperty::Rotation:
            return skeleton ? skeleton->SetLocalRotation(joint, Unpack(pose)) : target->SetLocalRotation(Unpack(pose));
        case AnimatedProperty::Scale:
            return skeleton ? skeleton->SetLocalScale(joint, pose.XYZ()) : target->SetLocalScale(pose.XYZ());
        default:
            return skeleton ? skeleton->SetLocalPosition(joint, pose.XYZ()) : target->SetLocalPosition(pose.XYZ());
    }
}

PoseBlender::Sample PoseBlender::Channel::Mix(Sample from, Sample to, float share) const {
    if (share >= 1) {
        return to;
    }
    return property == AnimatedProperty::Rotation ? Pack(Quaternion::Slerp(Unpack(from), Unpack(to), share))
                                                  : Sample::Lerp(from, to, share);
}

int PoseBlender::FindOrBind(const Ref<Transform>& root, const AnimationTrack& track) {
    for (int i = 0; i < static_cast<int>(channels.size()); ++i) {
        if (channels[i].property == track.property && paths[i] == track.path) {
            return i;
        }
    }
    Channel& channel = channels.emplace_back();
    paths.push_back(track.path);
    channel.property = track.property;
    channel.target = root->Find(track.path);
    if (channel.target) {
        channel.pose = channel.rest = channel.Read();
    }
    return static_cast<int>(channels.size()) - 1;
}

PoseBlender::Binding& PoseBlender::BindingOf(const Ref<Transform>& root, const Ref<AnimationClip>& clip) {
    for (Binding& binding : bindings) {
        if (binding.clip == clip && binding.root == root) {
            return binding;
        }
    }
    return bindings.emplace_back(Binding{clip, root, {}});
}

void PoseBlender::Add(const Ref<Transform>& root, const Ref<AnimationClip>& clip, float time, float weight) {
    if (weight <= 0) {
        return;
    }
    time = clip->Wrapped(time);
    Binding& binding = BindingOf(root, clip);
    binding.tracks.resize(clip->tracks.Count(), {nullptr, -1});
    for (int i = 0; i < clip->tracks.Count(); ++i) {
        const AnimationTrack& track = *clip->tracks[i];
        if (track.KeyCount() == 0) {
            continue;
        }
        auto& [bound, index] = binding.tracks[i];
        if (bound != &track || index < 0) {
            bound = &track;
            index = FindOrBind(root, track);
        }
        const Sample sample = track.Sample(time);
        Channel& channel = channels[index];
        channel.layerWeight += weight;
        channel.layerPose = channel.Mix(channel.layerPose, sample, weight / channel.layerWeight);
    }
}

void PoseBlender::EndLayer(float layerWeight) {
    for (Channel& channel : channels) {
        const float share = Math::Clamp01(std::exchange(channel.layerWeight, 0)) * layerWeight;
        if (share > 0) {
            channel.pose = channel.Mix(channel.pose, channel.layerPose, share);
            channel.driven = true;
        }
    }
}

void PoseBlender::Apply() {
    // A channel that nothing drives any more leaves its object as it is; the next clip to drive it starts from there.
    int kept = 0;
    for (int i = 0; i < static_cast<int>(channels.size()); ++i) {
        if (channels[i].driven) {
            if (kept != i) {
                channels[kept] = std::move(channels[i]);
                paths[kept] = std::move(paths[i]);
            }
            ++kept;
        }
    }
    if (kept < static_cast<int>(channels.size())) {
        channels.resize(kept);
        paths.resize(kept);
        bindings.clear();
    }
    for (Channel& channel : channels) {
        channel.Write();
        channel.pose = channel.rest;
        channel.driven = false;
    }
}

}  // namespace Engine
