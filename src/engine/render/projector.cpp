/*
 * Keeps the enabled projectors in one shared list and, when a view is handed to one, casts a ray
 * along the object's forward axis and adds one flat square turned to the surface it hits. The hit
 * is not remembered, so the ray is cast again for each view.
 */
#include "engine/render/projector.h"

#include "engine/physics/physics.h"
#include "engine/render/view.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// Keeps the picture from flickering through the surface that it lies on.
constexpr float kLift = 0.02f;

LeavingList<Projector> enabledProjectors;

}  // namespace

QARN_CLASS(Projector, Component) {
    QARN_STORED(material, size, range, hitLayers);
    QARN_MEANS(material,
               "The picture laid, as a square decal, on the first surface straight ahead of the object; none, "
               "nothing is drawn.");
    QARN_MEANS(size, "The width and height of the square laid on the surface.");
    QARN_MEANS(range, "How far ahead of the object a surface is looked for; nothing within it, nothing is drawn.");
    QARN_MEANS(hitLayers, "The layers whose colliders the picture can be laid on.");
}

const List<Ref<Projector>>& Projector::All() {
    return enabledProjectors.Items();
}
void Projector::OnEnabled() {
    enabledProjectors.Add(this);
}
void Projector::OnDisabled() {
    enabledProjectors.Remove(this);
}

void Projector::Submit(View& view) {
    if (!material || !view.wantsSurfaces || !view.Shows(*Object())) {
        return;
    }
    const Ref<Transform> place = GetTransform();
    if (const auto hit = Physics::Raycast(Ray(place->Position(), place->Forward()), range, hitLayers)) {
        // The square looks into the surface, against the normal, and the object's up axis settles
        // how it is turned about that direction.
        const Quaternion rotation = Quaternion::LookRotation(-hit->normal, place->Up());
        // On a floor at y = 0 with the normal (0, 1, 0), the square lies at y = 0.02.
        const Matrix4 toWorld = Matrix4::TRS(hit->point + hit->normal * kLift, rotation, Vector3(size, size, 1));
        view.surfaces.Add({.material = &*material, .objectToWorld = view.Keep(toWorld)});
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
