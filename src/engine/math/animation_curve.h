#pragma once

namespace Engine {

/// A point of a curve with the slopes on its two sides. An infinite slope makes a step.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A value over time: cubic between its keys, level before the first and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys may come in any order.
    explicit AnimationCurve(List<CurveKey> keys);
    /// As if each key were added in turn: a later key replaces an earlier one at the same time.
    static AnimationCurve Added(List<CurveKey> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// In order of time.
    const List<CurveKey>& Keys() const { return keys; }
    bool IsEmpty() const;
    /// The time of the last key; 0 without keys.
    float Duration() const;
    /// Replaces a key at the same time.
    void AddKey(CurveKey key) &;

    /// 0 without keys.
    float Evaluate(float time) const;

    bool operator==(const AnimationCurve& other) const;

private:
    /// The first key after `time`, or -1.
    int NextKey(float time) const;

    List<CurveKey> keys;
    /// No key's time is not a number, so that the keys' times never fall: keys are then found by halving.
    bool ordered = true;
};

}  // namespace Engine
