#include "engine/render/view.h"

#include "engine/render/drawing_order.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

/// The directional lights by brightness, then the others that reach into the view by distance.
List<Ref<Light>> ChooseLights(const View& view) {
    List<Ref<Light>> lights = Light::All().Filter([&](Ref<Light> light) {
        const Bounds reach(light->GetTransform()->Position(), Vector3::One() * (2 * light->range));
        return light->kind == LightKind::Directional || (light->range > 0 && view.frustum.Intersects(reach));
    });
    lights.SortBy([&](Ref<Light> light) {
        const bool local = light->kind != LightKind::Directional;
        return std::pair(local,
                         local ? Vector3::Distance(light->GetTransform()->Position(), view.eye) : -light->intensity);
    });
    return lights.Slice(0, Math::Min(lights.Count(), View::kMaxLights));
}

ShadowVolume FitShadows(const View& view, const Quaternion& lightRotation) {
    const QualityLevel& quality = Quality::Current();
    const int mapSize = 512 << Math::Clamp(static_cast<int>(quality.shadowResolution), 0, 3);
    const float radius = 0.65f * quality.shadowDistance;
    const float texelSize = 2 * radius / static_cast<float>(mapSize);

    // Moving by whole texels keeps the shadows' edges from crawling as the camera moves.
    Vector3 center = lightRotation.Inverse() * (view.eye + view.rotation * Vector3(0, 0, quality.shadowDistance / 2));
    center.x = Math::Round(center.x / texelSize) * texelSize;
    center.y = Math::Round(center.y / texelSize) * texelSize;
    const Matrix4 worldToMap = Matrix4::Orthographic(-radius, radius, -radius, radius, -3 * radius, 3 * radius) *
                               Matrix4::Translate(-center) * Matrix4::Rotate(lightRotation.Inverse());
    return {worldToMap, Frustum(worldToMap), mapSize, texelSize};
}

Color ReflectionAt(const Vector3& point, const Atmosphere& atmosphere) {
    for (const Ref<ReflectionProbe>& probe : ReflectionProbe::Used()) {
        if (Vector3::Distance(probe->GetTransform()->Position(), point) <= probe->range) {
            return probe->Mirrored();
        }
    }
    return atmosphere.horizonColor;
}

}  // namespace

const Matrix4& Surface::ToWorld() const {
    static constexpr Matrix4 kUnmoved = Matrix4::Identity();
    return jointCount > 0 ? kUnmoved : *objectToWorld;
}

View::View(Ref<Camera> camera, bool wantsSurfaces)
    : camera(camera),
      eye(camera->GetTransform()->Position()),
      rotation(camera->GetTransform()->Rotation()),
      forward(rotation * Vector3::Forward()),
      worldToClip(camera->WorldToClip()),
      frustum(worldToClip),
      atmosphere(Environment::Current()),
      wantsSurfaces(wantsSurfaces) {
    if (!wantsSurfaces) {
        return;
    }
    for (auto light : ChooseLights(*this)) {
        const Ref<Transform> place = light->GetTransform();
        if (lights.empty() && light->kind == LightKind::Directional && light->shadows &&
            Quality::Current().shadowDistance > 0) {
            shadow = FitShadows(*this, place->Rotation());
        }
        lights.push_back({light->kind, place->Position(), place->Forward(), light->color, light->intensity,
                          light->range, light->spotAngle});
    }
}

bool View::Shows(const WorldObject& object) const {
    return camera->visibleLayers.Contains(object.Layer());
}

std::span<const Matrix4> View::JointsOf(const Surface& surface) const {
    return std::span(jointMatrices).subspan(surface.firstJoint, surface.jointCount);
}

const Matrix4* View::Keep(const Matrix4& objectToWorld) {
    return &keptMatrices.emplace_back(objectToWorld);
}

void View::Settle() {
    // Each surface once, while a renderer's own are at hand, rather than in a pass of its own over thousands of them.
    for (Surface& surface : surfaces.Span().subspan(keys.size())) {
        const Material& material = *surface.material;
        const Vector3 position = surface.Place();
        // A cut-out leaves its pixels out or draws them opaque, whatever their alpha.
        surface.blended = material.alphaCutoff <= 0 &&
                          (material.transparent || material.mask || material.color.a * surface.tint.a < 1);
        surface.castsShadow = surface.castsShadow && !surface.blended;
        const float distance = Vector3::Dot(position - eye, forward);
        surface.reflection = ReflectionAt(position, atmosphere);
        keys.push_back(surface.blended ? DrawingKey(true, surface.sortingOrder, -distance)
                                       : DrawingKey(false, 0, distance));
    }
}

void View::Finish() {
    Settle();
    // Solid surfaces from near to far, so that hidden pixels are not shaded; then blended ones from far to near. Each
    // surface is moved once rather than copied, since there may be thousands.
    // The sort keeps ties as they come, so surfaces that come in drawing order already stay as they are; not so where a
    // distance is not a number, which the sort places by its own comparisons.
    const bool anyNaN = std::ranges::any_of(keys, [](const DrawingKey& key) { return std::isnan(std::get<2>(key)); });
    if (!anyNaN && std::ranges::is_sorted(keys)) {
        return;
    }
    const std::vector<int> order = DrawingOrder(keys);
    // The order is followed in place, a cycle of places at a time, so that no second list of them is filled. The keys
    // go with their surfaces.
    const std::span<Surface> all = surfaces.Span();
    std::vector<bool> placed(all.size());
    for (int start = 0; start < static_cast<int>(all.size()); ++start) {
        if (placed[start] || order[start] == start) {
            continue;
        }
        Surface held = std::move(all[start]);
        const DrawingKey heldKey = keys[start];
        int to = start;
        for (int from = order[to]; from != start; from = order[to]) {
            all[to] = std::move(all[from]);
            keys[to] = keys[from];
            placed[to] = true;
            to = from;
        }
        all[to] = std::move(held);
        keys[to] = heldKey;
        placed[to] = true;
    }
}

}  // namespace Engine
