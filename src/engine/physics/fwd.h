/*
 * Declares the physics types by name, so that headers can refer to them without including their
 * full definitions.
 */
#pragma once

namespace Engine {

class BoxCollider;
class BoxCollider2D;
class CapsuleCollider;
class CharacterController;
class CircleCollider2D;
class Collider;
class Collider2D;
class ColliderBase;
class Rigidbody;
class Rigidbody2D;
class RigidbodyBase;
class PhysicsSpace;
class SphereCollider;
struct Collision;
struct Collision2D;
struct RaycastHit;
struct RaycastHit2D;
struct Volume;

}  // namespace Engine
