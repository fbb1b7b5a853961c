/*
 * Keeps the lights, environments and reflection probes that are switched on in three shared lists,
 * which OnEnabled and OnDisabled fill and empty. Place in a list matters: the last environment
 * sets the atmosphere, and the first probes up to the limit are the ones used. A probe's colour is
 * summed from the current atmosphere and the enabled lights, in its first frame or, if it was past
 * the limit then, when first mirrored. It stays as recorded until Render runs again, even if
 * lights change.
 */
#include "engine/render/light.h"

#include "engine/scene/transform.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

LeavingList<Light> enabledLights;
LeavingList<Environment> enabledEnvironments;
LeavingList<ReflectionProbe> enabledProbes;
/// Since more probes are on than are used; back under the limit, it warns again when they next go past it.
bool warnedOfProbes = false;

}  // namespace

QARN_CLASS(Light, Component) {
    QARN_STORED(kind, color, intensity, range, spotAngle, shadows);
    QARN_MEANS(kind,
               "Whether the light shines from far away in one direction (along the object's forward), from a point, or "
               "in a cone.");
    QARN_MEANS(color, "The light's colour.");
    QARN_MEANS(intensity, "How strongly the light shines; its colour is multiplied by this.");
    QARN_MEANS(range,
               "For point and cone lights, how far the light reaches, fading to nothing there; 0 gives no light.");
    QARN_MEANS(spotAngle, "For a cone light, the angle across the whole cone, in degrees.");
    QARN_MEANS(shadows,
               "A far light casts shadows, where it is the strongest far light in view and the quality settings draw "
               "shadows.");
}

const List<Ref<Light>>& Light::All() {
    return enabledLights.Items();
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
    // The angle is measured from the cone's axis, hence half the opening: at 45, a point 22
    // degrees off the axis is inside and one 23 degrees off is not.
    if (kind == LightKind::Spot && Vector3::Angle(way, GetTransform()->Forward()) > spotAngle / 2) {
        return 0;
    }
    // Falls from 1 at the light to 0 at `range`, then is squared: with a range of 10, a point 5
    // away gets 0.5 * 0.5 = 0.25.
    const float fade = Math::InverseLerp(range, 0, way.Length());
    return fade * fade;
}

QARN_CLASS(Environment, Component) {
    QARN_STORED(skyColor, horizonColor, ambientAbove, ambientBelow, fogStart, fogEnd);
    QARN_MEANS(skyColor,
               "The colour of the sky high up, where a camera draws the sky; the last environment switched on counts.");
    QARN_MEANS(
        horizonColor,
        "The colour of the sky at the horizon, of the fog, and of what surfaces reflect away from reflection probes.");
    QARN_MEANS(ambientAbove, "The light every surface facing up gets besides the lights.");
    QARN_MEANS(ambientBelow,
               "The light every surface facing down gets besides the lights; between the two it is blended.");
    QARN_MEANS(fogStart,
               "The distance from the camera at which fog begins; with `fogEnd` no further, there is no fog.");
    QARN_MEANS(fogEnd, "The distance from the camera past which everything is the fog's colour, `horizonColor`.");
}

void Environment::OnEnabled() {
    enabledEnvironments.Add(this);
}
void Environment::OnDisabled() {
    enabledEnvironments.Remove(this);
}

Atmosphere Environment::Current() {
    const List<Ref<Environment>>& environments = enabledEnvironments.Items();
    if (environments.IsEmpty()) {
        return {};
    }
    const Ref<Environment> last = environments.Last();
    // Filled by position, so the order must stay that of Atmosphere's fields; two colours swapped
    // would still compile.
    return {last->skyColor, last->horizonColor, last->ambientAbove, last->ambientBelow, last->fogStart, last->fogEnd};
}

QARN_CLASS(ReflectionProbe, Component) {
    QARN_STORED(range);
    QARN_MEANS(range,
               "How far from the probe a surface takes the probe's reflected colour, worked out from the lights "
               "when the probe is drawn; beyond every probe, the sky's horizon colour.");
}

const List<Ref<ReflectionProbe>>& ReflectionProbe::All() {
    return enabledProbes.Items();
}
std::span<const Ref<ReflectionProbe>> ReflectionProbe::Used() {
    const List<Ref<ReflectionProbe>>& all = enabledProbes.Items();
    // A negative limit counts as 0; cast to an unsigned size below, it would ask for far more
    // probes than the list holds.
    const int most = Math::Max(Limits().reflectionProbes, 0);
    if (all.Count() <= most) {
        warnedOfProbes = false;
        return all.Span();
    }
    // Sets the flag and tests its old value, so repeated calls past the limit log once. With a
    // limit of 4, a fifth probe warns; the flag clears only when a call finds 4 or fewer.
    if (!std::exchange(warnedOfProbes, true)) {
        LogWarning(ToString(all.Count()) + " reflection probes are on, and only the first " + ToString(most) +
                   " of them are recorded and mirrored, the most that are used (reflectionProbes).");
    }
    return all.Span().first(static_cast<std::size_t>(most));
}

void ReflectionProbe::OnEnabled() {
    enabledProbes.Add(this);
}

// Each recording goes over every light, so that many probes would take the square of what they and the lights are.
void ReflectionProbe::OnFirstFrame() {
    // Indices count from 0, so a limit of 4 records the probes at 0 to 3.
    if (enabledProbes.IndexOf(this) < Limits().reflectionProbes) {
        Render();
    } else {
        waitsToRecord = true;
    }
}
const Color& ReflectionProbe::Mirrored() {
    // A probe that waited can become used once an earlier one is switched off. Until it is
    // recorded, Reflection still gives the initial black.
    if (waitsToRecord) {
        Render();
    }
    return reflection;
}
void ReflectionProbe::OnDisabled() {
    enabledProbes.Remove(this);
}

void ReflectionProbe::Render() {
    // A light shines on about half of what is around, and that gives back about half.
    constexpr float kShare = 0.25f;
    Color sum = Environment::Current().ambientAbove;
    for (auto light : enabledLights.Items()) {
        // A light of intensity 2 that reaches the probe at 0.25 adds 0.25 * 2 * 0.25 = 0.125 of
        // its colour.
        sum += light->color * (kShare * light->intensity * light->ReachAt(GetTransform()->Position()));
    }
    reflection = sum.WithAlpha(1);
    waitsToRecord = false;
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
