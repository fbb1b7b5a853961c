/*
 * Moves, turns, shakes and reconfigures a camera through event steps and compares its transform
 * and lens over simulated time. The fixture supplies one tagged camera, and the tests run their
 * steps on rows of objects, with a probe step showing when the event goes on. Fades and shakes
 * need time to pass, so those tests step the clock and check the camera before and after the
 * expected moments. The last test looks at the trace log instead, to see why a step had no camera
 * to move.
 */
#include "framework/events/steps/camera/camera_steps.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/steps/scene_step_test.h"
#include "support/near.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

class CameraStepsTest : public SceneStepTest {
protected:
    // The camera starts ten units back on the z axis. Several tests expect it to return to exactly
    // this place, so changing the position here changes their expected values too.
    CameraStepsTest() {
        auto eye = NewObject("Camera", {0, 0, -10});
        eye->SetTag("MainCamera");
        lens = eye->AddComponent<Engine::Camera>();
        camera = eye->GetTransform();
    }

    /// Places the camera five units above each object, or fades it there.
    static Ref<ChangeCameraPositionStep> Above(float fadeTime = 0) {
        auto step = Make<ChangeCameraPositionStep>();
        step->onObject = Found("moved");
        step->useObject = true;
        step->setPosition = true;
        step->localSpace->localSpace = false;
        step->pOffset = {0, 5, 0};
        // A time of 0 turns fading off, so the camera is placed at once and a test can check it
        // right after the run.
        step->fade = fadeTime > 0;
        step->time = Make<EventFloat>(fadeTime);
        return step;
    }

    // The lens and the transform belong to the same object: one for projection and options, the
    // other for position.
    Ref<Engine::Camera> lens;
    Ref<Transform> camera;
};

TEST_F(CameraStepsTest, TheCameraGoesToTheFirstObjectOnlyUnlessToldToVisitAll) {
    auto objects = Row(3);
    RunWith(Above(), objects);
    EXPECT_EQ(camera->Position(), Vector3(0, 5, 0));
    EXPECT_EQ(after->runs, 1);
}

TEST_F(CameraStepsTest, EachFadeOfAVisitToAllStartsAfterThePauseAndTheFadeBefore) {
    auto step = Above(2);
    step->useAll = true;
    step->timeBetween = 1;
    step->wait = true;
    RunWith(step, Row(2));
    // The first fade lasts from 0 to 2 seconds, the pause to 3 and the second fade to 5. The
    // checks fall at 2.1, 2.9, 4.9 and 5.2 seconds, on either side of the points where something
    // changes.
    StepSeconds(2.1F);
    EXPECT_NEAR(camera->Position().z, 0, 0.01F);
    StepSeconds(0.8F);
    EXPECT_NEAR(camera->Position().z, 0, 0.01F) << "the second fade waits a second after the first";
    StepSeconds(2.0F);
    EXPECT_GT(camera->Position().z, 0.5F);
    EXPECT_EQ(after->runs, 0) << "the event waits for the last fade";
    StepSeconds(0.3F);
    EXPECT_NEAR(camera->Position().z, 1, 0.01F);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(CameraStepsTest, ATurnAroundAnObjectGoesSeventyFiveDegreesASecondAndDoesNotWait) {
    // Neither angle nor speed is set, so the test covers the step's defaults.
    auto step = Make<RotateCameraAroundStep>();
    step->onObject = Found("moved");
    RunWith(step, Row(1));
    EXPECT_EQ(after->runs, 1);
    // Stepping for longer than the turn takes shows that it also stops: another half second at
    // this speed would bring it past 110 degrees.
    StepSeconds(1.5F);
    const Vector3 position = camera->Position();
    EXPECT_NEAR(position.Length(), 10, 0.01F);
    // The negated arguments make the starting place of (0, 0, -10) count as 0 degrees. The
    // absolute value below leaves the direction of the turn open.
    const float degrees = std::atan2(-position.x, -position.z) * 180 / Math::kPi;
    EXPECT_NEAR(std::abs(degrees), 75, 2) << "a turn of one second";
}

TEST_F(CameraStepsTest, AShakeIsWaitedForOnlyWhenAskedAndTheCameraReturnsToItsPlace) {
    for (const bool wait : {false, true}) {
        auto step = Make<ShakeCameraStep>();
        step->wait = wait;
        RunWith(step, {});
        EXPECT_EQ(after->runs, wait ? 0 : 1);
        StepSeconds(0.6F);
        EXPECT_EQ(after->runs, 1);
        EXPECT_TRUE(Engine::IsNear(camera->Position(), Vector3(0, 0, -10), 0.01F));
        // Both passes share the probe, so its count has to start from 0 again.
        after->runs = 0;
    }
}

TEST_F(CameraStepsTest, TheCameraGoesBackToWhereItWasWhenTheEventStarted) {
    auto fade = Make<InitialCameraPositionStep>();
    fade->fade = true;
    fade->time = Make<EventFloat>(1.0F);
    // The first step moves the camera at once. The second has to go back to the place held at the
    // start of the event, not to the one it finds when it begins.
    auto event = RunWith(List<StepRef>{Above(), fade}, Row(1));
    EXPECT_EQ(camera->Position(), Vector3(0, 5, 0));
    StepSeconds(1.1F);
    EXPECT_TRUE(Engine::IsNear(camera->Position(), Vector3(0, 0, -10), 0.01F));
}

TEST_F(CameraStepsTest, ProjectionAndOptionsAreWrittenOnlyWhereAsked) {
    auto perspective = Make<OrthographicCameraStep>();
    perspective->orthographicSize = Make<EventFloat>(9.0F);
    // The lens starts with a size other than the step's 9, so an unwanted write would show.
    lens->orthographicSize = 3;
    RunWith(perspective, {});
    EXPECT_FALSE(lens->orthographic);
    EXPECT_EQ(lens->orthographicSize, 3) << "a perspective leaves the size alone";
    perspective->orthographic = true;
    RunWith(perspective, {});
    EXPECT_EQ(lens->orthographicSize, 9);
    auto isOrthographic = Make<IsCameraOrthographicStep>();
    isOrthographic->nextFail = -1;
    RunWith(isOrthographic, {});
    // The probe ran once after each of the three events. The third run also proves that the
    // projection check held, because its failing exit ends the event.
    EXPECT_EQ(after->runs, 3);

    auto options = Make<ChangeCameraOptionsStep>();
    options->changeClearFlags = true;
    options->changeCullingMask = true;
    options->cullingMask = 5;
    RunWith(options, {});
    EXPECT_EQ(lens->background, Engine::CameraBackground::Color);
    EXPECT_EQ(lens->visibleLayers, Engine::LayerMask(5));
    EXPECT_NE(lens->backgroundColor, Color(0, 0, 1, 1)) << "the colour was not asked for";
}

TEST_F(CameraStepsTest, OlderDataResetsTheControlTargetToThePlayer) {
    auto data = Make<DataObject>();
    // The old flag is the only entry in the data, so the target type has to be derived from it
    // while loading.
    data->Set("reset", true);
    auto step = Make<CameraControlTargetStep>();
    step->SetData(data);
    EXPECT_EQ(step->type, CameraControlTargetStep::TargetType::ResetToPlayer);
}

// A camera step of an event whose camera is not found moves nothing, and the trace says why at the step.
TEST_F(CameraStepsTest, TheTraceSaysWhyACameraStepMovesNoCamera) {
    struct Case {
        const char* what;
        bool tag;
        StepRef step;
        std::string says;
    };
    const List<Case> cases{
        {"a shake by name", false, Next<ShakeCameraStep>(-1),
         "step 0 (ShakeCameraStep) moves no camera, since mainCamera is off, and no camera's object is named "
         "\"Crane\""},
        {"a walk by tag", true, Above(),
         "step 0 (ChangeCameraPositionStep) moves no camera, since mainCamera is off, and no camera's object has the "
         "tag \"Crane\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.step->next = -1;
        auto event = Graph({c.step});
        event->mainCamera = false;
        event->cameraTag = c.tag;
        event->cameraName = "Crane";
        // Messages logged earlier are dropped, so the lines collected below come from this case.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        event->StartEvent(nullptr, nullptr);
        Qarn::GameEventTicker()->Adopt(event);
        StepSeconds(0.6F);
        // The trace switches are set through a static call and outlive the event, so they are
        // turned off again before anything is checked.
        PlayTrace::Set(false, false);
        const std::string of = "trace event " + event->Describe() + ": ";
        List<std::string> traced;
        for (const auto& line : TestLog::TakeInfos()) {
            if (line.find("moves no camera") != std::string::npos) {
                traced.Add(line);
            }
        }
        // Comparing whole lists also demands that the reason appears exactly once, even though the
        // clock ran for 0.6 seconds.
        EXPECT_EQ(traced, List<std::string>{of + c.says});
        EXPECT_TRUE(Engine::IsNear(camera->Position(), Vector3(0, 0, -10), 0.01F)) << "the camera stays";
    }
}

}  // namespace
}  // namespace QarnFramework
