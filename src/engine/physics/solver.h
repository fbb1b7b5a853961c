#pragma once

#include "engine/physics/volume.h"

namespace Engine {

/// What a solver builds a body from.
struct BodyShape {
    /// Around the centre of mass.
    std::vector<Volume> parts;
    /// 0 for an obstacle, which nothing moves.
    float mass = 0;
    bool freezeRotation = false;
};

/// Of the centre of mass.
struct BodyMotion {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;
};

/// Moves numbered bodies and keeps them out of each other. Gravity and drag are the caller's.
class Solver {
public:
    virtual ~Solver() = default;

    virtual void Add(int id, const BodyShape& shape, const BodyMotion& motion) = 0;
    /// Passes over an unknown number.
    virtual void Remove(int id) = 0;
    virtual void SetMotion(int id, const BodyMotion& motion, Vector3 angularImpulse) = 0;
    virtual BodyMotion Motion(int id) = 0;
    virtual void Advance(float deltaTime) = 0;

protected:
    /// Nothing is thinner than twice this.
    static constexpr float kMinHalfSize = 0.005f;
    static constexpr float kFriction = 0.6f;
};

std::unique_ptr<Solver> CreateSolver3D();
std::unique_ptr<Solver> CreateSolver2D();

}  // namespace Engine
