/*
 * Steers a player object with scripted keys and clicks and checks where it goes, which way it
 * faces and how fast it moves. The order of setup matters: `StartWith` stores the settings and
 * starts the game, the test then adds the body's components, and `Control` makes the object the
 * controlled player, which attaches the configured controller. Input is played over frames before
 * position, rotation or velocity is read. The last test feeds sprint energy by hand and needs no
 * controller.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/player/button_player_controller.h"
#include "framework/game/player/mouse_player_controller.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/game/player/top_down_2d_player_controller.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/variables/float_value.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A player on a floor, moved by the project's player control through the keys D and A (sideways) and W and S.
class PlayerControlTest : public FrameworkTest {
protected:
    // The settings and keys are stored before `Start`, so the game comes up with them. `configure`
    // runs after the type and `useSpeed` are set and can therefore override both.
    template <class Configure>
    void StartWith(PlayerControlType type, Configure configure) {
        auto controls = Make<GameControlsSettings>();
        controls->cameraControl->type = CameraControlType::None;
        auto& playerControl = *controls->playerControl;
        playerControl.type = type;
        playerControl.useSpeed = false;
        configure(playerControl);
        SetData(SettingsKind::GameControlsSettings, controls);
        auto keys = Make<InputKeysSettings>();
        // No test tells a controller which keys to read, so the controllers' own defaults have to
        // resolve to these entries; keep their names and order. The first key code is the positive
        // direction, the second the negative one.
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Sideways", KeyCode::D, KeyCode::A, InputHandling::Hold),
                      Make<InputKey>("Forward", KeyCode::W, KeyCode::S, InputHandling::Hold)};
        SetData(SettingsKind::InputKeysSettings, keys);
        Start();
        // Centred at y -0.5 and 1 high, the floor has its top at y 0.
        NewObject("Floor", {0, -0.5f, 0})->AddComponent<BoxCollider>()->size = {200, 1, 200};
        player = NewObject("Player", {0, 1, 0});
    }

    /// Makes the object the controlled player, which gives it the project's control.
    void Control() {
        Qarn::Control()->SetControlledPlayer(player);
        Step();
    }

    Vector3 Position() const { return player->GetTransform()->Position(); }

    /// How far the speed, easing towards `speed` from 0 by `smoothing` a second, carries in so many frames.
    static float EasedDistance(float speed, float smoothing, int frames) {
        // The speed is eased before the distance is added, so the first frame already moves. With
        // speed 8, smoothing 10 and a frame of 1/60 s, the speed is 1.33 after one frame and 2.44
        // after two, and the distance 0.022 and then 0.063.
        float current = 0, distance = 0;
        for (int i = 0; i < frames; ++i) {
            current += (speed - current) * smoothing * kFrameTime;
            distance += current * kFrameTime;
        }
        return distance;
    }

    // Empty until `StartWith` has run.
    Ref<WorldObject> player;
};

TEST_F(PlayerControlTest, TheButtonControllerDrivesForwardAndTurnsLikeATank) {
    // With the camera direction off, W drives along the body's own forward axis and D turns the
    // body instead of moving it sideways.
    StartWith(PlayerControlType::Button,
              [](PlayerControlSettings& settings) { settings.buttonController->useCamDirection = false; });
    player->AddComponent<CharacterController>();
    Control();
    ASSERT_TRUE(player->GetComponent<ButtonPlayerController>());

    PlayInput("0 down W\n60 up W");
    EXPECT_NEAR(Position().x, 0, 1e-3f);
    // The key is held for 60 frames; bounds of 57 and 61 frames leave a little slack for when the
    // input takes effect.
    EXPECT_GT(Position().z, EasedDistance(8, 10, 57));
    EXPECT_LT(Position().z, EasedDistance(8, 10, 61));

    StepSeconds(1);  // the speed eases down to 0
    const Vector3 stopped = Position();
    PlayInput("0 down D\n6 up D");
    // Six frames at 500 degrees a second turn it by 50 degrees at 1/60 s a frame. The tolerance is
    // one frame's turn, about 8.3 degrees, plus 0.1.
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 6 * 500 * kFrameTime, 500 * kFrameTime + 0.1f);
    StepSeconds(1);
    EXPECT_NEAR(Vector3::Distance(Position(), stopped), 0, 0.05f) << "turning alone does not move it";
}

TEST_F(PlayerControlTest, TheButtonControllerMovesRelativeToTheCameraAndFacesItsWay) {
    // Nothing is configured, so this test relies on camera-relative steering being the
    // controller's default.
    StartWith(PlayerControlType::Button, [](PlayerControlSettings&) {});
    auto camera = NewObject("Camera", {0, 5, 0});
    camera->AddComponent<Camera>();
    camera->GetTransform()->SetEulerAngles({0, 90, 0});  // looking along +x
    player->AddComponent<CharacterController>();
    Control();

    PlayInput("0 down W\n30 up W");
    EXPECT_GT(Position().x, 1);
    EXPECT_NEAR(Position().z, 0, 1e-2f);
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 90, 0.5f);

    // Standing still it takes the way something else turned it to.
    player->GetTransform()->SetEulerAngles({0, 10, 0});
    Step();
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 10, 0.5f);

    camera->GetTransform()->SetEulerAngles({0, 270, 0});  // looking along -x
    // The first walk has already carried the player past x 1, so the way back is measured from
    // here and not from the origin.
    const float x = Position().x;
    PlayInput("0 down W\n60 up W");
    EXPECT_LT(Position().x, x - 1);
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 270, 0.5f);
}

TEST_F(PlayerControlTest, TheButtonControllerLeavesAFallenBodyLyingUntilTheKeysSteerIt) {
    StartWith(PlayerControlType::Button, [](PlayerControlSettings&) {});
    player->AddComponent<CharacterController>();
    // The combatant gives the body a death state, on which it depends whether an idle controller
    // stands it upright.
    auto combatant = Qarn::Combatants()->Create(0, Make<Group>(0), /*showNotification=*/false, /*showConsole=*/false);
    player->AddComponent<CombatantComponent>()->SetCombatant(combatant);
    Control();
    const auto roll = [this] { return player->GetTransform()->EulerAngles().z; };

    combatant->Status()->SetDeathState(CombatantDeathState::Dead);
    // The yaw of 30 is there to show that the heading survives while the body lies and after it is
    // revived.
    player->GetTransform()->SetEulerAngles({0, 30, 90});  // as a death event rolls it onto its side
    Step(10);
    EXPECT_NEAR(roll(), 90, 0.5f) << "no key steers the fallen body, so nothing stands it up";
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 30, 0.5f);

    PlayInput("0 down W\n10 up W");
    // An upright roll may be read as just under 360; the remainder folds 359.9 to -0.1, so both
    // sides of zero pass.
    EXPECT_NEAR(std::remainder(roll(), 360.0f), 0, 0.5f)
        << "the dead may walk here, and walking it faces its way upright";

    player->GetTransform()->SetEulerAngles({0, 30, 90});
    Step(10);
    // Confirms that the body lies down again before the revival; otherwise the upright check below
    // could pass without anything having stood it up.
    ASSERT_NEAR(roll(), 90, 0.5f);
    combatant->Status()->SetDeathState(CombatantDeathState::Alive);
    Step(2);
    EXPECT_NEAR(std::remainder(roll(), 360.0f), 0, 0.5f) << "revived, the body stands with no key pressed";
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 30, 0.5f) << "facing the way it lay";
}

TEST_F(PlayerControlTest, AnObjectMarkedForNoPlayerControlGetsNone) {
    StartWith(PlayerControlType::Button, [](PlayerControlSettings&) {});
    // The marker has to be on the object before `Control`, which is when a controller would be
    // attached.
    player->AddComponent<NoPlayerControl>();
    Control();
    EXPECT_FALSE(player->GetComponent<ButtonPlayerController>());
}

TEST_F(PlayerControlTest, TheTopDownControllerDrivesItsBodyDiagonallyFasterAndFlipsOnce) {
    StartWith(PlayerControlType::TopDown2D,
              [](PlayerControlSettings& settings) { settings.topDown2DController->horizontalFlip = true; });
    // Without this, gravity would pull the body along y, the same axis that W drives.
    player->AddComponent<Rigidbody2D>()->gravityScale = 0;
    player->AddComponent<BoxCollider2D>();
    Control();
    ASSERT_TRUE(player->GetComponent<TopDown2DPlayerController>());

    PlayInput("0 down D\n0 down W\n60 up D\n60 up W");
    const Vector2 velocity = player->GetComponent<Rigidbody2D>()->Velocity();
    EXPECT_NEAR(velocity.x, velocity.y, 1e-3f);
    // Two full axes of 8 give about 11.31, while a normalised input would give 8, far outside the
    // tolerance.
    EXPECT_NEAR(velocity.Length(), 8 * std::sqrt(2.0f), 0.2f) << "the input is not normalised";
    EXPECT_GT(player->GetTransform()->LocalScale().x, 0);

    // The second run begins with the body already flipped, so pressing left again must not flip it
    // back.
    for (const auto& script : {"0 down A\n5 up A", "0 down A\n20 up A"}) {
        PlayInput(script);
        EXPECT_LT(player->GetTransform()->LocalScale().x, 0) << "left flips once and stays flipped";
    }
    PlayInput("0 down D\n5 up D");
    EXPECT_GT(player->GetTransform()->LocalScale().x, 0);
}

TEST_F(PlayerControlTest, TheMouseControllerWalksToTheClickedPointAndStops) {
    StartWith(PlayerControlType::Mouse, [](PlayerControlSettings&) {});
    auto camera = NewObject("Camera", {5, 20, 5});
    camera->AddComponent<Camera>();
    // From (5, 20, 5) the centre of the screen falls on the floor at (5, 0, 5), about 7.07 units
    // from where the player starts.
    camera->GetTransform()->SetEulerAngles({90, 0, 0});  // looking straight down at (5, 0, 5)
    player->AddComponent<CharacterController>();
    Control();
    ASSERT_TRUE(player->GetComponent<MousePlayerController>());

    const int x = Engine::Screen::Width() / 2, y = Engine::Screen::Height() / 2;
    PlayInput("0 click " + std::to_string(x) + " " + std::to_string(y));
    StepSeconds(2);
    const Vector3 reached = Position();
    // Height is left out, since the player's own position need not be at floor level.
    EXPECT_LE(Vector2(reached.x - 5, reached.z - 5).Length(), 0.25f);
    StepSeconds(0.5f);
    EXPECT_NEAR(Vector3::Distance(Position(), reached), 0, 0.05f) << "it stays at its destination";
}

TEST_F(PlayerControlTest, WithoutACameraAClickMovesNobody) {
    StartWith(PlayerControlType::Mouse, [](PlayerControlSettings&) {});
    // The wall gives a ray cast forward from the origin something to hit, so a click handled
    // without a camera could show up as movement.
    NewObject("Wall", {0, 0, 5})->AddComponent<BoxCollider>()->size = {10, 10, 1};
    player->AddComponent<CharacterController>();
    Control();
    const Vector3 start = Position();
    PlayInput("0 click " + std::to_string(Engine::Screen::Width() / 2) + " " +
              std::to_string(Engine::Screen::Height() / 2));
    StepSeconds(1);
    EXPECT_NEAR(Vector3::Distance(Position(), start), 0, 0.05f);
}

TEST_F(PlayerControlTest, SprintEnergyRegeneratesEveryFrameAndPaysOnlyWhatItHas) {
    StartWith(PlayerControlType::None, [](PlayerControlSettings&) {});
    Step();  // one frame's time is what the energy counts in
    // The expected energies below are reckoned with `kFrameTime`, so a different movement time
    // would make the table meaningless.
    ASSERT_NEAR(Qarn::Game()->DeltaMovementTime(), kFrameTime, 1e-6f);
    AxisMoveOptions options;
    options.useSprint = options.useEnergy = true;
    options.maxEnergy = Make<FloatValue>(10.0f);
    options.energyRegeneration = Make<FloatValue>(1.0f);
    struct Case {
        // `consume` is a rate per second and `start` the energy before the call; `paid` is the
        // expected return value and `left` the energy after one frame.
        float consume, start;
        bool paid;
        float left;
    };
    for (const auto& [consume, start, paid, left] : {
             Case{1, 5, true, 5},                   // regeneration and use balance
             Case{3, 5, true, 5 - 2 * kFrameTime},  // a frame's cost of three less one regained
             Case{90, 1, false, 1 + kFrameTime},    // more than it has: nothing is paid
             Case{0, 10, true, 10},                 // never above the maximum
         }) {
        options.energyConsume = Make<FloatValue>(consume);
        // Fresh energy for each case, so none inherits the last one's rest. At 1/60 s a frame, the
        // second case pays 0.05 and regains about 0.017, leaving 4.967. The third would cost 1.5
        // with only 1 there, so it is refused but still regenerates to 1.017.
        SprintEnergy energy{start, 10};
        EXPECT_EQ(energy.Handle(options, nullptr, /*use=*/true), paid) << consume;
        EXPECT_NEAR(energy.current, left, 1e-5f) << consume;
    }
    options.useEnergy = false;
    SprintEnergy unused;
    EXPECT_TRUE(unused.Handle(options, nullptr, /*use=*/true)) << "without energy a sprint is free";
}

}  // namespace
}  // namespace QarnFramework
