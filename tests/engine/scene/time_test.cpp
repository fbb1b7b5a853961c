/*
 * Steps the engine by simulated frames and checks what game time, real time, the wall clock,
 * routines and delayed calls make of them. A Counter component records how often it was called and
 * the delta it saw in its last physics step.
 */
#include "engine/scene/clock.h"
#include "support/engine_test.h"

namespace SceneTests {

using namespace Engine;

class Counter : public Component {
    QARN_DECLARE(Counter);

public:
    int count = 0;
    int physicsSteps = 0;
    float physicsDelta = 0;

    void Count() { ++count; }

    Routine CountEvery(float seconds) {
        for (;;) {
            // Waits before it counts, so nothing is counted at the start; with 0 seconds it counts
            // once a frame. The loop has no end of its own and stops only with its host.
            co_await Seconds(seconds);
            Count();
        }
    }

    void OnPhysicsStep() override {
        ++physicsSteps;
        physicsDelta = Time::Delta();
    }
};

QARN_CLASS(Counter, Component) {
    QARN_STORED(count, physicsSteps, physicsDelta);
}

namespace {

using TimeTest = EngineTest;

TEST_F(TimeTest, TheScaleGovernsGameTimeAndPhysicsButNotRealTime) {
    struct Case {
        float scale;
        int physicsSteps;
    };
    for (auto [scale, physicsSteps] : {Case{1, 50}, Case{0, 0}, Case{2, 100}}) {
        // Starts both clocks at zero again, as the checks below compare them with absolute times.
        RestartEngine();
        const auto counter = Spawn<Counter>();
        Time::SetScale(scale);
        StepSeconds(1);
        EXPECT_NEAR(Time::Now(), scale, 1e-5);
        EXPECT_NEAR(Time::RealNow(), 1, 1e-5);
        EXPECT_FLOAT_EQ(Time::Delta(), scale * kFrameTime);
        EXPECT_EQ(counter->physicsSteps, physicsSteps);
        // Inside a physics step Delta is the fixed step, whatever the scale. At scale 0 no step
        // runs and the field keeps its initial 0.
        EXPECT_EQ(counter->physicsDelta, scale > 0 ? Time::FixedDelta() : 0);
    }
}

TEST_F(TimeTest, ASimulatedClockMovesWithTheFrames) {
    StepSeconds(1);
    Clock::Simulate(1000, 3600);
    StepSeconds(2);
    // The second before Simulate does not count: 1000 + 2 = 1002, and 3600 more on the local
    // clock.
    EXPECT_NEAR(Clock::UniversalSeconds(), 1002, 1e-3);
    EXPECT_NEAR(Clock::LocalSeconds(), 4602, 1e-3);
}

TEST_F(TimeTest, TheTimeOfDayIsReadOnTheLocalClock) {
    struct Case {
        double universal;
        int zoneOffset;
        double ofDay;
    };
    // The second day at 01:00 universal time; an hour ahead, and five hours behind, across midnight.
    for (auto [universal, zoneOffset, ofDay] :
         {Case{90000, 0, 3600}, Case{90000, 3600, 7200}, Case{90000, -18000, 72000}, Case{-3600, 0, 82800}}) {
        Clock::Simulate(universal, zoneOffset);
        EXPECT_NEAR(Clock::LocalSecondsOfDay(), ofDay, 1e-3) << universal << " " << zoneOffset;
        EXPECT_NEAR(Clock::Seconds(/*universal=*/true), universal, 1e-3);
        EXPECT_NEAR(Clock::Seconds(/*universal=*/false), universal + zoneOffset, 1e-3);
    }
}

TEST_F(TimeTest, ARoutineOutlivesDisablingButNotDeactivationOrItsHost) {
    const auto counter = Spawn<Counter>();
    counter->CountEvery(0);
    counter->SetEnabled(false);
    Step(3);
    EXPECT_EQ(counter->count, 3);
    counter->Object()->SetActive(false);
    // Switching the object on again does not bring back the routine that switching it off ended.
    counter->Object()->SetActive(true);
    Step();
    EXPECT_EQ(counter->count, 3);

    const auto host = Spawn<Counter>();
    // The routine counts on `counter` but belongs to `host`, so destroying the host ends it
    // although the counter lives on.
    host->StartRoutine(counter->CountEvery(0.5f));
    StepSeconds(0.5f);
    DestroyNow(host);
    StepSeconds(1);
    EXPECT_EQ(counter->count, 4);
}

TEST_F(TimeTest, CallsComeAfterTheirDelayAndRepeatUntilCancelled) {
    const auto counter = Spawn<Counter>();
    const Callback<void()> count = QARN_BIND(counter, Count);
    counter->CallAfter(0.5f, count);
    Step(29);
    EXPECT_TRUE(counter->HasPendingCall(count));
    Step();
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(counter->HasPendingCall(count));

    counter->CallRepeatedly(1, 0.25f, count);
    StepSeconds(2);
    // One earlier call plus those at 1, 1.25, 1.5, 1.75 and 2 seconds.
    EXPECT_EQ(counter->count, 6);
    // A newly made binding cancels the call, so bindings are matched by object and method.
    counter->CancelCall(QARN_BIND(counter, Count));
    StepSeconds(1);
    EXPECT_EQ(counter->count, 6);

    counter->CallRepeatedly(0, 0, count);
    Step(2);
    DestroyNow(counter);
    Step();
    EXPECT_EQ(counter->count, 8);
}

}  // namespace
}  // namespace SceneTests
