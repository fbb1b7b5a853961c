#pragma once

#include "engine/animation/play_mode.h"
#include "engine/assets/asset.h"

namespace Engine {

enum class AnimatedProperty : int { Position, Rotation, Scale };

/// The key frames of one local property of one transform. Rotations are Euler angles, so a key may go past a full turn.
class AnimationTrack : public Managed {
    QARN_DECLARE(AnimationTrack);

public:
    /// From the animated object; empty for that object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    /// Ascending, one for each value.
    List<float> times;
    List<Vector3> values;
    /// Slows down into each key and speeds up out of it.
    bool eased = false;

    int KeyCount() const;
    /// Needs a key.
    Vector3 Evaluate(float time) const;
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
    /// The moment of the clip that shows after it has played for `time`.
    float Wrapped(float time) const;
};

}  // namespace Engine
