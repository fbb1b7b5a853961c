/*
 * Checks the first-person controls, the clock, the door and the screen effects by feeding them
 * input, simulated time and chosen random numbers, then reading the transforms and states that
 * result. Frames advance only when a test steps, so the order of input and steps decides which
 * frame sees a press or a release. The fixtures set up a floor to walk on or a door with clips,
 * while the plainer cases build their objects in the test itself.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "game_scripts/effects/tv_effects.h"
#include "game_scripts/player/player_scripts.h"
#include "game_scripts/props/props.h"
#include "support/engine_test.h"

namespace GameScripts {
namespace {

using namespace Engine;

using PlayerScriptsTest = EngineTest;

// Whole turns come off before the limits apply: 370 becomes 10 and passes, where limiting first
// would give 360. Within -80 to 80, an angle of 100 stops at 80 and -30 is left alone.
TEST_F(PlayerScriptsTest, AnglesAreBroughtWithinOneTurnBeforeTheLimits) {
    struct Case {
        float angle, minimum, maximum, clamped;
    };
    for (auto [angle, minimum, maximum, clamped] :
         {Case{370, -360, 360, 10}, Case{-370, -360, 360, -10}, Case{100, -80, 80, 80}, Case{-30, -80, 80, -30}}) {
        EXPECT_EQ(MouseLook::ClampAngle(angle, minimum, maximum), clamped) << angle;
    }
}

TEST_F(PlayerScriptsTest, StandingDoesNotStoreUpFallingSpeed) {
    // The box is one unit high with its centre at -0.5, so its top lies at height 0, just under
    // the player.
    const auto floor = NewObject("Floor", {0, -0.5f, 0})->AddComponent<BoxCollider>();
    floor->size = {20, 1, 20};
    const auto player = NewObject("Player", {0, 1.05f, 0});
    player->AddComponent<CharacterController>();
    NewChild(player, "Eyes")->AddComponent<Camera>();
    player->AddComponent<FPController>();
    // Had gravity added up during these 30 seconds, the player would leave the floor at nearly 300
    // units a second and drop some 29 units in the tenth of a second measured below.
    StepSeconds(30);
    floor->Object()->SetActive(false);
    const float before = player->GetTransform()->Position().y;
    StepSeconds(0.1f);
    const float fallen = before - player->GetTransform()->Position().y;
    EXPECT_LT(fallen, 0.1f) << "a tenth of a second of free fall covers about 0.05";
    // The lower bound makes sure that the player does fall once the floor is gone.
    EXPECT_GT(fallen, 0.01f);
}

/// A first-person player standing on a wide floor, with its camera at eye height.
class FirstPersonTest : public EngineTest {
protected:
    FirstPersonTest() { NewObject("Floor", {0, -0.5f, 0})->AddComponent<BoxCollider>()->size = {200, 1, 200}; }

    // The camera is a child of the player, so it can pitch without tilting the body. The
    // controller is added last, when the components and the child beside it already exist.
    static Ref<FPController> StandingPlayer() {
        const auto player = NewObject("Player", {0, 1.05f, 0});
        player->AddComponent<CharacterController>();
        NewChild(player, "Eyes")->AddComponent<Camera>();
        return player->AddComponent<FPController>();
    }
};

TEST_F(FirstPersonTest, LookingStopsSixtyDegreesUpAndDown) {
    const auto player = StandingPlayer();
    const auto eyes = player->GetComponentInChildren<Camera>()->GetTransform();
    // Starts the controller before any mouse movement is posted.
    Step();
    struct Case {
        float mouseY, pitch;
    };
    // Both movements are large enough to reach a limit, the second from the opposite one. Angles
    // are read as 0 to 360, so a pitch of -60 appears as 300.
    for (auto [mouseY, pitch] : {Case{-400, 60}, Case{400, 300}}) {
        Input::Post(MouseMoveEvent{{640, 360}, Vector2(0, mouseY)});
        Step(2);
        EXPECT_NEAR(eyes->LocalEulerAngles().x, pitch, 0.01f) << mouseY;
    }
}

TEST_F(FirstPersonTest, ShiftDoublesOnlyTheSpeedForwardAndBack) {
    struct Case {
        KeyCode direction;
        bool shift;
        float distance;
    };
    for (auto [direction, shift, distance] : {Case{KeyCode::Up, false, 6}, Case{KeyCode::Up, true, 12},
                                              Case{KeyCode::Right, false, 6}, Case{KeyCode::Right, true, 6}}) {
        const auto player = StandingPlayer();
        // Gives the player time to settle on the floor before a key goes down.
        StepSeconds(0.5f);
        if (shift) {
            Input::Press(KeyCode::LeftShift);
        }
        Input::Press(direction);
        // The walk has 1.5 seconds to reach its steady speed; the distance over the one second
        // that follows then equals the speed, 6 or 12.
        StepSeconds(1.5f);
        const Vector3 start = player->GetTransform()->Position();
        StepSeconds(1);
        const Vector3 moved = player->GetTransform()->Position() - start;
        EXPECT_NEAR(direction == KeyCode::Up ? moved.z : moved.x, distance, 0.2f)
            << static_cast<int>(direction) << " shift " << shift;
        // Held keys and the old player would carry over into the next case, so both are removed
        // and frames are run before the next player is made.
        Input::Release(direction);
        Input::Release(KeyCode::LeftShift);
        Destroy(player->Object());
        Step(2);
    }
}

TEST_F(PlayerScriptsTest, DragToLookTurnsOnlyWhileTheButtonIsHeld) {
    const auto look = Spawn<MouseLook>();
    // With this axis chosen, only the horizontal part of the movement may turn the object,
    // although each movement below has a vertical part too.
    look->axes = RotationAxes::MouseX;
    Step();
    const auto turn = [&] {
        Input::Post(MouseMoveEvent{{640, 360}, Vector2(10, 10)});
        Step();
        return look->GetTransform()->LocalEulerAngles();
    };
    EXPECT_EQ(turn().y, 0) << "not before the press";
    Input::Press(MouseButtonKey(0));
    Step();
    const Vector3 turned = turn();
    EXPECT_NEAR(turned.y, 3, 1e-3f);
    EXPECT_NEAR(turned.x, 0, 1e-3f) << "about the height alone";
    // The release and the next movement reach the same frame, and the angle must stay at 3 where
    // another turn would make it 6.
    Input::Release(MouseButtonKey(0));
    EXPECT_NEAR(turn().y, 3, 1e-3f) << "not in the frame of the release";
    EXPECT_NEAR(turn().y, 3, 1e-3f);
}

TEST_F(PlayerScriptsTest, TheClockShowsTheDevicesTimeSmoothlyOrInSteps) {
    constexpr double kHalfPastThree = 1'577'836'800 + 3.5 * 3600;  // 1 January 2020, 03:30 universal time
    Clock::Simulate(kHalfPastThree);
    const auto clock = Spawn<Kv_Clock>();
    clock->hours = NewObject("Hours")->GetTransform();
    clock->minutes = NewObject("Minutes")->GetTransform();
    clock->seconds = NewObject("Seconds")->GetTransform();
    Step();
    // The hour hand moves 30 degrees an hour and keeps the fraction: 3.5 * 30 = 105. The minute
    // hand moves 6 degrees a minute: 30 * 6 = 180.
    EXPECT_NEAR(clock->hours->LocalEulerAngles().z, 105, 0.1f);
    EXPECT_NEAR(clock->minutes->LocalEulerAngles().z, 180, 0.5f);
    clock->analog = false;
    Step();
    // Without the smooth mode the hour hand stands on the whole hour: 3 * 30 = 90.
    EXPECT_NEAR(clock->hours->LocalEulerAngles().z, 90, 0.01f);
}

/// A door with a forward and a backward clip of one second.
class DoorTest : public EngineTest {
protected:
    DoorTest() {
        const auto player = door->Object()->AddComponent<ClipPlayer>();
        for (const std::string name : {"Door_anim", "DoorBack_anim"}) {
            const auto clip = Make<AnimationClip>();
            clip->SetName(name);
            // The clips get no content here, so the minimum length is what makes them last a
            // second.
            clip->minLength = 1;
            player->clips.Add(clip);
        }
        player->defaultClip = player->clips[0];
        visitor->Object()->SetTag("Player");
        Step();
    }

    Ref<Kv_Door> door = Spawn<Kv_Door>();
    Ref<SphereCollider> visitor = NewObject("Visitor", {0, 0, -2})->AddComponent<SphereCollider>();
};

TEST_F(DoorTest, BothSidedDoorsOpenAwayFromThePlayer) {
    door->DoubleSidesOpen = true;
    // The handler is called directly, so the visitor's position matters only for choosing the
    // side, not for a physical contact.
    door->OnTriggerEnter(visitor);
    EXPECT_EQ(door->CurrentClip(), "DoorBack_anim");
    visitor->GetTransform()->SetPosition({0, 0, 2});
    door->OnTriggerEnter(visitor);
    EXPECT_EQ(door->CurrentClip(), "Door_anim");
}

TEST_F(DoorTest, EOpensAndClosesAndAnOpenDoorClosesFromTheEnd) {
    // The visitor stands at z -2 as in the test above, but without DoubleSidesOpen the forward
    // clip is chosen from this side too.
    door->OnTriggerEnter(visitor);
    EXPECT_EQ(door->CurrentClip(), "Door_anim");
    Input::Press(KeyCode::E);
    Step(2);
    EXPECT_TRUE(door->IsOpen());
    // Outlasts the one-second clip, so the door is fully open before it is told to close.
    StepSeconds(1.5f);
    Input::Release(KeyCode::E);
    // A key still held is no new press, so it has to be released first.
    Input::Press(KeyCode::E);
    Step(3);
    EXPECT_FALSE(door->IsOpen());
    const auto state = door->Object()->GetComponent<ClipPlayer>()->State("Door_anim");
    EXPECT_LT(state->Speed(), 0);
    // Closing plays the same clip backwards from its end; three frames take about 0.05 off the
    // position, which leaves it above 0.9.
    EXPECT_GT(state->NormalizedTime(), 0.9f);
}

TEST_F(PlayerScriptsTest, ScanLinesDriftAndJump) {
    ScanLines lines{.y = 0.5f, .x = 0.5f};
    Random::InjectAlways(0.5f);
    lines.Drift(1, 0.1f);
    EXPECT_NEAR(lines.y, 0.6f, 1e-5f);
    EXPECT_NEAR(lines.x, 0.4f, 1e-5f);
    lines = {.y = 0.95f, .x = 0.5f};
    // The draws are used in this order: the new height 0.25, the chance 0.01 that makes the
    // vertical line jump, then its new place 0.75. The height is drawn because 0.95 + 0.1 passes
    // 1.
    Random::Inject({0.25f, 0.01f, 0.75f});
    lines.Drift(1, 0.1f);
    EXPECT_EQ(lines.y, 0.25f) << "the horizontal line jumps at the top";
    EXPECT_EQ(lines.x, 0.75f) << "the vertical one jumps at random";
    lines = {.y = 0, .x = 0.05f};
    // One number is enough here: 0.05 - 0.1 falls below 0, so the line takes its new place without
    // drawing a chance first.
    Random::Inject({0.3f});
    lines.Drift(1, 0.1f);
    EXPECT_EQ(lines.x, 0.3f) << "and at its edge, without a second draw";
}

TEST_F(PlayerScriptsTest, AnEffectWithoutItsShaderTurnsItselfOff) {
    const auto effect = NewObject("Camera")->AddComponent<CRT>();
    // The image handler is called directly with no shader set, which is the case that must disable
    // the effect and log a warning.
    effect->OnCameraImage(Make<RenderTexture>(4, 4), Make<RenderTexture>(4, 4));
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_TRUE(TestLog::TakeWarning("is switched off"));
}

}  // namespace
}  // namespace GameScripts
