/*
 * Offers the scene-wide physics functions as a thin layer over the 3D and 2D spaces. Rays, lines,
 * spheres and boxes narrow down to one cast function per space, which turns the space's hits into
 * the public hit types. The functions that return one hit take the first of the list, which the
 * space has sorted by distance. Gravity, stepping and resetting go straight to the spaces.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

template <class Hit>
std::optional<Hit> Nearest(const List<Hit>& hits) {
    return hits.IsEmpty() ? std::nullopt : std::optional(hits.First());
}

List<RaycastHit> Cast3D(const Volume& volume, Vector3 direction, float maxDistance, LayerMask layers) {
    return PhysicsSpace::Of3D().Cast(volume, direction, maxDistance, layers).Map([](const PhysicsSpace::Hit& hit) {
        return RaycastHit{As<Collider>(hit.collider), hit.collider->GetTransform(), hit.point, hit.normal,
                          hit.distance};
    });
}

List<RaycastHit2D> Cast2D(Vector2 origin, float radius, Vector2 direction, float maxDistance, LayerMask layers) {
    // The direction is given unit length here, so that `maxDistance` and the hit distances count
    // in world units however long the caller's vector is.
    auto hits = PhysicsSpace::Of2D().Cast(Volume::Sphere(Vector3(origin), radius), Vector3(direction.Normalized()),
                                          maxDistance, layers);
    return hits.Map([](const PhysicsSpace::Hit& hit) {
        return RaycastHit2D{As<Collider2D>(hit.collider), hit.collider->GetTransform(), hit.point.XY(), hit.normal.XY(),
                            hit.distance};
    });
}

}  // namespace

namespace Physics {

Vector3 Gravity() {
    return PhysicsSpace::Of3D().gravity;
}
void SetGravity(Vector3 gravity) {
    PhysicsSpace::Of3D().gravity = gravity;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // A ray is a sphere of radius 0, so both kinds of cast share one path.
    return SphereCast(ray, 0, maxDistance, layers);
}

List<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return SphereCastAll(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers) {
    // The segment's length is the limit, so nothing beyond `to` is hit.
    return Raycast({from, to - from}, Vector3::Distance(from, to), layers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    return Nearest(SphereCastAll(ray, radius, maxDistance, layers));
}

List<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    return Cast3D(Volume::Sphere(ray.origin, radius), ray.direction, maxDistance, layers);
}

std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfExtents, Quaternion rotation, float maxDistance,
                                  LayerMask layers) {
    return Nearest(Cast3D({ray.origin, rotation, Vector3::Abs(halfExtents)}, ray.direction, maxDistance, layers));
}

List<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    const Volume sphere = Volume::Sphere(center, radius);
    List<Ref<Collider>> found;
    // `Near` picks candidates by bounding box, so one near a corner of the sphere's box can still
    // lie outside the sphere; the measured gap decides. A gap of exactly 0 counts as touching, and
    // triggers are found too.
    for (const auto& [collider, volume] : PhysicsSpace::Of3D().Near(sphere.WorldBounds())) {
        if (layers.Contains(collider->Object()->Layer()) && MeasureGap(sphere, volume).distance <= 0) {
            found.Add(As<Collider>(collider));
        }
    }
    return found;
}

void Step(float deltaTime) {
    // Contact callbacks run inside a space's step, so those of the 3D step have finished before
    // any 2D body moves.
    PhysicsSpace::Of3D().Step(deltaTime);
    PhysicsSpace::Of2D().Step(deltaTime);
}

void Reset() {
    PhysicsSpace::Of3D().Reset();
    PhysicsSpace::Of2D().Reset();
}

}  // namespace Physics

namespace Physics2D {

Vector2 Gravity() {
    return PhysicsSpace::Of2D().gravity.XY();
}
void SetGravity(Vector2 gravity) {
    PhysicsSpace::Of2D().gravity = Vector3(gravity);
}

std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers) {
    return CircleCast(origin, 0, direction, maxDistance, layers);
}

List<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float maxDistance, LayerMask layers) {
    return Cast2D(origin, 0, direction, maxDistance, layers);
}

std::optional<RaycastHit2D> Linecast(Vector2 from, Vector2 to, LayerMask layers) {
    // From (0, 0) to (3, 4) the limit is 5, and `Cast2D` shortens the direction to (0.6, 0.8).
    return Raycast(from, to - from, Vector2::Distance(from, to), layers);
}

std::optional<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction, float maxDistance,
                                       LayerMask layers) {
    return Nearest(Cast2D(origin, radius, direction, maxDistance, layers));
}

}  // namespace Physics2D
}  // namespace Engine
