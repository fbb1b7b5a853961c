/*
 * Runs the 3D physics on a Bullet world, with bodies looked up by the caller's numbers. Add builds
 * the collision shapes from the parts, picks one shape for the whole and works out its inertia
 * before the body enters the world. Bullet keeps plain pointers to shapes and bodies, so the
 * entries in the map own them and must outlive their place in the world. SetMotion, Advance and
 * Motion then carry the motion in, forward and back out.
 */
#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/physics/solver.h"

namespace Engine {
namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

class Solver3D : public Solver {
public:
    // A Bullet world starts with a gravity of its own, which would be added to the caller's.
    Solver3D() { world.setGravity({0, 0, 0}); }

    // The map is destroyed before the world, whose own destructor still visits the bodies in it,
    // so they are taken out first.
    ~Solver3D() override {
        while (!bodies.empty()) {
            Remove(bodies.begin()->first);
        }
    }

    void Add(int id, const BodyShape& shape, const BodyMotion& motion) override {
        Body& body = bodies[id];
        float thinnest = Math::kInfinity;
        for (const Volume& part : shape.parts) {
            body.parts.push_back(CreatePart(part));
            body.compound.addChildShape(ToBullet(part.center, part.rotation), body.parts.back().get());
            // Half the thickness of the thinnest part. A box with half extents 0.5, 0.1 and 2
            // gives 0.1; a capsule gives its radius, as its core has no width.
            thinnest = Math::Min(thinnest,
                                 part.radius + std::min({part.halfExtents.x, part.halfExtents.y, part.halfExtents.z}));
        }
        btCollisionShape& whole = WholeShape(body, shape);
        btRigidBody::btRigidBodyConstructionInfo info(shape.mass, nullptr, &whole, Inertia(whole, shape));
        // Without a motion state, Bullet takes the starting place from here.
        info.m_startWorldTransform = ToBullet(motion.position, motion.rotation);
        info.m_friction = Math::Sqrt(kFriction);  // A contact multiplies those of its two bodies.
        body.rigid = std::make_unique<btRigidBody>(info);
        if (shape.mass > 0) {
            body.rigid->setActivationState(DISABLE_DEACTIVATION);
        }
        // Moving further than this in one step makes Bullet sweep a sphere along the path. Without
        // parts, thinnest is still infinite and must not be used.
        if (shape.mass > 0 && !shape.parts.empty()) {
            body.rigid->setCcdMotionThreshold(thinnest);
            body.rigid->setCcdSweptSphereRadius(thinnest / 2);
        }
        world.addRigidBody(body.rigid.get());
    }

    void Remove(int id) override {
        // The extracted node keeps the body and its shapes alive until the world has let go of
        // them.
        if (auto body = bodies.extract(id)) {
            world.removeRigidBody(body.mapped().rigid.get());
        }
    }

    void SetMotion(int id, const BodyMotion& motion, Vector3 angularImpulse) override {
        btRigidBody& rigid = *bodies.at(id).rigid;
        rigid.setLinearVelocity(ToBullet(motion.velocity));
        rigid.setAngularVelocity(ToBullet(motion.angularVelocity));
        rigid.setCenterOfMassTransform(ToBullet(motion.position, motion.rotation));
        // The impulse comes last: setting the angular velocity would overwrite it, and it is
        // weighed by the world inertia that setCenterOfMassTransform brings up to date.
        rigid.applyTorqueImpulse(ToBullet(angularImpulse));
    }

    BodyMotion Motion(int id) override {
        const btRigidBody& rigid = *bodies.at(id).rigid;
        btQuaternion turn = rigid.getOrientation();
        return {FromBullet(rigid.getCenterOfMassPosition()),
                {turn.x(), turn.y(), turn.z(), turn.w()},
                FromBullet(rigid.getLinearVelocity()),
                FromBullet(rigid.getAngularVelocity())};
    }

    void Advance(float deltaTime) override {
        world.setForceUpdateAllAabbs(false);
        // With no substeps, Bullet advances once by exactly deltaTime instead of cutting the time
        // into fixed steps of its own.
        world.stepSimulation(deltaTime, /*maxSubSteps=*/0);
    }

private:
    // The order matters when a body is destroyed: the rigid body goes first, then the compound,
    // then the parts that both may point to.
    struct Body {
        std::vector<std::unique_ptr<btCollisionShape>> parts;
        btCompoundShape compound{/*enableDynamicAabbTree=*/false};
        std::unique_ptr<btRigidBody> rigid;
    };

    static std::unique_ptr<btCollisionShape> CreatePart(const Volume& part) {
        if (part.radius == 0) {
            Vector3 half = Vector3::Max(part.halfExtents, Vector3::One() * kMinHalfSize);
            return std::make_unique<btBoxShape>(ToBullet(half));
        }
        if (part.halfExtents.y == 0) {
            return std::make_unique<btSphereShape>(part.radius);
        }
        // Bullet's height leaves out the round ends: a radius of 0.5 and a half extent of 1 give a
        // height of 2 and a full length of 3.
        return std::make_unique<btCapsuleShape>(part.radius, 2 * part.halfExtents.y);
    }

    /// A lone part stands for itself: only then is a fast body kept from passing through thin walls.
    btCollisionShape& WholeShape(Body& body, const BodyShape& shape) {
        if (shape.parts.empty()) {
            return nothing;
        }
        // The part's centre is not passed on here, so it has to lie at the centre of mass, as it
        // does when that is the mean of the parts' centres. A turned part needs the compound,
        // which holds its rotation.
        if (shape.parts.size() == 1 && shape.parts.front().rotation == Quaternion()) {
            return *body.parts.front();
        }
        return body.compound;
    }

    /// Zero stands for a body that does not turn.
    static btVector3 Inertia(const btCollisionShape& whole, const BodyShape& shape) {
        if (shape.mass == 0 || shape.freezeRotation) {
            return {0, 0, 0};
        }
        // Stays in use for a body without parts, since an empty shape has no inertia to work out.
        btVector3 inertia(1, 1, 1);
        if (!shape.parts.empty()) {
            whole.calculateLocalInertia(shape.mass, inertia);
        }
        return inertia;
    }

    // The world points to the four members above it, so they have to be built before it and
    // destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
    btEmptyShape nothing;
    std::map<int, Body> bodies;
};

}  // namespace

std::unique_ptr<Solver> CreateSolver3D() {
    return std::make_unique<Solver3D>();
}

}  // namespace Engine
