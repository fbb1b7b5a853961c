/*
 * Sends agents over meshes made from the floors and boxes of a scene, and checks where they end up
 * and how they get there. Most checks follow one course: lay out colliders, give an agent a
 * destination, step the simulation until its path is gone, then compare positions. Paths and
 * samples are also asked of the mesh directly, without an agent. Expected values follow from the
 * sizes of the boxes, so moving a box means working them out again.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_settings.h"
#include "support/physics_test.h"

namespace Engine {
namespace {

class NavigationTest : public PhysicsTest {
protected:
    // Waits for the path to go, which also holds for an agent that never had one. The tests
    // therefore check the position as well.
    [[nodiscard]] bool Arrives(Ref<NavMeshAgent> agent) {
        return StepUntil([&] { return !agent->HasPath(); });
    }
};

TEST_F(NavigationTest, AnAgentGoesRoundAWallAtItsSpeed) {
    AddFloor();
    auto wall = AddBox({0, 1.5f, 0}, {8, 3, 1});
    auto agent = Spawn<NavMeshAgent>({0, 0, -4});
    // The agent's own collider must not stand in its way or cut a hole in the mesh under it.
    agent->Object()->AddComponent<CapsuleCollider>();
    auto transform = agent->GetTransform();
    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
    float fastest = 0, closest = Math::kInfinity;
    ASSERT_TRUE(StepUntil([&] {
        fastest = Math::Max(fastest, agent->Velocity().Length());
        // Measured in every step, because the end position alone would not show that the agent had
        // cut through the wall.
        closest =
            Math::Min(closest, Vector3::Distance(wall->ClosestPoint(transform->Position()), transform->Position()));
        return !agent->HasPath();
    }));
    EXPECT_TRUE(IsNear(transform->Position(), {0, 0, 4}, 0.01f));
    EXPECT_NEAR(fastest, agent->speed, 0.01f);
    EXPECT_GT(closest, 0.3f);
    // The last leg leads from an end of the wall back to the middle at z = 4, so an agent that
    // turns as it walks ends up facing partly along +z.
    EXPECT_GT(transform->Forward().z, 0.3f);
}

TEST_F(NavigationTest, PathsTakeTheShorterWayAndCrossOpenGroundStraight) {
    AddFloor(200);
    AddBox({4, 1, 2}, {0.5f, 2, 6});
    struct Case {
        Vector3 from, to;
        float longest;
    };
    // The box spans z from -1 to 5. From z = 1 the way round its near end is about 7.2 and round
    // the far end 10, so 9 admits the shorter one alone; z = 3 mirrors this. The third line is
    // free and 79.7 long. The fourth, 52 long, runs through the middle of the box and has to bend
    // a little.
    for (auto [from, to, longest] : {Case{{1, 0, 1}, {7, 0, 1}, 9}, Case{{1, 0, 3}, {7, 0, 3}, 9},
                                     Case{{-40, 0, -9}, {33, 0, -41}, 79.8f}, Case{{-20, 0, -8}, {28, 0, 12}, 54}}) {
        float length = 0;
        for (Vector3 corner : Navigation::CurrentMesh().FindPath(from, to, Navigation::kAllAreas)) {
            // The exchange yields the previous corner and moves `from` on to this one, so `from`
            // ends at the last corner. With an empty path it stays at the start and the check
            // below fails.
            length += Vector3::Distance(std::exchange(from, corner), corner);
        }
        EXPECT_TRUE(IsNear(from, to));
        EXPECT_LT(length, longest);
    }
}

TEST_F(NavigationTest, AnAgentStopsResumesReplansAndWarps) {
    AddFloor();
    auto agent = Spawn<NavMeshAgent>();
    auto transform = agent->GetTransform();
    agent->stoppingDistance = 1;
    agent->SetDestination({5, 0, 0});
    agent->Stop();
    StepSeconds(1);
    EXPECT_EQ(transform->Position(), Vector3::Zero());
    agent->Resume();
    // The agent is moved while it has a destination, so it must plan anew from here. It then stops
    // one unit short of (5, 0, 0), at z = 1.
    transform->SetPosition({5, 0, 5});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_TRUE(IsNear(transform->Position(), {5, 0, 1}, 0.01f));

    agent->SetDestination({});
    EXPECT_FALSE(agent->Warp({99, 0, 0}));
    // The warp drops to the ground at y = 0 and ends the path to the origin. Had the path
    // survived, the agent would walk off during the next half second.
    EXPECT_TRUE(agent->Warp({-3, 0.7f, 2}));
    StepSeconds(0.5f);
    EXPECT_TRUE(IsNear(transform->Position(), {-3, 0, 2}));
}

TEST_F(NavigationTest, AnAgentClimbsRampsAndGetsAsNearAsItCan) {
    AddFloor();
    // The ramp rises 20 degrees about z = 2. At z = 8 its top is 6 * tan 20° + 0.05 / cos 20°,
    // about 2.24.
    AddBox({0, 0, 2}, {4, 0.1f, 16}, {-20, 0, 0});
    AddBox({-10, 2, 0}, {6, 4, 6});
    auto climber = Spawn<NavMeshAgent>(), hopeful = Spawn<NavMeshAgent>();
    climber->SetDestination({0, 2.2f, 8});
    hopeful->SetDestination({-9, 4, 0});
    ASSERT_TRUE(Arrives(climber) && Arrives(hopeful));
    EXPECT_TRUE(IsNear(climber->GetTransform()->Position(), {0, 2.24f, 8}, 0.15f));
    // The goal is on top of a block whose nearest side is at x = -7, two units from (-9, 0, 0).
    // Below 3 means that the agent stopped close to that side.
    EXPECT_LT(Vector3::Distance(hopeful->GetTransform()->Position(), {-9, 0, 0}), 3);
}

TEST_F(NavigationTest, SamplingHeedsDistanceAreasAndSolids) {
    AddFloor(20);
    AddBox({20, -0.5f, 0}, {10, 1, 10})->Object()->AddComponent<NavMeshArea>()->area = 3;
    AddBox({-5, 2, -5}, {6, 6, 6});
    AddBox({5, 1, 5}, {4, 2, 4})->isTrigger = true;
    // The trigger is no obstacle, so the ground inside it is found one unit below. From y = 2, in
    // the next line, it is out of reach.
    EXPECT_TRUE(IsNear(Navigation::SamplePosition({5, 1, 5}, 1.5f).value(), {5, 0, 5}));
    EXPECT_FALSE(Navigation::SamplePosition({5, 2, 5}, 1.5f));
    // The solid covers x and z from -8 to -2, so the nearest free ground is at least 3 away.
    EXPECT_FALSE(Navigation::SamplePosition({-5, 0, -5}, 2));
    // The mask holds area 3 alone, so the nearer floor is passed over for the box that starts at x
    // = 15.
    EXPECT_GT(Navigation::SamplePosition({}, 100, 1 << 3).value().x, 15);
    EXPECT_FALSE(Navigation::SamplePosition({20, 0, 0}, 2, 1 << 0));
}

TEST_F(NavigationTest, EachSceneHasItsOwnMesh) {
    auto agent = Spawn<NavMeshAgent>();
    agent->Object()->KeepAcrossLoads();
    // The first scene has no ground. The kept agent has to find the mesh of the scene loaded next.
    EXPECT_FALSE(agent->SetDestination({1, 0, 0}));
    Scenes::Define("Field", [] { AddFloor(); });
    Scenes::LoadNow("Field");
    EXPECT_TRUE(agent->IsOnNavMesh());
}

}  // namespace
}  // namespace Engine
