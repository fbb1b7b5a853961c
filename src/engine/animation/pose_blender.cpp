/*
 * Blends clip samples into poses for transforms and morph weights. A caller adds the clips of one
 * layer, closes it with EndLayer, repeats this from the lowest layer up and then calls Apply once
 * to write the result. `channels` and `sources` are parallel lists: one index names the same
 * animated property in both, and bindings remember that index for each track of a clip. Whatever
 * was not driven since the last Apply is dropped from both.
 */
#include "engine/animation/pose_blender.h"

#include "engine/model/mesh_renderer.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

// Rotations travel as four plain numbers, so that every kind of property fits the same sample
// type.
Vector4 Pack(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Unpack(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace

QARN_CLASS(PoseBlender, Managed) {
    QARN_HOLDS(sources, bindings);
}

// Used when a channel is bound, to remember what the object looked like before the blender wrote
// to it. A morph weight takes the first component only, and is 0 where there is no mesh.
PoseBlender::Sample PoseBlender::Read(const Source& source, AnimatedProperty property) {
    const Transform& target = *source.target;
    switch (property) {
        case AnimatedProperty::MorphWeight:
            return Sample(source.morphed ? source.morphed->MorphWeight(source.morphTarget) : 0, 0, 0, 0);
        case AnimatedProperty::Rotation:
            return Pack(target.LocalRotation());
        case AnimatedProperty::Scale:
            return Sample(target.LocalScale());
        case AnimatedProperty::Position:
            break;
    }
    return Sample(target.LocalPosition());
}

void PoseBlender::Write(Channel& channel, const Source& source) {
    const Ref<Transform>& target = source.target;
    if (channel.property == AnimatedProperty::MorphWeight) {
        if (source.morphed) {
            source.morphed->SetMorphWeight(source.morphTarget, channel.pose.x);
        }
        return;
    }
    Skeleton*& skeleton = channel.skeleton;
    // A reference, because Skeleton::Of below is handed channel.joint and the calls further down
    // need the value it leaves there.
    const int& joint = channel.joint;
    const Sample& pose = channel.pose;
    // A joint joins its skeleton when its mesh is first posed, so the target is asked until then. The skeleton
    // leaves a destroyed joint as it is, as this leaves any destroyed target, without reading the target.
    if (!skeleton && target) {
        skeleton = Skeleton::Of(*target, channel.joint);
    }
    if (!skeleton && !target) {
        return;
    }
    switch (channel.property) {
        case AnimatedProperty::Rotation:
            return skeleton ? skeleton->SetLocalRotation(joint, Unpack(pose)) : target->SetLocalRotation(Unpack(pose));
        case AnimatedProperty::Scale:
            return skeleton ? skeleton->SetLocalScale(joint, pose.XYZ()) : target->SetLocalScale(pose.XYZ());
        case AnimatedProperty::Position:
        case AnimatedProperty::MorphWeight:
            break;
    }
    return skeleton ? skeleton->SetLocalPosition(joint, pose.XYZ()) : target->SetLocalPosition(pose.XYZ());
}

PoseBlender::Sample PoseBlender::Channel::Mix(Sample from, Sample to, float share) const {
    // Returning `to` untouched also means `from` is not read. Add depends on it: a layer's first
    // sample has a share of 1, so the pose left from an earlier layer or frame does not leak in.
    if (share >= 1) {
        return to;
    }
    return property == AnimatedProperty::Rotation ? Pack(Quaternion::Slerp(Unpack(from), Unpack(to), share))
                                                  : Sample::Lerp(from, to, share);
}

int PoseBlender::FindOrBind(const Ref<Transform>& root, const AnimationTrack& track) {
    for (int i = 0; i < static_cast<int>(channels.size()); ++i) {
        if (channels[i].property == track.property && sources[i].path == track.path &&
            sources[i].morphTarget == track.morphTarget) {
            return i;
        }
    }
    Channel& channel = channels.emplace_back();
    // Added together with the channel, to keep both lists in step. A path that leads nowhere still
    // gets a channel, without a target, and Write passes over it.
    Source& source = sources.emplace_back(Source{track.path, root->Find(track.path), {}, track.morphTarget, {}});
    channel.property = track.property;
    if (source.target && channel.property == AnimatedProperty::MorphWeight) {
        source.morphed = source.target->Object()->GetComponent<MeshRenderer>();
    }
    if (source.target) {
        // Read at binding, before this channel writes anything; EndLayer uses it beneath a partly
        // weighted layer and Apply to restore.
        source.rest = Read(source, channel.property);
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
    // A clip without weight drives nothing, so channels that it alone animates are let go by the
    // next Apply.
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
        // The search by path runs only when the clip holds another track at this place or nothing
        // is bound yet; in other frames the stored index is used directly.
        if (bound != &track || index < 0) {
            bound = &track;
            index = FindOrBind(root, track);
        }
        const Sample sample = track.Sample(time);
        // Taken after FindOrBind, which may grow the list and move its elements.
        Channel& channel = channels[index];
        channel.layerWeight += weight;
        // Keeps a running weighted mean. Position 0 at weight 0.6, then 10 at weight 0.2: the
        // second has a share of 0.2 / 0.8 = 0.25 and gives 2.5, the same as 2 / 0.8. The weight
        // must be added to the sum first.
        channel.layerPose = channel.Mix(channel.layerPose, sample, weight / channel.layerWeight);
    }
}

void PoseBlender::EndLayer(float layerWeight) {
    const int count = static_cast<int>(channels.size());
    for (int i = 0; i < count; ++i) {
        Channel& channel = channels[i];
        // Clears the sum for the next layer while reading it. Clip weights of 0.3 and 0.3 in a
        // layer of weight 0.5 give a share of 0.3; sums above 1 count as 1.
        const float share = Math::Clamp01(std::exchange(channel.layerWeight, 0)) * layerWeight;
        if (share > 0) {
            // A layer that covers all below it does not read them, so the rest stays unread where the clips cover it.
            const bool covers = share >= 1;
            channel.pose = covers
                               ? channel.layerPose
                               : channel.Mix(channel.driven ? channel.pose : sources[i].rest, channel.layerPose, share);
            channel.driven = true;
        }
    }
}

void PoseBlender::Apply(bool restoreLeft) {
    // A channel that nothing drives any more is let go; the next clip to drive it starts from where its object stands.
    const int count = static_cast<int>(channels.size());
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (channels[i].driven) {
            // Driven channels close up towards the front in both lists. `kept` never runs ahead of
            // `i`, so only slots already dealt with are overwritten.
            if (kept != i) {
                channels[kept] = channels[i];
                sources[kept] = std::move(sources[i]);
            }
            ++kept;
        } else if (restoreLeft) {
            channels[i].pose = sources[i].rest;
            Write(channels[i], sources[i]);
        }
    }
    if (kept < count) {
        channels.resize(kept);
        sources.resize(kept);
        // Bindings hold indices into the lists that have just shifted, so they are all forgotten
        // and the next Add looks its tracks up again.
        bindings.clear();
    }
    for (int i = 0; i < kept; ++i) {
        Write(channels[i], sources[i]);
        // Cleared after writing, so that a channel must be driven again before the next Apply to
        // stay.
        channels[i].driven = false;
    }
}

}  // namespace Engine
