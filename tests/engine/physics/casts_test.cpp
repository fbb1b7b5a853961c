/*
 * Casts rays, spheres and boxes at colliders in known places and compares the hits with distances
 * worked out by hand. Colliders that the cases do not size have an extent of one unit, and the
 * capsule is two units high. Several casts follow a change with no step between, so a search has
 * to see the scene as it is at that moment. Flat colliders are asked through their own physics and
 * do not show up in the other.
 */
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "support/physics_test.h"

namespace Engine {
namespace {

using CastTest = PhysicsTest;

TEST_F(CastTest, EveryShapeIsHitOnItsSurface) {
    AddBox({0, 0, 5}, {2, 2, 2}, {0, 45, 0});
    // The sphere takes its size from the largest scale regardless of sign: 0.5 * 2 gives a radius
    // of 1.
    Spawn<SphereCollider>({10, 0, 5})->GetTransform()->SetLocalScale({1, -2, 1});
    Spawn<CapsuleCollider>({20, 0, 5});
    struct Case {
        Vector3 origin;
        float distance;
        Vector3 normal;
    };
    for (auto [origin, distance, normal] :
         {Case{{0.5f, 0, 0}, 4.0858f, {0.7071f, 0, -0.7071f}}, Case{{10.6f, 0, 0}, 4.2f, {0.6f, 0, -0.8f}},
          Case{{20, 0.4f, 0}, 4.5f, {0, 0, -1}}, Case{{20, 0.8f, 0}, 4.6f, {0, 0.6f, -0.8f}}}) {
        auto hit = Physics::Raycast({origin, Vector3::Forward()});
        ASSERT_TRUE(hit) << origin.x;
        EXPECT_NEAR(hit->distance, distance, 1e-3);
        EXPECT_TRUE(IsNear(hit->point, origin.WithZ(distance)));
        EXPECT_TRUE(IsNear(hit->normal, normal));
    }
    // The first misses just above the capsule's top at 1, the second ends 0.1 before its side, and
    // the third has no direction.
    EXPECT_FALSE(Physics::Raycast({{20, 1.01f, 0}, Vector3::Forward()}));
    EXPECT_FALSE(Physics::Linecast({20, 0, 0}, {20, 0, 4.4f}));
    EXPECT_FALSE(Physics::Raycast({{}, Vector3::Zero()}));
}

TEST_F(CastTest, GroundIsFoundExactlyFromAboveFromItsSurfaceAndOnItsEdge) {
    AddFloor(1000);
    // The three starts are high above the floor, on its surface, and over its very corner, which
    // still counts as a hit.
    for (Vector3 origin : {Vector3(3, 100, -7), Vector3(3, 0, 0), Vector3(500, 5, 500)}) {
        auto hit = Physics::Raycast({origin, Vector3::Down()});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->point, origin.WithY(0), 1e-5f));
        EXPECT_EQ(hit->normal, Vector3::Up());
    }
}

TEST_F(CastTest, HitsComeNearestFirstWithoutIgnoredLayersOrWhatTheRayStartsIn) {
    // Added far before near, so that the expected order cannot come from the order of creation.
    auto far = Spawn<BoxCollider>({0, 0, 9});
    auto ignored = Spawn<BoxCollider>({0, 0, 3});
    auto near = Spawn<BoxCollider>({0, 0, 6});
    // The rays start inside this box, and it must not be among the hits.
    Spawn<BoxCollider>();
    ignored->Object()->SetLayer(LayerMask::kIgnoreCastsLayer);
    auto colliders = [](LayerMask layers) {
        return Physics::RaycastAll({}, Math::kInfinity, layers).Map([](const RaycastHit& hit) { return hit.collider; });
    };
    EXPECT_EQ(colliders(LayerMask::DefaultCasts()), (List<Ref<Collider>>{near, far}));
    EXPECT_EQ(colliders(LayerMask::Of(2)), (List<Ref<Collider>>{ignored}));
    // Asking a collider directly pays no heed to its layer.
    EXPECT_TRUE(ignored->Raycast({}));
}

TEST_F(CastTest, CastsFollowMovedResizedAndDisabledColliders) {
    auto parent = NewObject();
    auto box = NewChild(parent)->AddComponent<BoxCollider>();
    const Ray ray({0, 0, -5}, Vector3::Forward());
    EXPECT_FLOAT_EQ(Physics::Raycast(ray).value().distance, 4.5f);
    parent->GetTransform()->SetPosition({0, 0, 10});
    // No step has run since the parent moved, yet the cast must already find the child 10 further
    // on.
    EXPECT_FLOAT_EQ(Physics::Raycast(ray).value().distance, 14.5f);
    box->size.z = 5;
    StepSeconds(0.1f);
    // The box is now 5 deep, so its face lies 2.5 before its centre, which is 15 from the ray's
    // start.
    EXPECT_FLOAT_EQ(Physics::Raycast(ray).value().distance, 12.5f);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(CastTest, EachOfManyTilesIsFound) {
    List<Ref<BoxCollider>> tiles;
    for (float x = 0; x < 300; ++x) {
        tiles.Add(Spawn<BoxCollider>({x, 0, 0}));
    }
    for (auto tile : tiles) {
        // The tiles touch one another, so a ray through the middle of one must not report its
        // neighbour.
        ASSERT_EQ(Physics::Raycast({tile->GetTransform()->Position().WithY(5), Vector3::Down()}).value().collider,
                  tile);
    }
}

TEST_F(CastTest, SpheresAndBoxesHitWhatARayPasses) {
    auto box = Spawn<BoxCollider>({1.1f, 0, 5});
    EXPECT_FALSE(Physics::Raycast({}));
    // The box starts at x = 0.6 and z = 4.5. A sphere of radius 1 touches that edge when its
    // centre is 0.8 before it: 3.7.
    EXPECT_NEAR(Physics::SphereCast({}, 1).value().distance, 3.7f, 1e-3);
    // The second argument is half the size: a half of 1 reaches past x = 0.6 and stops at 4.5 - 1,
    // while a half of 0.5 passes by.
    EXPECT_NEAR(Physics::BoxCast({}, Vector3::One()).value().distance, 3.5f, 1e-3);
    EXPECT_FALSE(Physics::BoxCast({}, Vector3::One() / 2));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.7f).Count(), 1);
    // The nearest point of the box is 0.6 aside and 0.5 below, about 0.78 away and so out of
    // reach.
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 5}, 0.7f).IsEmpty());
    EXPECT_TRUE(IsNear(box->ClosestPoint({}), {0.6f, 0, 4.5f}));
    // A point inside the collider is its own closest point.
    EXPECT_TRUE(IsNear(box->ClosestPoint({1, 0, 5}), {1, 0, 5}));
}

TEST_F(CastTest, FlatCollidersIgnoreDepthAndAreHitFromInside) {
    auto circle = Spawn<CircleCollider2D>({5, 0, 40});
    auto box = Spawn<BoxCollider2D>({0, -3, -8});
    box->size = {4, 1};
    // Turned upright, the box covers y from -5 to -1 and is one unit wide. The circle cast below
    // therefore travels 1 - 0.25, and (1, -3), which the unturned box would hold, lies outside.
    box->GetTransform()->SetEulerAngles({0, 0, 90});
    EXPECT_NEAR(Physics2D::Raycast({}, Vector2::Right()).value().distance, 4.5f, 1e-3);
    EXPECT_NEAR(Physics2D::CircleCast({}, 0.25f, Vector2::Down()).value().distance, 0.75f, 1e-3);
    // Unlike the casts above, a flat one that starts inside a collider hits it, at distance 0.
    EXPECT_EQ(Physics2D::Raycast({5, 0}, Vector2::Up()).value().distance, 0);
    EXPECT_TRUE(box->OverlapPoint({0, -4.5f}));
    EXPECT_FALSE(box->OverlapPoint({1, -3}));
    EXPECT_EQ(circle->WorldBounds(), Bounds({5, 0, 40}, {1, 1, 0}));
    EXPECT_FALSE(Physics::Raycast({{5, 0, 0}, Vector3::Forward()}));
}

}  // namespace
}  // namespace Engine
