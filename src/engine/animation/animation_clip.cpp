/*
 * Loads animation clips, samples their tracks and maps playing time to the time within a clip.
 * Sampling finds the two keys around a time and the share of the way between them, then blends the
 * keys as the track's interpolation says; rotations come out as quaternions, however they were
 * keyed. A clip that loops or swings repeats the stretch from `loopStart` to its length, and the
 * methods that deal with rounds measure from there.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/asset_file.h"

namespace Engine {
namespace {

const AssetLoader kLoader({".clip"}, [](const AssetFile& file) -> Ref<EngineObject> {
    auto clip = Make<AnimationClip>();
    file.ReadFields(clip);
    for (auto track : clip->tracks) {
        const int values = track && track->HasQuaternions() ? track->rotations.Count()
                           : track                          ? track->values.Count()
                                                            : -1;
        // The search for keys is a binary one and needs ascending times. Equal neighbours pass,
        // which makes a jump in the motion. The test for a missing track must come first, as the
        // others read from it.
        if (!track || track->times.Count() != values || !std::ranges::is_sorted(track->times.Span())) {
            throw Error("Each track needs one time for each value, in ascending order.");
        }
        const bool cubic = track->interpolation == KeyInterpolation::CubicSpline;
        if (cubic && (track->inTangents.Count() != values || track->outTangents.Count() != values)) {
            throw Error("A cubic spline needs a tangent into and out of each key.");
        }
    }
    return clip;
});

}  // namespace

QARN_CLASS(AnimationTrack, Managed) {
    QARN_STORED(path, property, morphTarget, times, values, rotations, eased, interpolation, inTangents, outTangents);
}

int AnimationTrack::KeyCount() const {
    // The shorter list counts, so a track put together in code with uneven lists is not read past
    // either end.
    return Math::Min(times.Count(), HasQuaternions() ? rotations.Count() : values.Count());
}

Vector3 AnimationTrack::Evaluate(float time) const {
    const std::span<const float> keys = times.Span().first(KeyCount());
    // The first key later than the time. With keys at 0, 1 and 3, a time of 1.5 gives 2 and a
    // share of 0.25. The key before is never later than the time, so the two times differ and the
    // share is defined.
    const int next = static_cast<int>(std::ranges::upper_bound(keys, time) - keys.begin());
    // Before the first key, and from the last one on, there is no pair to blend, so the end key
    // holds.
    if (next == 0 || next == KeyCount()) {
        return values[next == 0 ? 0 : next - 1];
    }
    const float share = Math::InverseLerp(times[next - 1], times[next], time);
    return Vector3::Lerp(values[next - 1], values[next], eased ? Math::SmoothStep(0, 1, share) : share);
}

// Searches as `Evaluate` does but returns indices, since a spline needs the tangents and times of
// both keys too.
AnimationTrack::Span AnimationTrack::SpanAt(float time) const {
    const std::span<const float> keys = times.Span().first(KeyCount());
    const int next = static_cast<int>(std::ranges::upper_bound(keys, time) - keys.begin());
    if (next == 0 || next == KeyCount()) {
        const int only = next == 0 ? 0 : next - 1;
        // With both ends the same and a share of 0, each kind of interpolation gives just this
        // key.
        return {only, only, 0};
    }
    const float share = Math::InverseLerp(times[next - 1], times[next], time);
    return {next - 1, next, eased ? Math::SmoothStep(0, 1, share) : share};
}

Vector4 AnimationTrack::Key(int index) const {
    return HasQuaternions() ? rotations[index] : Vector4(values[index]);
}

/// A cubic spline goes through its keys with the tangents given, which count per second, so the span's length scales
/// them.
Vector4 AnimationTrack::Interpolated(const Span& span) const {
    const Vector4 from = Key(span.from), to = Key(span.to);
    switch (interpolation) {
        case KeyInterpolation::Step:
            return from;
        case KeyInterpolation::CubicSpline: {
            const float t = span.share, t2 = t * t, t3 = t2 * t;
            const float length = times[span.to] - times[span.from];
            // The weights of a cubic Hermite curve. Halfway they are 0.5 for each key, 0.125 for
            // the tangent out and -0.125 for the tangent in, the last two times the span's
            // seconds.
            return from * (2 * t3 - 3 * t2 + 1) + outTangents[span.from] * ((t3 - 2 * t2 + t) * length) +
                   to * (-2 * t3 + 3 * t2) + inTangents[span.to] * ((t3 - t2) * length);
        }
        case KeyInterpolation::Linear:
            break;
    }
    return Vector4::Lerp(from, to, span.share);
}

Vector4 AnimationTrack::Sample(float time) const {
    if (HasQuaternions()) {
        const Span span = SpanAt(time);
        Quaternion turn;
        if (interpolation == KeyInterpolation::Linear) {
            const Vector4 from = rotations[span.from], to = rotations[span.to];
            turn = Quaternion::Slerp({from.x, from.y, from.z, from.w}, {to.x, to.y, to.z, to.w}, span.share);
        } else {
            const Vector4 v = Interpolated(span);
            // Blending the four components one by one does not keep the length at 1, which a
            // rotation needs.
            turn = Quaternion(v.x, v.y, v.z, v.w).Normalized();
        }
        return {turn.x, turn.y, turn.z, turn.w};
    }
    const Vector3 value = interpolation == KeyInterpolation::Linear ? Evaluate(time) : Interpolated(SpanAt(time)).XYZ();
    if (property != AnimatedProperty::Rotation) {
        return Vector4(value);
    }
    // The angles are blended before they become a quaternion, so turns beyond a full one between
    // two keys are played; a blend of quaternions would lose them.
    const Quaternion turn = Quaternion::Euler(value);
    return {turn.x, turn.y, turn.z, turn.w};
}

QARN_CLASS(AnimationClip, Asset) {
    QARN_STORED(wrap, minLength, tracks);
}

float AnimationClip::Length() const {
    float length = minLength;
    for (auto track : tracks) {
        // Times ascend, so a track's last key is its latest.
        length = Math::Max(length, track->times.GetOr(track->KeyCount() - 1));
    }
    return length;
}

double AnimationClip::RoundLength() const {
    const bool comesRound = wrap == ClipWrap::Loop || wrap == ClipWrap::PingPong;
    return comesRound ? static_cast<double>(Length()) - loopStart : Length();
}

float AnimationClip::WithinRounds(double time) const {
    // A swing repeats only after going there and back, hence twice the length. A clip that does
    // not come round gets 0 and keeps its time.
    const double round = wrap == ClipWrap::Loop ? RoundLength() : wrap == ClipWrap::PingPong ? 2.0 * RoundLength() : 0;
    if (round <= 0) {
        return static_cast<float>(time);
    }
    const double since = time - loopStart;
    // Rounding down also brings times before `loopStart` into the round. For a loop from 1 to 3, a
    // time of 8 is 7 past the start; three rounds of 2 come off, which leaves 1 and gives 2.
    return static_cast<float>(loopStart + (since - std::floor(since / round) * round));
}

float AnimationClip::Wrapped(float time) const {
    switch (wrap) {
        case ClipWrap::Loop:
            return loopStart + Math::Repeat(time - loopStart, static_cast<float>(RoundLength()));
        case ClipWrap::PingPong:
            return loopStart + Math::PingPong(time - loopStart, static_cast<float>(RoundLength()));
        case ClipWrap::Once:
        case ClipWrap::Hold:
            break;
    }
    return Math::Clamp(time, 0.0f, Length());
}

}  // namespace Engine
