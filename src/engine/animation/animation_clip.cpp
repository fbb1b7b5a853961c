#include "engine/animation/animation_clip.h"

#include "engine/assets/asset_file.h"

namespace Engine {
namespace {

const AssetLoader kLoader({".clip"}, [](const AssetFile& file) -> Ref<EngineObject> {
    auto clip = Make<AnimationClip>();
    file.ReadFields(clip);
    for (auto track : clip->tracks) {
        if (!track || track->times.Count() != track->values.Count() || !std::ranges::is_sorted(track->times.Span())) {
            throw Error("Each track needs one time for each value, in ascending order.");
        }
    }
    return clip;
});

}  // namespace

QARN_CLASS(AnimationTrack, Managed) {
    QARN_STORED(path, property, times, values, eased);
}

int AnimationTrack::KeyCount() const {
    return Math::Min(times.Count(), values.Count());
}

Vector3 AnimationTrack::Evaluate(float time) const {
    const std::span<const float> keys = times.Span().first(KeyCount());
    const int next = static_cast<int>(std::ranges::upper_bound(keys, time) - keys.begin());
    if (next == 0 || next == KeyCount()) {
        return values[next == 0 ? 0 : next - 1];
    }
    const float share = Math::InverseLerp(times[next - 1], times[next], time);
    return Vector3::Lerp(values[next - 1], values[next], eased ? Math::SmoothStep(0, 1, share) : share);
}

QARN_CLASS(AnimationClip, Asset) {
    QARN_STORED(wrap, minLength, tracks);
}

float AnimationClip::Length() const {
    float length = minLength;
    for (auto track : tracks) {
        length = Math::Max(length, track->times.GetOr(track->KeyCount() - 1));
    }
    return length;
}

float AnimationClip::Wrapped(float time) const {
    switch (wrap) {
        case ClipWrap::Loop:
            return Math::Repeat(time, Length());
        case ClipWrap::PingPong:
            return Math::PingPong(time, Length());
        default:
            return Math::Clamp(time, 0.0f, Length());
    }
}

}  // namespace Engine
