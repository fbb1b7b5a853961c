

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

}  // namespace

AnimationCurve::AnimationCurve(List<CurveKey> keys) : keys(std::move(keys)) {
    this->keys.SortBy([](const CurveKey& key) { return key.time; });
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
    keys.RemoveIf([&](const CurveKey& other) { return other.time == key.time; });
    keys.Insert(keys.CountIf([&](const CurveKey& other) { return other.time < key.time; }), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (IsEmpty()) {
        return 0;
    }
    int next = keys.FindIndex([&](const CurveKey& key) { return key.time > time; });
    if (next < 0) {
        return keys.Last().value;
    }
    return next == 0 ? keys.First().value : Interpolate(keys[next - 1], keys[next], time);
}

bool AnimationCurve::operator==(const AnimationCurve& other) const {
    return keys == other.keys;
}

}  // namespace Engine
