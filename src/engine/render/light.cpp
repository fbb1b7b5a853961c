#include "engine/render/light.h"

#include "engine/scene/transform.h"

namespace Engine {
namespace {

List<Ref<Light>> enabledLights;
List<Ref<Environment>> enabledEnvironments;
List<Ref<ReflectionProbe>> enabledProbes;

}  // namespace

QARN_CLASS(Light, Component) {
    QARN_STORED(kind, color, intensity, range, spotAngle, shadows);
}

const List<Ref<Light>>& Light::All() {
    return enabledLights;
}
void Light::OnEnabled() {
    enabledLights.Add(this);
}
void Light::OnDisabled() {
    enabledLights.Remove(this);
}

float Light::ReachAt(const Vector3& point) {
    if (kind == LightKind::Directional) {
        return 1;
    }
    const Vector3 way = point - GetTransform()->Position();
    if (kind == LightKind::Spot && Vector3::Angle(way, GetTransform()->Forward()) > spotAngle / 2) {
        return 0;
    }
    const float fade = Math::InverseLerp(range, 0, way.Length());
    return fade * fade;
}

QARN_CLASS(Environment, Component) {
    QARN_STORED(skyColor, horizonColor, ambientAbove, ambientBelow, fogStart, fogEnd);
}

void Environment::OnEnabled() {
    enabledEnvironments.Add(this);
}
void Environment::OnDisabled() {
    enabledEnvironments.Remove(this);
}

Atmosphere Environment::Current() {
    if (enabledEnvironments.IsEmpty()) {
        return {};
    }
    const Ref<Environment> last = enabledEnvironments.Last();
    return {last->skyColor, last->horizonColor, last->ambientAbove, last->ambientBelow, last->fogStart, last->fogEnd};
}

QARN_CLASS(ReflectionProbe, Component) {
    QARN_STORED(range);
}

const List<Ref<ReflectionProbe>>& ReflectionProbe::All() {
    return enabledProbes;
}
void ReflectionProbe::OnEnabled() {
    enabledProbes.Add(this);
}
void ReflectionProbe::OnDisabled() {
    enabledProbes.Remove(this);
}

void ReflectionProbe::Render() {
    // A light shines on about half of what is around, and that gives back about half.
    constexpr float kShare = 0.25f;
    Color sum = Environment::Current().ambientAbove;
    for (auto light : enabledLights) {
        sum += light->color * (kShare * light->intensity * light->ReachAt(GetTransform()->Position()));
    }
    reflection = sum.WithAlpha(1);
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
