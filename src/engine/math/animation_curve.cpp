

namespace Engine {
namespace {

float Interpolate(CurveKey from, CurveKey to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    float span = to.time - from.time;
    float t = (time - from.time) / span;
    float bend = t * (1 - t) * span * ((1 - t) * from.outTangent - t * to.inTangent);
    return Math::SmoothStep(from.value, to.value, t) + bend;
}

bool TimeIsNaN(const CurveKey& key) {
    return std::isnan(key.time);
}

}  // namespace

AnimationCurve::AnimationCurve(List<CurveKey> keys) : keys(std::move(keys)) {
    this->keys.SortBy([](const CurveKey& key) { return key.time; });
    ordered = !this->keys.Any(TimeIsNaN);
}

AnimationCurve AnimationCurve::Added(List<CurveKey> keys) {
    if (keys.Any(TimeIsNaN)) {
        AnimationCurve curve;
        for (const CurveKey& key : keys) {
            curve.AddKey(key);
        }
        return curve;
    }
    // Sorted keeping ties as they come, the last of each time is the one that the keys added after it left.
    const AnimationCurve sorted(std::move(keys));
    AnimationCurve curve;
    curve.keys.Reserve(sorted.keys.Count());
    for (int i = 0; i < sorted.keys.Count(); ++i) {
        if (i + 1 == sorted.keys.Count() || sorted.keys[i + 1].time != sorted.keys[i].time) {
            curve.keys.Add(sorted.keys[i]);
        }
    }
    return curve;
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve(List<CurveKey>{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve(List<CurveKey>{{startTime, startValue}, {endTime, endValue}});
}

bool AnimationCurve::IsEmpty() const {
    return keys.IsEmpty();
}

float AnimationCurve::Duration() const {
    return IsEmpty() ? 0 : keys.Last().time;
}

void AnimationCurve::AddKey(CurveKey key) & {
    if (!ordered || TimeIsNaN(key)) {
        // A time that is not a number equals none and follows none, so such a key goes first.
        keys.RemoveIf([&](const CurveKey& other) { return other.time == key.time; });
        keys.Insert(keys.CountIf([&](const CurveKey& other) { return other.time < key.time; }), key);
        ordered = false;
        return;
    }
    const std::span<const CurveKey> all = keys.Span();
    const auto [first, last] = std::ranges::equal_range(all, key.time, {}, &CurveKey::time);
    const int at = static_cast<int>(first - all.begin());
    keys.RemoveRange(at, static_cast<int>(last - first));
    keys.Insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (IsEmpty()) {
        return 0;
    }
    const int next = NextKey(time);
    if (next < 0) {
        return keys.Last().value;
    }
    return next == 0 ? keys.First().value : Interpolate(keys[next - 1], keys[next], time);
}

int AnimationCurve::NextKey(float time) const {
    if (!ordered) {
        return keys.FindIndex([&](const CurveKey& key) { return key.time > time; });
    }
    const std::span<const CurveKey> all = keys.Span();
    const auto next = std::ranges::upper_bound(all, time, {}, &CurveKey::time);
    return next == all.end() ? -1 : static_cast<int>(next - all.begin());
}

bool AnimationCurve::operator==(const AnimationCurve& other) const {
    return keys == other.keys;
}

}  // namespace Engine
