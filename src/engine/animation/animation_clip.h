#pragma once

#include "engine/animation/play_mode.h"
#include "engine/assets/asset.h"

namespace Engine {

/// A morph weight is that of one morph target of the mesh that the object draws.
enum class AnimatedProperty : int { Position, Rotation, Scale, MorphWeight };
/// How a track goes from one key to the next: straight, holding each key until the next, or along a cubic spline that
/// leaves and enters each key by its tangents.
enum class KeyInterpolation : int { Linear, Step, CubicSpline };

/// The key frames of one local property of one transform. Rotations are Euler angles, so a key may go past a full
/// turn, or quaternions, which say any turn without a lock of axes.
class AnimationTrack : public Managed {
    QARN_DECLARE(AnimationTrack);

public:
    /// From the animated object; empty for that object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    /// For a morph weight, which of the mesh's targets it weighs; the weight is each value's x.
    int morphTarget = 0;
    /// Ascending, one for each value.
    List<float> times;
    List<Vector3> values;
    /// For a rotation, quaternions as x, y, z and w, in the place of `values`.
    List<Vector4> rotations;
    /// Slows down into each key and speeds up out of it.
    bool eased = false;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    /// For a cubic spline, the tangent into and out of each key, in units a second; w is used by quaternions.
    List<Vector4> inTangents;
    List<Vector4> outTangents;

    int KeyCount() const;
    bool HasQuaternions() const { return property == AnimatedProperty::Rotation && !rotations.IsEmpty(); }
    /// Needs a key.
    Vector3 Evaluate(float time) const;
    /// A position or scale with w unused, or a rotation as a quaternion. Needs a key.
    Vector4 Sample(float time) const;

private:
    /// The key at or before the time, that after it, and the share of the way between them.
    struct Span {
        int from = 0;
        int to = 0;
        float share = 0;
    };
    Span SpanAt(float time) const;
    Vector4 Key(int index) const;
    Vector4 Interpolated(const Span& span) const;
};

class AnimationClip : public Asset {
    QARN_DECLARE(AnimationClip);

public:
    ClipWrap wrap = ClipWrap::Once;
    /// Makes the clip last longer than its keys.
    float minLength = 0;
    List<Ref<AnimationTrack>> tracks;

    /// In seconds.
    float Length() const;
    /// How long a round of a looping or swinging clip lasts one way, from where its rounds begin to its end; the
    /// clip's length where it plays once or holds. A double, for `WithinRounds`.
    double RoundLength() const;
    /// The moment of the clip that shows after it has played for `time`.
    float Wrapped(float time) const;
    /// `time` less the clip's whole rounds, where it loops or swings, made a float: a time of hours keeps the
    /// precision of one of seconds.
    float WithinRounds(double time) const;
    /// Where a round of a looping or swinging clip begins; its end is the clip's length. A model file's clip begins
    /// its rounds at its first key, as the modelling tool cycles the keys of an action, so that a loop keyed from a
    /// later frame than 0 comes round without waiting at its start. A clip file's rounds begin at 0.
    void BeginRoundsAt(float time) { loopStart = time; }

private:
    float loopStart = 0;
};

}  // namespace Engine
