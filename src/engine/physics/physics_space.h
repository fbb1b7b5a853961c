#pragma once

#include "engine/physics/bounds_tree.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver.h"

namespace Engine {

/// The enabled colliders and bodies of the 3D or of the 2D physics. Queries and contacts are worked out here, alike for
/// both; a solver only moves the bodies, and costs nothing while there are none.
class PhysicsSpace {
public:
    struct Placed {
        Ref<ColliderBase> collider;
        Volume volume;
    };

    struct Hit : SweepHit {
        Ref<ColliderBase> collider;
    };

    static PhysicsSpace& Of3D();
    static PhysicsSpace& Of2D();

    Vector3 gravity = Physics::kDefaultGravity;

    void AddCollider(Ref<ColliderBase> collider);
    void RemoveCollider(Ref<ColliderBase> collider);
    void AddBody(Ref<RigidbodyBase> body);
    void RemoveBody(Ref<RigidbodyBase> body);

    /// The colliders that may reach into the bounds, oldest first.
    std::vector<Placed> Near(const Bounds& bounds);
    /// The solid colliders that nothing carries and that have not moved.
    std::vector<Placed> Scenery();
    /// Nearest first. `direction` is a unit vector.
    List<Hit> Cast(const Volume& volume, Vector3 direction, float maxDistance, LayerMask layers);

    void Step(float deltaTime);
    void Reset();

private:
    /// The references come first, so that a collider leaving clears them without reaching the rest of its entry.
    struct Entry {
        int id = 0;
        Ref<ColliderBase> collider;
        Ref<Transform> transform;
        /// As of the last step.
        Ref<RigidbodyBase> body;
        /// The transform's revision and the collider's measures when `volume` was taken.
        std::optional<std::uint64_t> revision;
        std::array<Vector3, 2> measures;
        Volume volume;
        bool isController = false;
        /// Has seen a step; until then it is only being put in its place.
        bool settled = false;
        /// Is part of a character, or has moved since it settled.
        bool roams = false;
        /// The solver has it as an obstacle, where it stands now.
        bool isObstacle = false;
        /// Is left out of the physics, where it stands now, for the solids around its centre: the solver does not have
        /// it, and neither a search nor a contact finds it.
        bool isCrowdedOut = false;

        bool IsMobile() const { return roams || body; }
        /// Whether its contacts with solid colliders count.
        bool Collides() const;
    };

    struct Body {
        int id = 0;
        Ref<RigidbodyBase> component;
        /// What the solver built it from, while it has it.
        std::optional<BodyShape> shape;
        /// Before the solver advances.
        BodyMotion motion;
        /// Is left out of the physics for the solids around its centre, with its colliders; it stays where it is.
        bool isCrowdedOut = false;
    };

    explicit PhysicsSpace(bool flat) : flat(flat) {}

    /// None for a collider that has left.
    Entry* Find(int id);
    Entry* EntryOf(const ColliderBase& collider);
    /// Drops the entries of colliders and bodies that have left; the walks over them call it first.
    void CloseGaps();
    /// Drops the items whose `owner` has left, keeping the order of the others, and tells each owner that moves where
    /// it now stands.
    template <class Item, class Owner>
    static void DropGaps(std::vector<Item>& items, Ref<Owner> Item::*owner);
    void Refresh(Entry& entry);
    void RefreshMoved();
    void PrepareColliders();

    void MoveBodies(float deltaTime);
    /// False for a body that the solver does not have, as one left out for a crowd.
    bool HandToSolver(Body& body, float deltaTime);
    void TakeFromSolver(Body& body);
    /// For a body that the solver does not move.
    static void Stop(RigidbodyBase& body);
    void UpdateObstacles();
    void DropFromSolver(int id);
    /// Whether the solver already has `solidsInOnePlace` solids whose bounds hold `center`, where `solid` is not to
    /// be handed to it; the step warns of those left out.
    bool IsCrowded(Vector3 center, Component& solid);
    void LeaveOut(Entry& entry);
    void LeaveOut(const Body& body);
    void WarnOfCrowds();

    Contacts FindContacts();
    static std::optional<Contact> Touch(const Entry& first, const Entry& second);

    bool flat;
    int lastId = 0;
    /// In order of their numbers. A collider that leaves leaves a gap, an entry without a collider, until `CloseGaps`,
    /// which runs before a walk, or before a new entry while the gaps outnumber the rest.
    std::vector<Entry> entries;
    int gaps = 0;
    /// In the order that they came; one that leaves leaves a gap, a body without a component, as a collider does.
    std::vector<Body> bodies;
    int bodyGaps = 0;
    BoundsTree tree;
    /// What the solver has, obstacles and bodies, where each was handed to it.
    BoundsTree solids;
    /// Left out of the solver for a crowd in this step, and the object of the first of them.
    int crowdedOut = 0;
    std::string firstCrowdedOut;
    std::unique_ptr<Solver> solver;
    Contacts contacts;
};

}  // namespace Engine
