#pragma once

#include "engine/physics/collision.h"

/// The scene's 3D colliders and bodies. A cast passes through whatever it starts in; lists of hits are nearest first.
namespace Engine::Physics {

inline constexpr Vector3 kDefaultGravity(0, -9.81f, 0);

Vector3 Gravity();
void SetGravity(Vector3 gravity);

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::kInfinity,
                                  LayerMask layers = LayerMask::DefaultCasts());
List<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::kInfinity,
                            LayerMask layers = LayerMask::DefaultCasts());
std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = LayerMask::DefaultCasts());
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Math::kInfinity,
                                     LayerMask layers = LayerMask::DefaultCasts());
List<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Math::kInfinity,
                               LayerMask layers = LayerMask::DefaultCasts());
std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfExtents, Quaternion rotation = {},
                                  float maxDistance = Math::kInfinity, LayerMask layers = LayerMask::DefaultCasts());
/// The colliders that touch the sphere, oldest first.
List<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::All());

/// Moves the bodies and reports the contacts, in 3D and then in 2D.
void Step(float deltaTime);
/// Forgets all colliders and bodies and restores the gravity, in 3D and 2D.
void Reset();

}  // namespace Engine::Physics

/// The scene's 2D colliders and bodies. A cast hits what it starts in, at distance 0.
namespace Engine::Physics2D {

Vector2 Gravity();
void SetGravity(Vector2 gravity);

std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float maxDistance = Math::kInfinity,
                                    LayerMask layers = LayerMask::DefaultCasts());
List<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float maxDistance = Math::kInfinity,
                              LayerMask layers = LayerMask::DefaultCasts());
std::optional<RaycastHit2D> Linecast(Vector2 from, Vector2 to, LayerMask layers = LayerMask::DefaultCasts());
std::optional<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction,
                                       float maxDistance = Math::kInfinity,
                                       LayerMask layers = LayerMask::DefaultCasts());

}  // namespace Engine::Physics2D
