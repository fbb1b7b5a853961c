/*
 * Pushes physics bodies with rigidbody steps and reads their velocity after simulated time. Pushes
 * go on after their step has run, so the tests check the body and the event separately: the speed
 * tells how long the push lasted, the probe after tells when the event went on. Bodies have no
 * gravity, and most forces act along x, so the x velocity alone shows the result. The tests also
 * cover pausing, replaced pushes, explosions and older data.
 */
#include "framework/events/steps/objects/rigidbody_steps.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/scene_step_test.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

class RigidbodyStepsTest : public SceneStepTest {
protected:
    /// Bodies without gravity, one unit apart along z.
    List<Ref<WorldObject>> Bodies(int count) {
        auto objects = Row(count);
        for (auto object : objects) {
            object->AddComponent<Rigidbody>()->useGravity = false;
        }
        return objects;
    }

    // The sign is kept: a negative value means a push to the left, which the explosion test relies
    // on.
    static float Speed(Ref<WorldObject> object) { return object->GetComponent<Rigidbody>()->Velocity().x; }

    /// A force that speeds a body up by one unit a second along x.
    static Ref<AddForceRigidbodyStep> Accelerate() {
        auto step = Make<AddForceRigidbodyStep>();
        step->rigidbodyObject = Found("moved");
        step->force = Make<EventVector3>(Vector3(1, 0, 0));
        step->forceMode = ForceMode::Acceleration;
        return step;
    }
};

TEST_F(RigidbodyStepsTest, AForcePushesUntilStoppedOrForItsTimeLimitWhichTheEventMayWaitFor) {
    struct Case {
        bool limitTime;
        float time;
        bool wait;
        float speedAfterThreeSeconds;
        int runsAfterOneSecond;
    };
    // At one unit a second, three seconds without a limit give speed 3 and a limit of 2 seconds
    // gives 2. Only the limited push with wait still holds the event after one second. In the last
    // case the limit is 0, so the push never ends and the event must not wait for it.
    for (auto [limitTime, time, wait, speed, runs] : {Case{false, 0, false, 3, 1}, Case{true, 2, false, 2, 1},
                                                      Case{true, 2, true, 2, 0}, Case{true, 0, true, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << limitTime << " " << time << " " << wait);
        auto step = Accelerate();
        step->limitTime = limitTime;
        step->time = Make<EventFloat>(time);
        step->wait = wait;
        auto body = Bodies(1);
        RunWith(step, body);
        StepSeconds(1);
        EXPECT_EQ(after->runs, runs);
        StepSeconds(2);
        EXPECT_NEAR(Speed(body[0]), speed, 0.1F) << "a limit of 0 or less pushes without end";
        EXPECT_EQ(after->runs, 1);
        // The probe is shared by all cases, so each has to start from 0.
        after->runs = 0;
    }
}

TEST_F(RigidbodyStepsTest, APausedGameNeitherPushesNorRunsDownTheLimit) {
    auto step = Accelerate();
    step->limitTime = true;
    step->time = Make<EventFloat>(1.0F);
    auto body = Bodies(1);
    RunWith(step, body);
    Qarn::Game()->PauseGame(true, /*setPauseTime=*/false, /*setFreezePause=*/false);
    // The pause is longer than the limit of 1 second. If the limit ran down meanwhile, the body
    // would stay at 0 after the game goes on instead of reaching 1.
    StepSeconds(2);
    EXPECT_NEAR(Speed(body[0]), 0, 0.05F);
    Qarn::Game()->PauseGame(false, /*setPauseTime=*/false, /*setFreezePause=*/false);
    StepSeconds(2);
    EXPECT_NEAR(Speed(body[0]), 1, 0.1F);
}

TEST_F(RigidbodyStepsTest, AStopOrASecondPushEndsTheFirst) {
    auto stop = Make<StopRigidbodyStep>();
    stop->rigidbodyObject = Found("moved");
    auto torque = Make<AddTorqueRigidbodyStep>();
    torque->rigidbodyObject = Found("moved");
    // The first push gives speed 1 in its first second. If it went on beside the second step, the
    // body would reach 2 by the end.
    for (StepRef second : List<StepRef>{stop, torque}) {
        auto body = Bodies(1);
        RunWith(Accelerate(), body);
        StepSeconds(1);
        RunWith(second, body);
        StepSeconds(1);
        EXPECT_NEAR(Speed(body[0]), 1, 0.1F) << second->GetClassInfo().FullName();
    }
}

TEST_F(RigidbodyStepsTest, ExplosionsComeFromTheirTargetsInTurnOrFromTheFirst) {
    struct Case {
        int targets;
        List<float> directions;
    };
    // The bodies lie on the z axis; the first target lies to the left of the first, the second to the right of the
    // second, so each is pushed away from its own.
    for (const auto& [targetCount, directions] : {Case{1, {1, 1, 1}}, Case{2, {1, -1, 1}}}) {
        SCOPED_TRACE(targetCount);
        auto step = Make<ExplosionRigidbodyStep>();
        step->rigidbodyObject = Found("moved");
        step->useObject = true;
        step->explosionObject = Found("targets");
        step->forceMode = ForceMode::VelocityChange;
        step->force = Make<EventFloat>(10.0F);
        auto bodies = Bodies(3);
        List<Ref<WorldObject>> targets{NewObject("left", {-1, 0, 0}), NewObject("right", {1, 0, 1})};
        RunWith(step, bodies, targets.Slice(0, targetCount));
        for (int index = 0; index < 3; ++index) {
            // The product is above 0 only if the speed has the expected sign; a body that was not
            // pushed gives 0 and fails too.
            EXPECT_GT(Speed(bodies[index]) * directions[index], 0) << "body " << index;
        }
    }
}

TEST_F(RigidbodyStepsTest, AnExplosionWithoutItsTargetGoesOnWithoutPushing) {
    auto step = Make<ExplosionRigidbodyStep>();
    step->rigidbodyObject = Found("moved");
    step->useObject = true;
    step->explosionObject = Found("targets");
    auto body = Bodies(1);
    // No targets are passed, so the step has no place for the explosion. It must not fall back on
    // some other position, and the event still has to go on.
    RunWith(step, body);
    EXPECT_EQ(after->runs, 1);
    EXPECT_EQ(body[0]->GetComponent<Rigidbody>()->Velocity(), Vector3());
}

TEST_F(RigidbodyStepsTest, OlderDataKeepsItsTimeAndSpaces) {
    auto data = Make<DataObject>();
    data->Set("time", 2.5F);
    // Only the position flag is given. The two spaces are separate settings, so localSpace has to
    // keep its default of false.
    data->Set("localPosition", true);
    auto step = Make<PositionForceRigidbodyStep>();
    step->SetData(data);
    ASSERT_TRUE(step->time);
    // The plain number has become a value object that can be read without an event.
    EXPECT_EQ(step->time->GetValue(nullptr), 2.5F);
    EXPECT_TRUE(step->localPosition->localSpace);
    EXPECT_FALSE(step->localSpace->localSpace);
}

}  // namespace
}  // namespace QarnFramework
