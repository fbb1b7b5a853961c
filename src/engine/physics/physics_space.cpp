/*
 * Keeps the colliders and bodies of one space, moves the bodies and finds what touches. A step
 * refreshes changed colliders, hands obstacles and then dynamic bodies to the solver, copies the
 * motion back to the transforms, and compares the new contacts with the previous ones. Searches go
 * through a tree of bounding boxes, and casts then sweep against the exact volumes. Colliders and
 * bodies draw their ids from one counter, so both can be keys in the same solver. Removed items
 * leave gaps, which are closed before a step or a search.
 */
#include "engine/physics/physics_space.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody_base.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

/// Solvers and controllers come to rest a little short of what they lean on.
constexpr float kContactDistance = 0.02f;

bool IsDynamic(const Ref<RigidbodyBase>& body) {
    return body && !body->isKinematic;
}

bool Resemble(const BodyShape& a, const BodyShape& b) {
    return a.mass == b.mass && a.freezeRotation == b.freezeRotation &&
           std::ranges::equal(a.parts, b.parts, &Volume::Resembles);
}

Vector3 FiniteOrZero(Vector3 v) {
    return v.IsFinite() ? v : Vector3::Zero();
}

Vector3 Slowed(Vector3 velocity, float drag, float deltaTime) {
    return FiniteOrZero(velocity / (1 + Math::Max(drag, 0.0f) * deltaTime));
}

/// Whether a collider's object or one above it has a character controller, asked once for each run of colliders on
/// one object: asking for each of many colliders on one object looked through all of them every time.
class ControllerAbove {
public:
    bool Of(const ColliderBase& collider, const Transform& transform) {
        if (&transform != last) {
            last = &transform;
            answer = !collider.GetComponentInParent<CharacterController>().IsNull();
        }
        return answer;
    }

private:
    const Transform* last = nullptr;
    bool answer = false;
};

}  // namespace

// Never destroyed: they hold references, which must not be released after the heap has gone.
PhysicsSpace& PhysicsSpace::Of3D() {
    static auto* space = new PhysicsSpace(/*flat=*/false);
    return *space;
}

PhysicsSpace& PhysicsSpace::Of2D() {
    static auto* space = new PhysicsSpace(/*flat=*/true);
    return *space;
}

bool PhysicsSpace::Entry::Collides() const {
    return isController || IsDynamic(body);
}

void PhysicsSpace::AddCollider(Ref<ColliderBase> collider) {
    // Gaps may fill up to half the list before they are closed: 10 entries with 5 gaps stay as
    // they are, with 6 they are closed first.
    if (gaps > static_cast<int>(entries.size()) / 2) {
        CloseGaps();
    }
    collider->spacePlace = static_cast<int>(entries.size());
    Entry& entry = entries.emplace_back();
    // Ids grow and entries are appended, so the list stays sorted by id, which the binary search
    // in `Find` needs. Enabling a collider again gives it a new id.
    entry.id = collider->spaceId = ++lastId;
    entry.collider = collider;
    entry.transform = collider->GetTransform();
    entry.isController = Is<CharacterController>(collider);
}

// The entry stays as a gap, so that a scene's colliders leave one after another without moving the rest. A gap is
// known by its empty collider, and nothing reads the rest of it before `CloseGaps` drops it, so only what it holds is
// let go.
void PhysicsSpace::RemoveCollider(Ref<ColliderBase> collider) {
    if (Entry* entry = EntryOf(*collider)) {
        collider->spacePlace = -1;
        // The id itself is left in the gap, so the list remains sorted.
        tree.Remove(entry->id);
        DropFromSolver(entry->id);
        entry->collider.Reset();
        entry->transform.Reset();
        entry->body.Reset();
        ++gaps;
    }
}

void PhysicsSpace::CloseGaps() {
    if (gaps > 0) {
        DropGaps(entries, &Entry::collider);
        gaps = 0;
    }
    if (bodyGaps > 0) {
        DropGaps(bodies, &Body::component);
        bodyGaps = 0;
    }
}

// Those before the first gap stay where they are.
template <class Item, class Owner>
void PhysicsSpace::DropGaps(std::vector<Item>& items, Ref<Owner> Item::*owner) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if ((items[i].*owner).IsNull()) {
            continue;
        }
        // Moving items down keeps their order, and a moved item's owner must learn its new place
        // or `EntryOf` would miss it: of A, gap, C, the last goes from place 2 to 1.
        if (kept != i) {
            items[kept] = std::move(items[i]);
            (items[kept].*owner)->spacePlace = static_cast<int>(kept);
        }
        ++kept;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}

void PhysicsSpace::AddBody(Ref<RigidbodyBase> body) {
    if (bodyGaps > static_cast<int>(bodies.size()) / 2) {
        CloseGaps();
    }
    body->spacePlace = static_cast<int>(bodies.size());
    bodies.push_back({++lastId, body, {}, {}});
}

// The body leaves a gap, as a collider does.
void PhysicsSpace::RemoveBody(Ref<RigidbodyBase> body) {
    const int place = body->spacePlace;
    if (place < 0 || place >= static_cast<int>(bodies.size())) {
        return;
    }
    Body& found = bodies[static_cast<std::size_t>(place)];
    // `Reset` leaves old places in the components, and such a place may now belong to another
    // body, so the component itself is compared.
    if (found.component != body) {
        return;
    }
    body->spacePlace = -1;
    DropFromSolver(found.id);
    found.component.Reset();
    found.shape.reset();
    ++bodyGaps;
}

void PhysicsSpace::Reset() {
    for (const Entry& entry : entries) {
        tree.Remove(entry.id);
        solids.Remove(entry.id);
    }
    for (const Body& body : bodies) {
        solids.Remove(body.id);
    }
    entries.clear();
    gaps = 0;
    bodies.clear();
    bodyGaps = 0;
    contacts.clear();
    solver.reset();
    gravity = Physics::kDefaultGravity;
}

PhysicsSpace::Entry* PhysicsSpace::EntryOf(const ColliderBase& collider) {
    const int place = collider.spacePlace;
    if (place < 0 || place >= static_cast<int>(entries.size())) {
        return nullptr;
    }
    Entry& entry = entries[static_cast<std::size_t>(place)];
    return entry.collider.Get() == &collider ? &entry : nullptr;
}

PhysicsSpace::Entry* PhysicsSpace::Find(int id) {
    auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return found != entries.end() && found->id == id && !found->collider.IsNull() ? &*found : nullptr;
}

void PhysicsSpace::Refresh(Entry& entry) {
    Volume volume = entry.collider->WorldVolume();
    // Stored before the finite check, so that the next step doesn't try a volume that isn't finite
    // again unless something changes. Until then the entry keeps its last finite volume.
    entry.revision = entry.transform->Revision();
    entry.measures = entry.collider->Measures();
    if (!volume.IsFinite()) {
        return;
    }
    // Once a step has settled the entry, a new centre or rotation marks it as roaming, and
    // `Scenery` leaves it out from then on. Being placed before the first step doesn't count.
    entry.roams |= entry.settled && (volume.center != entry.volume.center || volume.rotation != entry.volume.rotation);
    entry.volume = volume;
    tree.Place(entry.id, volume.WorldBounds());
    // A changed collider gets another try at a crowded place, and an obstacle leaves the solver so
    // that `UpdateObstacles` adds it again at its new pose.
    entry.isCrowdedOut = false;
    if (std::exchange(entry.isObstacle, false)) {
        DropFromSolver(entry.id);
    }
}

void PhysicsSpace::RefreshMoved() {
    for (Entry& entry : entries) {
        // Looks at the transform alone, so a changed size waits for `PrepareColliders`.
        if (entry.revision != entry.transform->Revision()) {
            Refresh(entry);
        }
    }
}

std::vector<PhysicsSpace::Placed> PhysicsSpace::Near(const Bounds& bounds) {
    CloseGaps();
    RefreshMoved();
    std::vector<Placed> found;
    for (int id : tree.Find([&](const Bounds& node) { return node.Intersects(bounds); })) {
        const Entry& entry = *Find(id);
        found.push_back({entry.collider, entry.volume});
    }
    return found;
}

std::vector<PhysicsSpace::Placed> PhysicsSpace::Scenery() {
    CloseGaps();
    std::vector<Placed> found;
    ControllerAbove controllerAbove;
    for (Entry& entry : entries) {
        Refresh(entry);
        ColliderBase& collider = *entry.collider;
        if (!collider.isTrigger && !entry.roams && !collider.AttachedBody() &&
            !controllerAbove.Of(collider, *entry.transform)) {
            found.push_back({entry.collider, entry.volume});
        }
    }
    return found;
}

List<PhysicsSpace::Hit> PhysicsSpace::Cast(const Volume& volume, Vector3 direction, float maxDistance,
                                           LayerMask layers) {
    CloseGaps();
    RefreshMoved();
    const Ray path(volume.center, direction);
    const Vector3 reach = volume.WorldBounds().extents;
    // Growing the box by the cast shape's half extents lets a plain ray stand for the shape: a
    // sphere of radius 0.5 meets a box of half extent 1 as a ray meets one of 1.5. This can let in
    // a near miss, which `Sweep` then rules out.
    auto liesOnPath = [&](Bounds node) {
        node.extents += reach;
        std::optional<float> distance = node.Raycast(path);
        return distance && *distance <= maxDistance;
    };
    List<Hit> hits;
    for (int id : tree.Find(liesOnPath)) {
        const Entry& entry = *Find(id);
        if (!layers.Contains(entry.collider->Object()->Layer())) {
            continue;
        }
        if (auto hit =
                Sweep(volume, direction, maxDistance, entry.volume, flat ? StartInside::Hit : StartInside::Miss)) {
            hits.Add({*hit, entry.collider});
        }
    }
    hits.SortBy([](const Hit& hit) { return hit.distance; });
    return hits;
}

void PhysicsSpace::Step(float deltaTime) {
    CloseGaps();
    PrepareColliders();
    MoveBodies(deltaTime);
    // Contacts are searched after the move, so they match the new positions, and the new set is
    // stored before any callback runs.
    const Contacts before = std::exchange(contacts, FindContacts());
    ReportContacts(before, contacts);
}

void PhysicsSpace::PrepareColliders() {
    ControllerAbove controllerAbove;
    for (Entry& entry : entries) {
        if (entry.revision != entry.transform->Revision() || entry.measures != entry.collider->Measures()) {
            Refresh(entry);
        }
        if (!std::exchange(entry.settled, true)) {
            entry.roams = controllerAbove.Of(*entry.collider, *entry.transform);
        }
        entry.body.Reset();
    }
    for (const Body& body : bodies) {
        for (auto collider : body.component->Colliders()) {
            if (Entry* entry = EntryOf(*collider)) {
                entry->body = body.component;
                // A collider that was refreshed or newly joined to a left-out body would otherwise
                // take part without it.
                if (body.isCrowdedOut && !entry->isCrowdedOut) {
                    LeaveOut(*entry);
                }
            }
        }
    }
}

void PhysicsSpace::MoveBodies(float deltaTime) {
    std::vector<Body*> moving;
    for (Body& body : bodies) {
        if (IsDynamic(body.component) && body.component->WorldCenterOfMass().IsFinite()) {
            moving.push_back(&body);
        } else {
            // Kinematic bodies and those without a finite centre leave the solver; clearing the
            // shape makes `HandToSolver` add them afresh once they can move again.
            DropFromSolver(body.id);
            body.shape.reset();
            Stop(*body.component);
        }
    }
    if (moving.empty()) {
        return;
    }
    if (!solver) {
        solver = flat ? CreateSolver2D() : CreateSolver3D();
    }
    // Obstacles go first, so they take their places in the crowd count before new bodies do.
    UpdateObstacles();
    std::erase_if(moving, [&](Body* body) { return !HandToSolver(*body, deltaTime); });
    WarnOfCrowds();
    solver->Advance(deltaTime);
    for (Body* body : moving) {
        TakeFromSolver(*body);
    }
    RefreshMoved();
}

void PhysicsSpace::UpdateObstacles() {
    for (Entry& entry : entries) {
        // Colliders of kinematic bodies are obstacles too. An obstacle that moved had its flag
        // cleared by `Refresh`, so it differs from `wanted` here and is added again.
        const bool wanted = !entry.collider->isTrigger && !IsDynamic(entry.body);
        if (wanted == std::exchange(entry.isObstacle, wanted)) {
            continue;
        }
        if (!wanted) {
            DropFromSolver(entry.id);
            continue;
        }
        const Volume& volume = entry.volume;
        if (!entry.isCrowdedOut && IsCrowded(volume.center, *entry.collider)) {
            LeaveOut(entry);
        }
        if (entry.isCrowdedOut) {
            // Set back because the solver doesn't hold it. `isCrowdedOut` stays set, so later
            // steps skip the count until `Refresh` clears it.
            entry.isObstacle = false;
            continue;
        }
        solver->Add(entry.id, {{{{}, {}, volume.halfExtents, volume.radius}}},
                    {volume.center, volume.rotation, {}, {}});
        solids.Place(entry.id, volume.WorldBounds());
    }
}

bool PhysicsSpace::HandToSolver(Body& body, float deltaTime) {
    RigidbodyBase& component = *body.component;
    if (body.isCrowdedOut) {
        Stop(component);
        return false;
    }
    const Quaternion rotation = component.GetTransform()->Rotation();
    BodyMotion& motion = body.motion;
    motion.position = component.WorldCenterOfMass();
    motion.rotation = flat ? FromRollRadians(RollRadians(rotation)) : rotation;
    // Gravity is added before drag: from rest, -9.81 at factor 1 over 0.02 seconds gives about
    // -0.196.
    motion.velocity =
        Slowed(component.velocity + gravity * (component.GravityFactor() * deltaTime), component.drag, deltaTime);
    motion.angularVelocity = component.freezeRotation
                                 ? Vector3::Zero()
                                 : Slowed(component.angularVelocity, component.angularDrag, deltaTime);

    BodyShape shape{{}, component.SafeMass(), component.freezeRotation};
    // Parts are kept relative to the centre of mass, so a body that just moves or turns keeps its
    // shape and needn't be added to the solver again.
    const Quaternion toBody = motion.rotation.Inverse();
    Bounds bounds(motion.position, Vector3::Zero());
    for (const Volume& part : component.SolidParts()) {
        shape.parts.push_back(
            {toBody * (part.center - motion.position), toBody * part.rotation, part.halfExtents, part.radius});
        bounds.Encapsulate(part.WorldBounds());
    }
    if (!body.shape || !Resemble(*body.shape, shape)) {
        // The old entry goes before the count, so that the body doesn't crowd itself out.
        DropFromSolver(body.id);
        body.shape.reset();
        if (IsCrowded(motion.position, component)) {
            body.isCrowdedOut = true;
            LeaveOut(body);
            Stop(component);
            return false;
        }
        solver->Add(body.id, shape, motion);
        body.shape = std::move(shape);
    }
    solids.Place(body.id, bounds);
    // Taking the impulse also clears it, so it acts in one step.
    solver->SetMotion(body.id, motion, FiniteOrZero(std::exchange(component.angularImpulse, {})));
    return true;
}

// Clears the impulse too, so that none builds up while the body isn't simulated.
void PhysicsSpace::Stop(RigidbodyBase& body) {
    body.velocity = body.angularVelocity = body.angularImpulse = {};
}

void PhysicsSpace::TakeFromSolver(Body& body) {
    BodyMotion after = solver->Motion(body.id);
    if (flat) {
        after.position.z = body.motion.position.z;
    }
    body.component->velocity = after.velocity;
    body.component->angularVelocity = after.angularVelocity;

    Ref<Transform> transform = body.component->GetTransform();
    // The solver moves the centre of mass, so the object's origin is swung around it. With the
    // centre staying at (1, 0, 0) and the origin at zero, a quarter turn about z takes the offset
    // (-1, 0, 0) to (0, -1, 0) and the origin to (1, -1, 0). Applying the turn, not the solver's
    // rotation, keeps the tilt that 2D motion leaves out.
    Quaternion turn = body.component->freezeRotation ? Quaternion() : after.rotation * body.motion.rotation.Inverse();
    Vector3 fromCenter = transform->Position() - body.motion.position;
    transform->SetPositionAndRotation(after.position + turn * fromCenter, (turn * transform->Rotation()).Normalized());
}

void PhysicsSpace::DropFromSolver(int id) {
    if (solver) {
        solver->Remove(id);
    }
    solids.Remove(id);
}

// Counted no further than the limit, so that each solid handed to the solver costs no more than that many.
bool PhysicsSpace::IsCrowded(Vector3 center, Component& solid) {
    const int most = Limits().solidsInOnePlace;
    // With a limit of 3, a solid is refused when its centre lies in the boxes of three others.
    if (solids.Count([&](const Bounds& node) { return node.Contains(center); }, most) < most) {
        return false;
    }
    // The test has a side effect: a refused solid is counted, and the first one is named in the
    // warning.
    if (crowdedOut++ == 0) {
        firstCrowdedOut = solid.Object()->Name();
    }
    return true;
}

void PhysicsSpace::LeaveOut(Entry& entry) {
    entry.isCrowdedOut = true;
    // Out of the tree, it is missed by casts, overlap searches and contacts until `Refresh` puts
    // it back.
    tree.Remove(entry.id);
}

void PhysicsSpace::LeaveOut(const Body& body) {
    for (auto collider : body.component->Colliders()) {
        if (Entry* entry = EntryOf(*collider); entry && !entry->isCrowdedOut) {
            LeaveOut(*entry);
        }
    }
}

void PhysicsSpace::WarnOfCrowds() {
    if (crowdedOut == 0) {
        return;
    }
    const std::string others = crowdedOut > 1 ? ", and " + ToString(crowdedOut - 1) + " more with it" : "";
    LogWarning("\"" + firstCrowdedOut + "\" in the scene \"" + Scenes::Active().name + "\" is left out of the physics" +
               others + ": " + ToString(Limits().solidsInOnePlace) +
               " colliders and bodies already hold its place, the most that one place holds (solidsInOnePlace).");
    crowdedOut = 0;
}

// Only what can move looks around, so a trigger never reports the floor that it stands on.
Contacts PhysicsSpace::FindContacts() {
    Contacts found;
    for (const Entry& entry : entries) {
        if (!entry.IsMobile() || entry.isCrowdedOut) {
            continue;
        }
        const Bounds bounds = entry.volume.WorldBounds();
        for (int id : tree.Find([&](const Bounds& node) { return node.Intersects(bounds); })) {
            const Entry& other = *Find(id);
            // Two mobile entries would find each other twice, so the pair is taken from the lower
            // id: 3 takes 7, and 7 skips 3. The test also drops the entry itself. An immobile one
            // is taken whatever its id.
            if (other.IsMobile() && other.id <= entry.id) {
                continue;
            }
            // The lower id goes first, so a pair has the same key in every step and can be matched
            // with the step before.
            const auto& [first, second] = entry.id < other.id ? std::tie(entry, other) : std::tie(other, entry);
            if (std::optional<Contact> contact = Touch(first, second)) {
                found.emplace(std::pair(first.id, second.id), std::move(*contact));
            }
        }
    }
    return found;
}

std::optional<Contact> PhysicsSpace::Touch(const Entry& first, const Entry& second) {
    const bool isTrigger = first.collider->isTrigger || second.collider->isTrigger;
    const bool areOneThing = first.transform == second.transform || (first.body && first.body == second.body);
    // A solid pair needs a dynamic body or a controller on one side, so two kinematic bodies
    // report nothing unless a trigger is involved.
    if (areOneThing || !(isTrigger || first.Collides() || second.Collides())) {
        return std::nullopt;
    }
    const Gap gap = MeasureGap(first.volume, second.volume);
    // Solids at rest keep a small gap, so a distance of 0.01 still counts as touching for them but
    // not for a trigger.
    if (gap.distance > (isTrigger ? 0 : kContactDistance)) {
        return std::nullopt;
    }
    return Contact{{first.collider, first.body}, {second.collider, second.body}, isTrigger, {gap.point, gap.normal}};
}

}  // namespace Engine
