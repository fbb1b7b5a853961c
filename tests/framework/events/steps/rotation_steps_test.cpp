/*
 * Runs the steps that turn scene objects, and the checks that compare their angles and sides,
 * against objects placed by hand. Each test builds a step, points its settings at the found
 * objects "moved" and "targets", and passes both lists to `RunWith`, which starts the event and
 * takes the first frame. `StepSeconds` then carries fades and curves forward, so the times in a
 * test add up from that start. Results are read from the transforms and from `after->runs`, which
 * shows whether the event has got past the step.
 */
#include "framework/events/steps/movement/rotation_steps.h"

#include "engine/scene/transform.h"
#include "framework/events/steps/scene_step_test.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

using RotationStepsTest = SceneStepTest;

float Yaw(Ref<WorldObject> object) {
    return object->GetTransform()->EulerAngles().y;
}

TEST_F(RotationStepsTest, ByDefaultAnObjectTurnsAQuarterAtOnce) {
    auto step = Make<ChangeRotationStep>();
    step->rotateObject = Found("moved");
    auto objects = Row(1);
    RunWith(step, objects);
    EXPECT_NEAR(Yaw(objects[0]), 90, 0.01f);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(RotationStepsTest, AFadeToAnglesTakesTheShortWayRound) {
    auto step = Make<ChangeRotationStep>();
    step->rotateObject = Found("moved");
    step->setRotation = true;
    step->fade = true;
    step->time = Make<EventFloat>(1.0f);
    step->rotation = Make<EventVector3>(Vector3(0, 10, 0));
    auto objects = Row(1);
    // The start angle has to be in place before `RunWith`, which already runs the step. From 350
    // to 10 the short way is 20 degrees, so halfway lies at the wrap and may read as just above 0
    // or just below 360.
    objects[0]->GetTransform()->SetEulerAngles({0, 350, 0});
    RunWith(step, objects);
    StepSeconds(0.5f);
    const float halfway = Yaw(objects[0]);
    EXPECT_TRUE(halfway < 5 || halfway > 355) << halfway << ": through 0, not back through 180";
    // 0.5 + 0.6 = 1.1 seconds, just past the fade of 1 second.
    StepSeconds(0.6f);
    EXPECT_NEAR(Yaw(objects[0]), 10, 0.5f);
}

TEST_F(RotationStepsTest, TurnsStartApartAndTheStepWaitsForTheLast) {
    auto step = Make<ChangeRotationStep>();
    step->rotateObject = Found("moved");
    step->fade = true;
    step->wait = true;
    step->time = Make<EventFloat>(2.0f);
    // Three turns of 2 seconds start at 0, 1 and 2 seconds and so end at 2, 3 and 4. The checks
    // fall at 0.5, 3.5 and 4.1 seconds: one turn under way, the last still running, all done.
    step->timeBetween = 1;
    auto objects = Row(3);
    RunWith(step, objects);
    StepSeconds(0.5f);
    EXPECT_GT(Yaw(objects[0]), 1);
    EXPECT_NEAR(Yaw(objects[1]), 0, 0.01f) << "the second starts a second later";
    StepSeconds(3);
    EXPECT_EQ(after->runs, 0) << "the last turn started at 2 seconds and lasts 2";
    StepSeconds(0.6f);
    EXPECT_EQ(after->runs, 1);
    for (auto object : objects) {
        EXPECT_NEAR(Yaw(object), 90, 0.5f);
    }
}

TEST_F(RotationStepsTest, ACurveTurnWaitsForTheLastKeyOfTheAxesThatTurn) {
    auto step = Make<CurveRotationStep>();
    step->moveObject = Found("moved");
    step->wait = true;
    step->yRotate = true;
    // The y curve ends at 1.5 seconds, between the checks at 1.4 and 1.6. The x curve would hold
    // the step until 4 seconds if it counted, but `xRotate` is not set.
    step->yCurve = AnimationCurve({{0, 0}, {1.5f, 45}});
    step->xCurve = AnimationCurve({{0, 0}, {4, 10}});
    RunWith(step, Row(1));
    StepSeconds(1.4f);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(after->runs, 1) << "the x curve does not turn, so its length does not count";
}

TEST_F(RotationStepsTest, ObjectsTurnToTheirTargetsOrToTheOneThereIs) {
    auto step = Make<RotateToStep>();
    step->rotateObject = Found("moved");
    step->toObject = true;
    step->targetObject = Found("targets");
    auto objects = Row(3);
    // The target stands 5 units higher than the row, so an object that took the height into
    // account would tilt and fail the check of `forward.y`. All three objects share this one
    // target.
    auto target = NewObject("Target", {10, 5, 1});
    RunWith(step, objects, {target});
    for (auto object : objects) {
        const Vector3 forward = object->GetTransform()->Forward();
        const Vector3 toTarget = target->GetTransform()->Position() - object->GetTransform()->Position();
        EXPECT_NEAR(forward.y, 0, 0.01f) << "the height is ignored";
        // A dot product above 0.999 allows about 2.5 degrees between the two directions.
        EXPECT_GT(Vector3::Dot(forward, Vector3(toTarget.x, 0, toTarget.z).Normalized()), 0.999f);
    }
    // `after` belongs to the fixture and keeps its count from one run to the next, so it is
    // cleared before the second run.
    after->runs = 0;
    auto none = Row(1);
    RunWith(step, none, {});
    EXPECT_EQ(after->runs, 1) << "without targets the step goes on at once";
    EXPECT_NEAR(Yaw(none[0]), 0, 0.01f);
}

TEST_F(RotationStepsTest, AnglesAndSidesAreTestedForEveryPair) {
    auto angle = Make<CheckAngleStep>();
    angle->fromObject = Found("moved");
    angle->toObject = Found("targets");
    angle->check->type = ValueCheckType::RangeInclusive;
    angle->check->value = Make<EventFloat>(-45.0f);
    angle->check->value2 = Make<EventFloat>(45.0f);
    auto side = Make<CheckOrientation>();
    side->fromObject = Found("moved");
    side->toObject = Found("targets");
    side->orientation = Orientation::Right;
    auto watcher = NewObject("Watcher", {0, 0, 0});
    auto ahead = NewObject("Ahead", {0, 0, 5});
    auto right = NewObject("Right", {5, 0, 0});
    struct Case {
        Ref<BaseEventCheckStep> step;
        Needed needed;
        List<Ref<WorldObject>> targets;
        bool holds;
    };
    // Seen from the watcher, `ahead` lies at 0 degrees and `right` at 90, outside the range of -45
    // to 45. With both as targets one pair of two holds, which satisfies `One` but not `All`. An
    // empty target list fails even under `All`.
    for (const auto& [step, needed, targets, holds] : {
             Case{angle, Needed::All, {ahead}, true},
             Case{angle, Needed::All, {ahead, right}, false},
             Case{angle, Needed::One, {ahead, right}, true},
             Case{angle, Needed::All, {}, false},
             Case{side, Needed::All, {right}, true},
             Case{side, Needed::One, {ahead}, false},
         }) {
        angle->needed = needed;
        side->needed = needed;
        // `RunWith` sets `next` but leaves `nextFail` alone. With -1 a failed check ends the
        // event, so `after` counts passes only.
        step->nextFail = -1;
        after->runs = 0;
        RunWith(step, {watcher}, targets);
        EXPECT_EQ(after->runs, holds ? 1 : 0) << targets.Count() << " targets, " << int(needed);
    }
    side->orientation = Orientation::None;
    after->runs = 0;
    RunWith(side, {}, {});
    EXPECT_EQ(after->runs, 1) << "no side asked for holds without any objects";
}

}  // namespace
}  // namespace QarnFramework
