/*
 * Runs the 2D physics on a Box2D world, with bodies looked up by the caller's numbers. Positions
 * and velocities lose their z on the way in and get 0 on the way out, and a rotation is reduced to
 * its roll about z. The caller adds a body, sets its motion, advances the world and reads the
 * motion back; asking for the motion of an unknown number throws.
 */
#include <box2d/box2d.h>

#include "engine/physics/solver.h"

namespace Engine {
namespace {

b2Vec2 ToBox2D(Vector3 v) {
    return {v.x, v.y};
}
Vector3 FromBox2D(b2Vec2 v) {
    return {v.x, v.y, 0};
}

class Solver2D : public Solver {
public:
    // Box2D would otherwise leave resting bodies out of its steps until something woke them.
    Solver2D() { world.SetAllowSleeping(false); }

    void Add(int id, const BodyShape& shape, const BodyMotion& motion) override {
        b2BodyDef definition;
        definition.type = shape.mass > 0 ? b2_dynamicBody : b2_staticBody;
        definition.position = ToBox2D(motion.position);
        definition.angle = RollRadians(motion.rotation);
        definition.fixedRotation = shape.freezeRotation;
        b2Body* body = bodies[id] = world.CreateBody(&definition);
        for (const Volume& part : shape.parts) {
            AddPart(*body, part);
        }
        // The fixtures have a density of 1, so their mass is merely their area; only the ratio of
        // inertia to mass is kept and scaled to the wanted mass. A disc of radius 1 has a ratio of
        // 0.5, so a mass of 6 gets an inertia of 3. The fallback of 1 avoids dividing by zero for
        // a body without mass.
        float inertiaPerMass = body->GetMass() > 0 ? body->GetInertia() / body->GetMass() : 1;
        // The centre is set to the origin because the parts are already given around the centre of
        // mass.
        b2MassData mass{shape.mass, {0, 0}, inertiaPerMass * shape.mass};
        body->SetMassData(&mass);
    }

    void Remove(int id) override {
        if (auto body = bodies.extract(id)) {
            world.DestroyBody(body.mapped());
        }
    }

    void SetMotion(int id, const BodyMotion& motion, Vector3 angularImpulse) override {
        b2Body& body = *bodies.at(id);
        body.SetTransform(ToBox2D(motion.position), RollRadians(motion.rotation));
        body.SetLinearVelocity(ToBox2D(motion.velocity));
        body.SetAngularVelocity(motion.angularVelocity.z);
        // This adds to the angular velocity, so it has to follow the line that sets it.
        body.ApplyAngularImpulse(angularImpulse.z, /*wake=*/true);
    }

    BodyMotion Motion(int id) override {
        const b2Body& body = *bodies.at(id);
        return {FromBox2D(body.GetPosition()),
                FromRollRadians(body.GetAngle()),
                FromBox2D(body.GetLinearVelocity()),
                {0, 0, body.GetAngularVelocity()}};
    }

    void Advance(float deltaTime) override {
        world.Step(deltaTime, /*velocityIterations=*/8, /*positionIterations=*/3);
    }

private:
    static void AddPart(b2Body& body, const Volume& part) {
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef fixture;
        fixture.density = 1;
        fixture.friction = kFriction;
        if (part.IsRound()) {
            circle.m_p = ToBox2D(part.center);
            circle.m_radius = Math::Max(part.radius, kMinHalfSize);
            fixture.shape = &circle;
        } else {
            // A polygon wears a skin, which is to lie within the collider.
            Vector2 half =
                Vector2::Max(part.halfExtents.XY() - Vector2::One() * b2_polygonRadius, Vector2::One() * kMinHalfSize);
            box.SetAsBox(half.x, half.y, ToBox2D(part.center), RollRadians(part.rotation));
            fixture.shape = &box;
        }
        // Box2D copies the shape, so the local circle and box may go out of scope afterwards.
        body.CreateFixture(&fixture);
    }

    b2World world{{0, 0}};
    std::unordered_map<int, b2Body*> bodies;
};

}  // namespace

std::unique_ptr<Solver> CreateSolver2D() {
    return std::make_unique<Solver2D>();
}

}  // namespace Engine
