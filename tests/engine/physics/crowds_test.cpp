/*
 * Piles many colliders and bodies into one place and checks that the limit on such crowds holds,
 * and that the time for steps and removals grows in proportion to the count. The first two tests
 * lower the limit and look at who is left out, what is logged, and how one left out comes back.
 * The other two compare the cost of a small and a large scene through Growth, whose first callback
 * prepares the scene and whose second is the work to be judged. The fixture restores the limits
 * that the tests change.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/input_limits.h"
#include "support/growth.h"
#include "support/physics_test.h"
#include "support/test_log.h"

namespace Engine {
namespace {

class CrowdTest : public PhysicsTest {
protected:
    // The limits are shared by the whole program, so a changed value would leak into the tests
    // that run afterwards.
    ~CrowdTest() override { Limits() = kept; }

    static Ref<BoxCollider> AddNamedBox(const std::string& name, Vector3 position) {
        return NewObject(name, position)->AddComponent<BoxCollider>();
    }
    static Ref<Rigidbody> AddBody(const std::string& name, Vector3 position) {
        return AddNamedBox(name, position)->Object()->AddComponent<Rigidbody>();
    }
    static Vector3 PositionOf(Ref<Component> component) { return component->GetTransform()->Position(); }
    /// What a ray along x at the height of the pile meets.
    static List<Ref<Collider>> AcrossThePile(float z = 0) {
        return Physics::RaycastAll({{-10, 2, z}, Vector3::Right()}).Map([](const RaycastHit& hit) {
            return hit.collider;
        });
    }

    // Copied when the fixture is made, before a test body can change the limits.
    const InputLimits kept = Limits();
};

TEST_F(CrowdTest, SolidsPastTheMostThatHoldOnePlaceAreLeftOutWithAWarningUntilTheyMove) {
    Limits().solidsInOnePlace = 3;
    AddFloor();
    List<Ref<Collider>> pile;
    for (int i = 1; i <= 5; ++i) {
        // With room for three, boxes 4 and 5 are left out.
        pile.Add(AddNamedBox("Box " + ToString(i), {0, 2, 0}));
    }
    auto body = AddBody("Falling", {0, 6, 0});
    StepSeconds(2);
    // The boxes reach up to 2.5, and half the height of the falling body comes on top.
    EXPECT_NEAR(PositionOf(body).y, 3, 0.05f) << "the first three hold the body up";
    EXPECT_EQ(AcrossThePile(), pile.Slice(0, 3)) << "a search finds no more of them";
    const auto warnings = TestLog::TakeWarnings();
    // One warning speaks for the whole pile: it names the first solid left out and counts the
    // others.
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_EQ(warnings[0], "\"Box 4\" in the scene \"" + Scenes::Active().name +
                               "\" is left out of the physics, and 1 more with it: 3 colliders and bodies already hold "
                               "its place, the most that one place holds (solidsInOnePlace).");

    // Box 5 leaves the crowd and must take part again, for searches and for bodies alike. Box 4
    // stays behind in the pile and must not be warned of a second time.
    pile[4]->GetTransform()->SetPosition({0, 2, 5});
    auto second = AddBody("Second", {0, 6, 5});
    StepSeconds(2);
    EXPECT_EQ(AcrossThePile(5), List<Ref<Collider>>{pile[4]}) << "one moved away is found again";
    EXPECT_NEAR(PositionOf(second).y, 3, 0.05f) << "and holds a body up";
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 0);
}

TEST_F(CrowdTest, ABodyPastTheMostThatHoldOnePlaceStaysWhereItIsAndMeetsNothing) {
    Limits().solidsInOnePlace = 2;
    AddFloor();
    List<Ref<Rigidbody>> bodies;
    for (const char* name : {"First", "Second", "Third"}) {
        bodies.Add(AddBody(name, {0, 5, 0}));
    }
    StepSeconds(2);
    EXPECT_LT(PositionOf(bodies[0]).y, 2) << "the first two fall";
    EXPECT_LT(PositionOf(bodies[1]).y, 2);
    // A body left out is not moved by gravity either, so its position is exactly the one it was
    // given.
    EXPECT_EQ(PositionOf(bodies[2]), Vector3(0, 5, 0));
    EXPECT_EQ(bodies[2]->Velocity(), Vector3::Zero());
    // The ray passes the place where the third body still is, while the other two have fallen out
    // of its way.
    EXPECT_FALSE(Physics::Raycast({{-10, 5, 0}, Vector3::Right()})) << "no search finds it";
    const auto warnings = TestLog::TakeWarnings();
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_TRUE(warnings[0].starts_with("\"Third\" in the scene")) << warnings[0];
}

// Each one handed to the solver was found against all the others that overlapped it, and each body against the others
// in every step.
TEST_F(CrowdTest, SolidsPiledInOnePlaceTakeTimeInProportionToThem) {
    // A fixed limit bounds the neighbours that each solid can have, which is what makes the cost
    // follow the number of solids and not the number of pairs.
    Limits().solidsInOnePlace = 16;
    // Bodies that overlap cost far more than colliders, each pair of them in every step.
    for (auto [bodies, size] : {std::pair{false, 250}, std::pair{true, 125}}) {
        SCOPED_TRACE(bodies ? "bodies" : "colliders");
        const double growth = Growth(
            size, 8,
            [&](int size) {
                RestartEngine();
                for (int i = 0; i < size; ++i) {
                    if (bodies) {
                        AddBody("Body", {0, 2, 0});
                    } else {
                        AddNamedBox("Box", {0, 2, 0});
                    }
                }
                AddBody("Falling", {0, 6, 0});
            },
            [&] { Step(2); });
        // Eight times the solids should cost about 8 times as much, and work on each pair about 64
        // times. The bound of 24 lies between them, with room for uneven timing.
        EXPECT_LT(growth, 24) << "8 times the pile";
    }
}

TEST_F(CrowdTest, TakingOutManyBodiesInTheOrderTheyCameTakesTimeInProportionToThem) {
    List<Ref<Rigidbody>> bodies;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            RestartEngine();
            // The list lives outside the callbacks because the measured part and the checks after
            // it use the bodies of the latest run. It is emptied so that bodies from before the
            // restart are not kept.
            bodies.Clear();
            for (int i = 0; i < size; ++i) {
                // A grid with rows of 100, three units apart, so that the unit boxes do not touch
                // and only the removal counts.
                bodies.Add(AddBody("Body", {static_cast<float>(i % 100) * 3, 2, static_cast<float>(i / 100) * 3}));
            }
            Step();
        },
        [&] {
            for (const auto& body : bodies) {
                body->SetEnabled(false);
            }
        });
    EXPECT_LT(growth, 24) << "8 times the bodies";
    // Put back in another order than they were taken out, to show that the bookkeeping survived
    // the removals.
    for (int i : {5, 1}) {
        bodies[i]->SetEnabled(true);
    }
    // One height serves for the three bodies compared below, since they were made at the same
    // height and have had the same single step.
    const float before = PositionOf(bodies[1]).y;
    StepSeconds(0.5f);
    EXPECT_LT(PositionOf(bodies[1]).y, before - 0.5f) << "bodies enabled again fall";
    EXPECT_LT(PositionOf(bodies[5]).y, before - 0.5f);
    // Compared exactly: a body that is still disabled must not move at all.
    EXPECT_EQ(PositionOf(bodies[2]).y, before) << "one still disabled does not";
}

}  // namespace
}  // namespace Engine
