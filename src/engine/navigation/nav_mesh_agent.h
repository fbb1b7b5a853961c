#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace Engine {

/// Walks its object over the navigation mesh. Agents do not avoid each other.
class NavMeshAgent : public Component {
    QARN_DECLARE(NavMeshAgent);

public:
    float speed = 3.5f;
    float acceleration = 20;
    /// In degrees per second; 0 leaves the rotation alone.
    float angularSpeed = 540;
    float stoppingDistance = 0;
    /// The height of the object above the ground.
    float baseOffset = 0;
    int areaMask = Navigation::kAllAreas;

    /// Whether the agent is enabled and stands on the mesh or close to it.
    bool IsOnNavMesh();

    /// Heads for the nearest point that can be reached; false off the mesh.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return destination; }
    bool HasPath() const { return !path.IsEmpty(); }
    void ResetPath();

    /// A stopped agent keeps its path.
    bool IsStopped() const { return stopped; }
    void Stop() { stopped = true; }
    void Resume() { stopped = false; }

    /// Puts the agent on the mesh near `position` and drops its path; false when the mesh is too far from there.
    bool Warp(Vector3 position);

    Vector3 Velocity() const { return velocity; }

    void OnFrame() override;
    void OnDisabled() override;

private:
    std::optional<Vector3> GroundBelow(Vector3 position) const;
    Vector3 Feet();
    void StandAt(Vector3 ground);
    float RemainingDistance(Vector3 from) const;
    Vector3 Advance(Vector3 from, float distance);
    void FaceForward(float deltaTime);

    Vector3 destination;
    /// The corners that lie ahead.
    List<Vector3> path;
    /// Where the agent last stood on its path; when something else has moved it since, it plans again.
    Vector3 lastFeet;
    Vector3 velocity;
    float pace = 0;
    bool stopped = false;
};

}  // namespace Engine
