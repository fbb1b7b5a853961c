/*
 * Steps frames and ticks the battle camera by hand, then reads the camera's transform to see how
 * it circles, swings, gives way to animations, obeys its toggle and looks at a target. Each test
 * sets the settings it needs before StartBattle and drives time through the fixture's helpers. The
 * settings object comes from Qarn and not from the fixture, so TearDown ends the battle on it.
 */
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/display/look_at_settings.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/state/game_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A camera 10 units south of an arena at the origin, looking north.
class BattleCameraTest : public FrameworkTest {
protected:
    // The camera block raised here by 1 is taken back with -1 in TearDown; a change to one needs
    // the same change to the other.
    void SetUp() override {
        Start();
        cameraObject = NewObject("Camera", Vector3(0, 0, -10));
        cameraObject->AddComponent<Engine::Camera>();
        arena = NewObject("Arena")->AddComponent<BattleComponent>();
        settings = Qarn::BattleCamera();
        settings->type = BattleCameraType::BlockEvents;
        settings->rotationAxis = Vector3(0, 1, 0);
        settings->rotationSpeed = 20;
        Qarn::Control()->SetBlockCamera(1, /*notify=*/false);
    }

    void TearDown() override {
        settings->EndBattle();
        Qarn::Control()->SetBlockCamera(-1, /*notify=*/false);
    }

    /// Frames of the battle, each ticking the camera; gives the camera's yaw around the arena after each.
    List<float> Frames(int count) {
        List<float> yaws;
        for (int i = 0; i < count; i++) {
            Step();
            settings->Tick();
            const Vector3 position = cameraObject->GetTransform()->Position();
            // Yaw is 0 at the starting place south of the arena and grows towards the east: (0, 0,
            // -10) gives atan2(0, 10) = 0 and (10, 0, 0) gives 90 degrees. It jumps from 180 to
            // -180 in the north, so tests that compare yaws keep away from there.
            yaws.Add(std::atan2(position.x, -position.z) * 180.0f / 3.14159265f);
        }
        return yaws;
    }

    /// Ticks the camera for some seconds of frames.
    bool StepSecondsWhile(float seconds) {
        for (float passed = 0; passed < seconds; passed += kFrameTime) {
            Step();
            settings->Tick();
        }
        return true;
    }

    // The start value lies below any yaw, which stays within -180 and 180, so the first entry
    // replaces it. An empty list gives -1000 back.
    static float Largest(const List<float>& values) {
        float result = -1000;
        for (float value : values) {
            result = std::max(result, value);
        }
        return result;
    }

    static float Smallest(const List<float>& values) {
        float result = 1000;
        for (float value : values) {
            result = std::min(result, value);
        }
        return result;
    }

    Ref<WorldObject> cameraObject;
    Ref<BattleComponent> arena;
    Ref<BattleCameraSettings> settings;
};

TEST_F(BattleCameraTest, TheCameraCirclesTheArenaOnlyWhenItBlocksEventCameras) {
    settings->StartBattle(arena);
    const auto yaws = Frames(60);
    // Sixty frames make one second. Only the size of the angle is checked, so the camera may
    // circle either way.
    EXPECT_NEAR(std::abs(yaws.Last()), 20, 1) << "20 degrees a second around the arena";
    EXPECT_NEAR((cameraObject->GetTransform()->Position()).Length(), 10, 0.01f);

    for (auto type : {BattleCameraType::AllowEvents, BattleCameraType::None}) {
        settings->type = type;
        // The battle goes on while the type changes, so the new type has to take effect on the
        // next tick without another StartBattle.
        const auto still = Frames(10);
        EXPECT_NEAR(still.First(), still.Last(), 0.001f) << static_cast<int>(type);
    }
}

TEST_F(BattleCameraTest, ALimitedRotationSwingsBetweenItsLimits) {
    settings->limitRotation = true;
    settings->minRotation = Vector3(0, -30, 0);
    settings->maxRotation = Vector3(0, 30, 0);
    settings->StartBattle(arena);
    // Twelve seconds at 20 degrees a second are 240 degrees of travel. Going from 0 to one limit,
    // across to the other and back takes 30 + 60 + 60 = 150, so both limits are reached whichever
    // way the swing begins.
    const auto yaws = Frames(60 * 12);
    EXPECT_GT(Largest(yaws), 28);
    EXPECT_LT(Largest(yaws), 32);
    EXPECT_LT(Smallest(yaws), -28);
    EXPECT_GT(Smallest(yaws), -32);
}

TEST_F(BattleCameraTest, AnAnimationThatDrivesTheCameraStopsItAndItsEndSnapsTheCameraBack) {
    settings->rememberPosition = true;
    settings->StartBattle(arena);
    Frames(30);
    const Vector3 remembered = cameraObject->GetTransform()->Position();
    settings->BlockedByAnimation(true);
    // Blocks are counted, not just switched: two calls with true need two with false before the
    // camera moves again.
    settings->BlockedByAnimation(true);
    cameraObject->GetTransform()->SetPosition(Vector3(5, 5, 5));  // the animation moves it
    Frames(10);
    EXPECT_EQ(cameraObject->GetTransform()->Position(), Vector3(5, 5, 5));
    settings->BlockedByAnimation(false);
    Frames(5);
    EXPECT_EQ(cameraObject->GetTransform()->Position(), Vector3(5, 5, 5)) << "one animation still runs";
    settings->BlockedByAnimation(false);
    // Without rotation, the frame that snaps the camera back cannot also carry it on from the
    // remembered place.
    settings->rotationSpeed = 0;
    Frames(1);
    EXPECT_NEAR((cameraObject->GetTransform()->Position() - remembered).Length(), 0, 0.001f);
}

TEST_F(BattleCameraTest, TheToggleStateOutlastsBattlesAndANewGameResetsIt) {
    settings->toggleKey->toggleStartState = false;
    // The start state only becomes the current state through this call; setting toggleStartState
    // alone is not enough to rely on.
    settings->SetToggleStartState();
    EXPECT_FALSE(settings->ToggleState());
    settings->StartBattle(arena);
    const auto off = Frames(10);
    EXPECT_NEAR(off.First(), off.Last(), 0.001f) << "switched off, the camera stays";
    settings->EndBattle();
    EXPECT_FALSE(settings->ToggleState());
    settings->SetToggleState(true);
    settings->StartBattle(arena);
    const auto on = Frames(10);
    EXPECT_GT(std::abs(on.Last() - on.First()), 1);
}

TEST_F(BattleCameraTest, ASimpleLookTurnsTheCameraUntilItsTimeIsOverAndThenTheCameraTurnsBack) {
    // With the circling off, any turn of the camera comes from the look alone.
    settings->rotationSpeed = 0;
    settings->selection->enable = true;
    settings->selection->type = CameraLookAtType::SimpleLook;
    settings->selection->time = 2;
    settings->StartBattle(arena);
    auto target = NewObject("Target", Vector3(10, 0, -10));
    const Quaternion before = cameraObject->GetTransform()->Rotation();
    settings->SetSelection(cameraObject->GetTransform(), target->GetTransform());
    ASSERT_EQ(settings->selection->Target(), target->GetTransform());
    ASSERT_TRUE(StepSecondsWhile(1.0f));
    // The target lies due east of the camera, so a finished turn would face (1, 0, 0). An x above
    // 0.5 means more than 30 degrees away from north, which leaves room for a gradual turn.
    const Vector3 facing = cameraObject->GetTransform()->Rotation() * Vector3(0, 0, 1);
    EXPECT_GT(facing.x, 0.5f) << "it has turned towards the target in the east";
    // The checks stand on both sides of the 2 second limit: 1.0 + 0.8 = 1.8 seconds is still
    // inside, and another 0.4 makes 2.2, which is past it.
    ASSERT_TRUE(StepSecondsWhile(0.8f));
    EXPECT_TRUE(settings->selection->Target()) << "still looking, 1.8 seconds on";
    ASSERT_TRUE(StepSecondsWhile(0.4f));
    EXPECT_FALSE(settings->selection->Target()) << "the look ends after its time";
    // The turn back is seen one frame after the look has ended, so this extra frame is needed
    // before comparing.
    Frames(1);
    const Vector3 back = cameraObject->GetTransform()->Rotation() * Vector3(0, 0, 1);
    const Vector3 start = before * Vector3(0, 0, 1);
    EXPECT_NEAR((back - start).Length(), 0, 0.001f);

    // A look that is switched off never starts.
    settings->selection->enable = false;
    settings->SetSelection(cameraObject->GetTransform(), target->GetTransform());
    EXPECT_FALSE(settings->selection->Target());
}

}  // namespace
}  // namespace QarnFramework
