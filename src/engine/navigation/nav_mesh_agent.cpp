/*
 * Walks an object along a path over the current navigation mesh, one stride a frame.
 * SetDestination fetches the corners ahead, and OnFrame uses them up from the front of `path`,
 * sets the object on the ground and turns it. Feet and StandAt convert between the object's
 * position and the ground under it, while `lastFeet` holds where the agent last stood, so that a
 * move from elsewhere shows.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// How far from the mesh an agent still finds it.
constexpr Vector3 kReach(1, 1.5f, 1);

// Leaves height out, so that a corner counts as reached even where its height differs from the
// agent's.
float LevelDistance(Vector3 a, Vector3 b) {
    return Vector2::Distance(a.XZ(), b.XZ());
}

}  // namespace

QARN_CLASS(NavMeshAgent, Component) {
    QARN_STORED(speed, acceleration, angularSpeed, stoppingDistance, baseOffset, areaMask);
    QARN_MEANS(speed, "The most speed the agent walks its path at, in units a second.");
    QARN_MEANS(acceleration, "How fast the agent's pace comes up to `speed`, in units a second each second.");
    QARN_MEANS(angularSpeed,
               "How fast the agent turns to face the way it walks, in degrees a second; 0 never turns it.");
    QARN_MEANS(stoppingDistance, "The agent stops this far short of its destination.");
    QARN_MEANS(baseOffset, "How far above the navigation mesh the object's origin stands.");
    QARN_MEANS(areaMask, "The areas of the navigation mesh the agent may walk on and stand on.");
}

bool NavMeshAgent::IsOnNavMesh() {
    return IsActiveAndEnabled() && GroundBelow(Feet());
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsOnNavMesh()) {
        return false;
    }
    destination = target;
    lastFeet = Feet();
    path = Navigation::CurrentMesh().FindPath(lastFeet, target, areaMask);
    return true;
}

void NavMeshAgent::ResetPath() {
    path.Clear();
    velocity = {};
    pace = 0;
}

bool NavMeshAgent::Warp(Vector3 position) {
    // Without ground near the position, the agent keeps both its place and its path.
    std::optional<Vector3> ground = GroundBelow(position);
    if (ground) {
        ResetPath();
        StandAt(*ground);
    }
    return ground.has_value();
}

void NavMeshAgent::OnDisabled() {
    ResetPath();
}

void NavMeshAgent::OnFrame() {
    const float deltaTime = Time::Delta();
    velocity = {};
    // Something else has moved the object, so the path is planned again from where it stands now;
    // off the mesh that fails and the path is dropped.
    if (HasPath() && !stopped && Vector3::Distance(Feet(), lastFeet) > 0.01f && !SetDestination(destination)) {
        ResetPath();
    }
    if (!HasPath() || stopped) {
        // A stopped agent keeps its path but has to gather speed again from 0.
        pace = 0;
        return;
    }
    if (deltaTime <= 0) {
        return;
    }
    const Vector3 from = Feet();
    const float remaining = Math::Max(RemainingDistance(from) - stoppingDistance, 0.0f);
    pace = Math::MoveTowards(pace, Math::Max(speed, 0.0f), acceleration * deltaTime);
    // Never past the end: at pace 3 and 0.02 seconds the stride is 0.06, but with 0.04 remaining
    // it is 0.04, and the path is then cleared below.
    const float stride = Math::Min(pace * deltaTime, remaining);
    const Vector3 ahead = Advance(from, stride);
    StandAt(ahead.WithY(GroundBelow(ahead).value_or(ahead).y));
    // StandAt has just set `lastFeet`, so this is the distance really covered, climbs included.
    // FaceForward reads it next.
    velocity = (lastFeet - from) / deltaTime;
    FaceForward(deltaTime);
    if (stride >= remaining) {
        path.Clear();
    }
}

std::optional<Vector3> NavMeshAgent::GroundBelow(Vector3 position) const {
    return Navigation::CurrentMesh().Nearest(position, kReach, areaMask);
}

Vector3 NavMeshAgent::Feet() {
    return GetTransform()->Position() - Vector3::Up() * baseOffset;
}

void NavMeshAgent::StandAt(Vector3 ground) {
    GetTransform()->SetPosition(ground + Vector3::Up() * baseOffset);
    lastFeet = ground;
}

float NavMeshAgent::RemainingDistance(Vector3 from) const {
    float distance = 0;
    for (Vector3 corner : path) {
        // The exchange returns the previous point and moves `from` on to this corner.
        distance += LevelDistance(std::exchange(from, corner), corner);
    }
    return distance;
}

// Uses up corners within reach and spends the rest towards the next: with 0.5 to go and a corner
// 0.2 away, 0.3 is left after it.
Vector3 NavMeshAgent::Advance(Vector3 from, float distance) {
    while (HasPath() && LevelDistance(from, path.First()) <= distance) {
        distance -= LevelDistance(from, path.First());
        from = path.TakeFirst();
    }
    return HasPath() ? Vector3::MoveTowards(from, path.First().WithY(from.y), distance) : from;
}

void NavMeshAgent::FaceForward(float deltaTime) {
    // Levelled so that slopes do not tilt the agent; a zero heading has no direction to face.
    const Vector3 heading = velocity.WithY(0);
    if (angularSpeed > 0 && heading != Vector3::Zero()) {
        Ref<Transform> transform = GetTransform();
        transform->SetRotation(Quaternion::RotateTowards(transform->Rotation(), Quaternion::LookRotation(heading),
                                                         angularSpeed * deltaTime));
    }
}

}  // namespace Engine
