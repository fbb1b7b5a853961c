/*
 * Runs the movers and colour faders over simulated time and checks position, rotation or colour at
 * chosen moments. Where a test hands a mover an event directly, that event is parked on a poll
 * step that nobody completes, and the mover is given exit 1. The counting step at index 1 then
 * shows whether and when the mover released the event. The other tests need no event and read the
 * moved object itself.
 */
#include "engine/render/renderers.h"
#include "engine/scene/transform.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_actor.h"
#include "framework/events/core/game_event.h"
#include "framework/events/event_probes.h"
#include "framework/events/movers/actor_event_mover.h"
#include "framework/events/movers/actor_movers.h"
#include "framework/events/movers/color_fader.h"
#include "framework/events/movers/scene_movers.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using MoversTest = EventTest;

TEST_F(MoversTest, ASpeedMoveArrivesWithinItsDistanceAndLetsTheEventGoOn) {
    Start();
    auto after = Next<ProbeCountStep>(-1);
    // The poll has no time-out and its done flag stays false, so nothing but the mover can bring
    // the event to step 1.
    auto event = Graph({Next<ProbePollStep>(-1), after});
    event->StartEvent(nullptr, nullptr);
    auto walker = NewObject("walker")->GetTransform();
    auto mover = walker->Object()->AddComponent<ActorEventMover>();
    mover->SpeedToPosition(walker, false, false, false, false, event, 1, /*speed=*/2, /*distanceReduction=*/1,
                           {10, 0, 0}, 0, false);
    // At speed 2 the walker has covered about 4 of the 10 units by now. It stops 1.2 units short
    // of the target, the reduction of 1 plus a small tolerance, so it arrives near x = 8.8 after
    // about 4.4 seconds, inside the 5 seconds stepped in total.
    StepSeconds(2);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(3);
    EXPECT_EQ(after->runs, 1);
    EXPECT_NEAR(walker->Position().x, 8.8F, 0.1F) << "arrived within 1.2 units";
}

TEST_F(MoversTest, ASecondStartReleasesTheStepThatWaitedOnTheFirst) {
    Start();
    auto after = Next<ProbeCountStep>(-1);
    auto event = Graph({Next<ProbePollStep>(-1), after});
    event->StartEvent(nullptr, nullptr);
    auto walker = NewObject("walker")->GetTransform();
    auto mover = walker->Object()->AddComponent<ActorEventMover>();
    mover->SpeedToPosition(walker, false, false, false, false, event, 1, 1, 0, {100, 0, 0}, 0, false);
    // The first target is 100 units away at speed 1 and no time is stepped, so the count of 1 can
    // only come from this call. The new move carries no event; starting it must release the old
    // one at once, or that event would wait forever.
    mover->MoveToDirection(walker, false, {0, 0, 1}, false, false, 1, 1);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(MoversTest, AStepWaitingForAMoveGoesOnWhenTheMovedObjectIsDestroyed) {
    Start();
    // The mover on the object itself goes with it.
    auto starter = Make<ProbeStarter>();
    starter->object = NewObject("walker");
    auto walk = Next<ProbeWalkStep>(1);
    walk->position = {100, 0, 0};
    walk->speed = 1;
    auto after = Next<ProbeCountStep>(-1);
    auto event = Graph({walk, after});
    // An actor of type Object stands for the starter's object, which is how the walk step finds
    // the walker as actor 0.
    event->actor = {Make<EventActor>(ActorType::Object)};
    event->StartEvent(starter, nullptr);
    StepSeconds(0.3F);
    EngineWrapper::Destroy(starter->object);
    Step();
    EXPECT_EQ(after->runs, 0) << "not inside the destruction";
    // The event goes on at its own next tick, given by hand here, and not while the object and its
    // mover are being torn down.
    event->Tick(0.1F);
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(event->Executing());

    // A mover elsewhere notices that its actor is gone.
    auto waiting = Next<ProbeCountStep>(-1);
    auto second = Graph({Next<ProbePollStep>(-1), waiting});
    second->StartEvent(nullptr, nullptr);
    auto walker = NewObject("other walker")->GetTransform();
    // This mover sits on another object than the one it moves, so it outlives the walker and
    // releases the event from its own update. No tick by hand is needed this time.
    auto mover = NewObject("rig")->AddComponent<ActorEventMover>();
    mover->SpeedToPosition(walker, false, false, false, false, second, 1, 1, 0, {100, 0, 0}, 0, false);
    StepSeconds(0.3F);
    EngineWrapper::Destroy(walker->Object());
    StepSeconds(0.1F);
    EXPECT_EQ(waiting->runs, 1);
}

TEST_F(MoversTest, ACurveMoveReadsItsCurvesOverTheMoveTime) {
    Start();
    auto walker = NewObject("walker")->GetTransform();
    auto mover = walker->Object()->AddComponent<ActorEventMover>();
    // The curve's value equals its time. Two curve seconds are spread over a move of four, so
    // after 2 seconds the curve is read at 1 and x is 1; after 4 seconds it is read at 2, and x
    // stays there. The empty y curve adds nothing.
    AnimationCurve rising = AnimationCurve::Linear(0, 0, 2, 2);
    mover->MoveByCurve(walker, rising, 1, {}, 1, {}, 1, /*localSpace=*/false, /*duration=*/4, /*curveTime=*/2);
    StepSeconds(2);
    EXPECT_NEAR(walker->Position().x, 1, 0.05F);
    StepSeconds(2.5F);
    EXPECT_NEAR(walker->Position().x, 2, 0.05F);
    EXPECT_EQ(walker->Position().y, 0);
}

TEST_F(MoversTest, TurningToAPointBehindTakesTheShorterWay) {
    Start();
    auto turner = NewObject("turner")->GetTransform();
    turner->Object()->AddComponent<ActorEventRotator>()->RotateToPosition(turner, {0, 0, -5}, EaseType::Linear, 1);
    StepSeconds(0.5F);
    const float halfway = turner->EulerAngles().y;
    // The target is exactly behind, so both ways are equally short and either is accepted. Angles
    // are reported from 0 to 360, so a turn the other way reads 270, which becomes -90 and then
    // 90.
    EXPECT_NEAR(std::abs(halfway > 180 ? halfway - 360 : halfway), 90, 2);
    StepSeconds(1);
    EXPECT_NEAR(turner->Forward().z, -1, 0.01F);
}

TEST_F(MoversTest, AShakeGrowsAndSnapsBack) {
    Start();
    auto shaken = NewObject("shaken", {1, 2, 3})->GetTransform();
    auto shaker = shaken->Object()->AddComponent<ShakeEventMover>();
    shaker->StartShake(shaken, 1, 0.5F, 0, 0, 20);
    float largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // The offset is measured from the starting x of 1, while y must not move at all during the
        // shake.
        largest = std::max(largest, std::abs(shaken->LocalPosition().x - 1));
        EXPECT_EQ(shaken->LocalPosition().y, 2);
    }
    EXPECT_GT(largest, 0.1F);
    StepSeconds(1);
    // The comparison is exact, so the start position has to be restored and not just approached.
    EXPECT_EQ(shaken->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(MoversTest, ACentreFollowsItsGroupWithALocalOffsetAndThenGoes) {
    Start();
    auto left = NewObject("left", {0, 0, 0});
    auto right = NewObject("right", {2, 0, 0});
    auto centre = NewObject("centre");
    centre->AddComponent<CenterEventMover>()->SetCenter({left, right}, /*localSpace=*/true, {0, 0, 1}, 1);
    // The middle of x = 0 and x = 2 is 1, and the offset adds 1 on z. No frame has run yet, so
    // SetCenter must place the object itself.
    EXPECT_NEAR(Vector3::Distance(centre->GetTransform()->Position(), {1, 0, 1}), 0, 0.01F);
    right->GetTransform()->SetPosition({4, 0, 0});
    Step();
    EXPECT_NEAR(centre->GetTransform()->Position().x, 2, 0.01F);
    StepSeconds(1.5F);
    // The centre lives for 1 second; its reference then tests false because the object is
    // destroyed.
    EXPECT_FALSE(centre);
}

TEST_F(MoversTest, ACameraMoveOfAPlainTransformMovesAndTurnsIt) {
    Start();
    auto rig = NewObject("rig")->GetTransform();
    auto mover = rig->Object()->AddComponent<CameraEventMover>();
    const auto turned = Quaternion::Euler(0, 90, 0);
    mover->SetTargetData({0, 5, 0}, turned, 30, rig, EaseType::Linear, 1);
    StepSeconds(1.5F);
    EXPECT_NEAR(rig->Position().y, 5, 0.01F);
    // A yaw of 90 degrees turns the forward direction from z to x.
    EXPECT_NEAR(rig->Forward().x, 1, 0.01F);
}

TEST_F(MoversTest, AFlashTakesHalfItsTimeEachWayAndAnEventFaderRestsInAPause) {
    Start();
    auto settings = Make<FadeColorSettings>(1.0F, 1.0F, 0.0F);
    for (bool blinker : {false, true}) {
        auto object = NewObject("lamp");
        auto sprite = object->AddComponent<SpriteRenderer>();
        Ref<ColorFader> fader = blinker ? Ref<ColorFader>(object->AddComponent<TargetBlinker>())
                                        : Ref<ColorFader>(object->AddComponent<EventFader>());
        Step();
        fader->Flash(settings, /*fadeChildren=*/false, /*shared=*/false, "_Color", /*isFloat=*/false);
        // The flash lasts 1 second, so it reaches the faded colour at 0.5 and is checked just
        // after. During the pause the blinker gets to about 0.77, over halfway back, while the
        // event fader stays at 0.52. The last 0.6 seconds bring them to about 1.37 and 1.12, both
        // past the end.
        StepSeconds(0.52F);
        EXPECT_NEAR(sprite->color.a, 0, 0.05F) << "there after half the time";
        Qarn::Game()->PauseGame(true, false, false);
        StepSeconds(0.25F);
        const float paused = sprite->color.a;
        Qarn::Game()->PauseGame(false, false, false);
        if (blinker) {
            EXPECT_GT(paused, 0.2F) << "a highlight goes on in a pause";
        } else {
            EXPECT_NEAR(paused, 0, 0.05F) << "an event's fader waits for the pause to end";
        }
        StepSeconds(0.6F);
        EXPECT_NEAR(sprite->color.a, 1, 0.05F) << "back after the whole time";
    }
}

}  // namespace
}  // namespace QarnFramework
