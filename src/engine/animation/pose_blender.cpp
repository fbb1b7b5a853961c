#include "engine/animation/pose_blender.h"

#include "engine/scene/transform.h"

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
    QARN_HOLDS(channels);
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

void PoseBlender::Channel::Write() const {
    switch (property) {
        case AnimatedProperty::Rotation:
            return target->SetLocalRotation(Unpack(pose));
        case AnimatedProperty::Scale:
            return target->SetLocalScale(pose.XYZ());
        default:
            return target->SetLocalPosition(pose.XYZ());
    }
}

PoseBlender::Sample PoseBlender::Channel::Mix(Sample from, Sample to, float share) const {
    if (share >= 1) {
        return to;
    }
    return property == AnimatedProperty::Rotation ? Pack(Quaternion::Slerp(Unpack(from), Unpack(to), share))
                                                  : Sample::Lerp(from, to, share);
}

PoseBlender::Channel& PoseBlender::FindOrBind(Ref<Transform> root, const AnimationTrack& track) {
    for (Channel& channel : channels) {
        if (channel.property == track.property && channel.path == track.path) {
            return channel;
        }
    }
    Channel& channel = channels.emplace_back();
    channel.path = track.path;
    channel.property = track.property;
    channel.target = root->Find(track.path);
    if (channel.target) {
        channel.pose = channel.rest = channel.Read();
    }
    return channel;
}

void PoseBlender::Add(Ref<Transform> root, Ref<AnimationClip> clip, float time, float weight) {
    if (weight <= 0) {
        return;
    }
    time = clip->Wrapped(time);
    for (auto track : clip->tracks) {
        if (track->KeyCount() == 0) {
            continue;
        }
        const Sample sample = track->Sample(time);
        Channel& channel = FindOrBind(root, *track);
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
    std::erase_if(channels, [](const Channel& channel) { return !channel.driven; });
    for (Channel& channel : channels) {
        if (channel.target) {
            channel.Write();
        }
        channel.pose = channel.rest;
        channel.driven = false;
    }
}

}  // namespace Engine
