/*
 * Moves real scene objects with movement steps and checks both where they end up and when the
 * event goes on. The usual path is to build a step, point its selections at the found lists
 * "moved" and "targets", hand the objects to RunWith and then let simulated time pass. The
 * fixture's probe, after, counts go-ons and keeps its count between runs, so tests that loop set
 * it back to 0. The remaining tests cover distance checks, gravity and the loading of older data.
 */
#include "framework/events/steps/movement/movement_steps.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/movement/position_steps.h"
#include "framework/events/steps/scene_step_test.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

using MovementStepsTest = SceneStepTest;

// Goes to a fixed position instead of a target object. The moved object is left null, so each
// caller has to choose its own selection before running the step.
Ref<ChangePositionStep> PlaceAt(Vector3 position) {
    auto step = Make<ChangePositionStep>();
    step->moveObject = nullptr;
    step->position = Make<EventVector3>(position);
    return step;
}

TEST_F(MovementStepsTest, PlacingWalksTheObjectsApartAndWaitsForTheLastUnlessToldNotTo) {
    for (const bool waitBetween : {true, false}) {
        SCOPED_TRACE(waitBetween);
        auto step = PlaceAt({5, 0, 0});
        step->moveObject = Found("moved");
        // The three objects are placed at 0, 0.5 and 1.0 seconds. The checks at 0.55 and 1.05
        // seconds fall just after the second and third placements.
        step->timeBetween = 0.5F;
        step->waitBetween = waitBetween;
        auto objects = Row(3);
        RunWith(step, objects);
        EXPECT_EQ(X(objects[0]), 5);
        EXPECT_EQ(X(objects[1]), 0);
        // Without waitBetween the event goes on right after the first object, while the others are
        // still placed later.
        EXPECT_EQ(after->runs, waitBetween ? 0 : 1);
        StepSeconds(0.55F);
        EXPECT_EQ(X(objects[1]), 5);
        EXPECT_EQ(X(objects[2]), 0);
        StepSeconds(0.5F);
        EXPECT_EQ(X(objects[2]), 5);
        EXPECT_EQ(after->runs, 1) << "the event goes on once, after the third or after the first";
        // The probe is shared by both passes; without this the second pass would start from 1.
        after->runs = 0;
    }
}

TEST_F(MovementStepsTest, AMoveAtSpeedHoldsTheEventUntilTheLastObjectArrives) {
    auto step = PlaceAt({10, 0, 0});
    step->moveObject = Found("moved");
    step->move = true;
    step->useSpeed = true;
    step->wait = true;
    step->speedType = MoveSpeedType::Value;
    step->speed = 10;
    step->useController = false;
    auto objects = Row(2);
    // The last object starts farther away: its arrival, not the first's, lets the event go on.
    objects[1]->GetTransform()->SetPosition({-10, 0, 1});
    RunWith(step, objects);
    StepSeconds(1.2F);
    EXPECT_NEAR(X(objects[0]), 10, 0.3F);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(1.2F);
    EXPECT_NEAR(X(objects[1]), 10, 0.3F);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(MovementStepsTest, AMoveThatCanNoLongerArriveLetsTheEventGoOn) {
    auto step = PlaceAt({100, 0, 0});
    step->moveObject = Found("moved");
    step->move = true;
    step->useSpeed = true;
    step->wait = true;
    step->speedType = MoveSpeedType::Value;
    step->speed = 1;
    auto objects = Row(1);
    RunWith(step, objects);
    StepSeconds(0.5F);
    EXPECT_EQ(after->runs, 0);
    // At speed 1 the 100 units would take 100 seconds, so a go-on within the next 0.3 seconds can
    // only come from the object's end. A step that waited for arrival alone would hold the event
    // forever.
    EngineWrapper::Destroy(objects[0]);
    StepSeconds(0.3F);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(MovementStepsTest, ATimedMoveStopsShortByItsDistanceAndWaitsItsTime) {
    auto step = PlaceAt({10, 0, 0});
    step->moveObject = Found("moved");
    step->move = true;
    step->wait = true;
    step->ignoreRadius = true;
    // The move ends 3 units before the target: the far object goes from 0 to 10 - 3 = 7. The near
    // one at 8 is 2 units away and must not be pushed back to 7.
    step->distance = 3;
    step->time = Make<EventFloat>(2.0F);
    step->useController = false;
    auto far = NewObject("far", {0, 0, 0});
    auto near = NewObject("near", {8, 0, 0});
    RunWith(step, {far, near});
    // The wait lasts the full 2 seconds, although the near object has nowhere to go.
    StepSeconds(1.9F);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(0.3F);
    EXPECT_EQ(after->runs, 1);
    EXPECT_NEAR(X(far), 7, 0.05F) << "7 of the 10 units";
    EXPECT_NEAR(X(near), 8, 0.05F) << "already within 3 units";
}

TEST_F(MovementStepsTest, SeveralTargetsAreFollowedThroughACentreThatGoesWithTheWalk) {
    auto step = Make<ChangePositionStep>();
    step->moveObject = Found("moved");
    step->toObject = true;
    step->targetObject = Found("targets");
    step->useCenter = true;
    step->timeBetween = 0.5F;
    auto objects = Row(2);
    RunWith(step, objects, {NewObject("a", {2, 0, 0}), NewObject("b", {4, 0, 4})});
    EXPECT_TRUE(Engine::Scenes::Find("_CenterObj"));
    // The centre is the mean of both targets: x is (2 + 4) / 2 = 3 and z is (0 + 4) / 2 = 2.
    EXPECT_EQ(objects[0]->GetTransform()->Position(), Vector3(3, 0, 2));
    // The second object is placed after 0.5 seconds and still needs the centre, so the centre
    // object has to live until then. One more frame and it is gone.
    StepSeconds(0.6F);
    EXPECT_EQ(objects[1]->GetTransform()->Position(), Vector3(3, 0, 2));
    Step();
    EXPECT_FALSE(Engine::Scenes::Find("_CenterObj"));
    EXPECT_EQ(after->runs, 1);
}

TEST_F(MovementStepsTest, ObjectsMovingAtSpeedToAMadeCentreArriveThereAfterItHasGone) {
    auto step = Make<ChangePositionStep>();
    step->moveObject = Found("moved");
    step->toObject = true;
    step->targetObject = Found("targets");
    step->useCenter = true;
    step->move = true;
    step->useSpeed = true;
    step->wait = true;
    step->speedType = MoveSpeedType::Value;
    step->speed = 10;
    step->useController = false;
    auto objects = Row(1);
    RunWith(step, objects, {NewObject("a", {10, 0, 0}), NewObject("b", {10, 0, 2})});
    Step();
    // The centre object goes long before the move of about 1 second ends, so the move has to keep
    // its destination without it.
    EXPECT_FALSE(Engine::Scenes::Find("_CenterObj"));
    EXPECT_EQ(after->runs, 0);
    StepSeconds(1.2F);
    EXPECT_NEAR(X(objects[0]), 10, 0.3F);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(MovementStepsTest, OneTargetIsItsOwnCentreAndFewerTargetsThanObjectsMeanTheFirst) {
    for (const bool useCenter : {true, false}) {
        SCOPED_TRACE(useCenter);
        auto step = Make<ChangePositionStep>();
        step->moveObject = Found("moved");
        step->toObject = true;
        step->targetObject = Found("targets");
        step->useCenter = useCenter;
        auto objects = Row(2);
        auto target = NewObject("target", {6, 0, 0});
        RunWith(step, objects, {target});
        // With a single target no centre object is made, whatever useCenter says. Both objects go
        // to the one target, although there are two of them.
        EXPECT_FALSE(Engine::Scenes::Find("_CenterObj"));
        EXPECT_EQ(X(objects[0]), 6);
        EXPECT_EQ(X(objects[1]), 6);
        // The target stands in for the centre here, so the removal of a made centre must not reach
        // it.
        EXPECT_TRUE(target->GetTransform());
    }
}

TEST_F(MovementStepsTest, ACurveMoveFollowsItsPathAndWaitsItsLength) {
    auto step = Make<CurveMoveStep>();
    step->moveObject = Found("moved");
    step->wait = true;
    step->localSpace = false;
    step->xMove = true;
    // The curve rises from 0 to 4 over 1 second and is doubled, so x is about 4 at half time and 8
    // at the end. The wait follows the last key, at 1 second.
    step->xCurve = AnimationCurve(List<CurveKey>{{0, 0}, {1, 4}});
    step->xMultiply = Make<EventFloat>(2.0F);
    auto objects = Row(1);
    RunWith(step, objects);
    StepSeconds(0.5F);
    EXPECT_NEAR(X(objects[0]), 4, 0.5F);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(0.6F);
    EXPECT_NEAR(X(objects[0]), 8, 0.05F);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(MovementStepsTest, DistanceChecksNeedEveryPairOrOne) {
    struct Case {
        Needed needed;
        List<Vector3> to;
        bool passes;
    };
    // The limit is a distance below 5, so a target at 1 passes and one at 9 fails. With no targets
    // there is no pair to test, and even All fails rather than passing for want of a
    // counterexample.
    for (const auto& [needed, to, passes] : List<Case>{{Needed::All, {}, false},
                                                       {Needed::All, {{1, 0, 0}, {9, 0, 0}}, false},
                                                       {Needed::One, {{9, 0, 0}, {1, 0, 0}}, true},
                                                       {Needed::All, {{1, 0, 0}, {2, 0, 0}}, true}}) {
        auto step = Make<CheckDistanceStep>();
        step->fromObject = Found("moved");
        step->toObject = Found("targets");
        step->needed = needed;
        step->check->type = ValueCheckType::IsLess;
        step->check->value = Make<EventFloat>(5.0F);
        step->nextFail = -1;
        auto targets = to.Map([](const Vector3& at) { return NewObject("to", at); });
        RunWith(step, {NewObject("from")}, targets);
        EXPECT_EQ(after->runs, passes ? 1 : 0);
        after->runs = 0;
    }
}

TEST_F(MovementStepsTest, GravityIsSetToTheVectorAndToNothingByDefault) {
    // A fresh step, with no vector set, switches gravity off.
    RunWith(Make<ChangeGravityStep>(), {});
    EXPECT_EQ(Engine::Physics::Gravity(), Vector3::Zero());
    auto step = Make<ChangeGravityStep>();
    step->gravity = Make<EventVector3>(Vector3(0, -4.9F, 0));
    RunWith(step, {});
    EXPECT_EQ(Engine::Physics::Gravity(), Vector3(0, -4.9F, 0));
    EXPECT_EQ(after->runs, 2) << "the event went on after each";
    // Gravity belongs to the whole physics engine and would otherwise stay changed for tests that
    // run later.
    Engine::Physics::SetGravity(Engine::Physics::kDefaultGravity);
}

TEST_F(MovementStepsTest, OlderStepsKeepTheirTimeAndHeightFlags) {
    // Starts from a step's current data and overwrites three keys with plain values. Loading has
    // to turn the number into a value object, and the flag into the setting that now holds it.
    auto data = Make<ChangePositionStep>()->GetData();
    data->Set("time", 1.5F);
    data->Set("ignoreY", false);
    data->Set("localSpace", true);
    auto step = Make<ChangePositionStep>();
    step->SetData(data);
    ASSERT_TRUE(step->time);
    EXPECT_EQ(step->time->value, 1.5F);
    EXPECT_FALSE(step->ignoreHeightDistance);
    EXPECT_TRUE(step->localSpace->localSpace);
}

}  // namespace
}  // namespace QarnFramework
