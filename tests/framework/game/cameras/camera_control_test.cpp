/*
 * Runs camera controls in a small world, one frame at a time, and compares the camera's position
 * and direction with placements worked out by hand. A test first starts the project with its
 * settings, then has the shared camera settings add the matching component, moves the target or
 * plays input, and steps before it measures. Blocks, changes of kind and the controlled player go
 * through the control handler, whose state the camera components and the collision check depend
 * on. The derived fixtures add a wall or an event zone to the same camera and target. Expected
 * numbers that no test sets, such as a follow distance of 10, are the settings' defaults.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/base_camera_control.h"
#include "framework/game/cameras/camera_border.h"
#include "framework/game/cameras/camera_control_settings.h"
#include "framework/game/cameras/camera_event.h"
#include "framework/game/cameras/camera_position.h"
#include "framework/game/cameras/collision_camera.h"
#include "framework/game/cameras/first_person_camera.h"
#include "framework/game/cameras/smooth_follow.h"
#include "framework/game/cameras/smooth_look_at.h"
#include "framework/game/cameras/top_down_border_camera.h"
#include "framework/game/cameras/touch_camera.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/float_value.h"
#include "support/framework_test.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

// Passes when the two points are less than 0.001 apart. It also serves for unit directions, where
// that distance comes to about 0.06 degrees.
MATCHER_P(Near, expected, "") {
    return Vector3::Distance(arg, expected) < 1e-3f;
}

/// A camera under the project's control, after a target that the test moves.
class CameraControlTest : public FrameworkTest {
protected:
    /// Starts the project with the camera control that `configure` sets up, and gives the camera its component.
    template <class Configure>
    void StartWith(CameraControlType type, Configure configure) {
        // The settings are registered before Start, and the two objects are created after it, so
        // `camera` and `target` are empty until this has run. `configure` changes the settings
        // object itself, so whatever it leaves alone keeps its default.
        auto controls = Make<GameControlsSettings>();
        controls->playerControl->type = PlayerControlType::None;
        controls->cameraControl->type = type;
        configure(*controls->cameraControl);
        SetData(SettingsKind::GameControlsSettings, controls);
        auto keys = Make<InputKeysSettings>();
        // A key is referred to by its place in this list: an axisKey of 1 means Turn, with D and A
        // as its two directions. Putting a key in front of it would redirect the tests that use
        // that number.
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Turn", KeyCode::D, KeyCode::A, InputHandling::Hold),
                      Make<InputKey>("Tilt", KeyCode::W, KeyCode::S, InputHandling::Hold)};
        SetData(SettingsKind::InputKeysSettings, keys);
        Start();
        camera = NewObject("Camera");
        camera->AddComponent<Camera>();
        target = NewObject("Target");
    }

    // Lets the settings choose the component, as the game does, so T has to be the class that
    // belongs to the type given to StartWith. With any other T the expectation fails and the
    // result is null, which callers that use the result don't check. The target is set on the
    // component directly, which starts no glide even where target transitions are enabled.
    template <class T>
    Ref<T> AddControl() {
        Qarn::GameControls()->cameraControl->AddCameraControl(camera);
        auto control = camera->GetComponent<T>();
        EXPECT_TRUE(control);
        if (control) {
            control->cameraTarget = target;
        }
        return control;
    }

    Vector3 CameraAt() const { return camera->GetTransform()->Position(); }
    Vector3 CameraForward() const { return camera->GetTransform()->Forward(); }
    // Uses the camera's present position, so it is the right direction to expect only after the
    // step that placed the camera, and only while the two are apart.
    Vector3 ToTarget() const { return (target->GetTransform()->Position() - CameraAt()).Normalized(); }

    Ref<WorldObject> camera;
    Ref<WorldObject> target;
};

// With both dampings 0 the placement is reached within a single step, so the test can ask for the
// exact spot in every frame. The target faces +x, which puts "behind" at -x: in frame 2 it stands
// at (4, 1, 3), and 10 behind and 5 above gives (-6, 6, 3).
TEST_F(CameraControlTest, AFollowCameraWithoutDampingStaysBehindItsMovingTarget) {
    StartWith(CameraControlType::Follow, [](CameraControlSettings& settings) {
        settings.followControl->heightDamping = 0;
        settings.followControl->rotationDamping = 0;
    });
    AddControl<SmoothFollow>();
    target->GetTransform()->SetEulerAngles({0, 90, 0});  // facing +x
    for (int frame = 0; frame < 5; ++frame) {
        target->GetTransform()->SetPosition({2.0f * frame, 1, 3});
        Step();
        EXPECT_THAT(CameraAt(), Near(Vector3(2.0f * frame - 10, 6, 3))) << frame;
        EXPECT_THAT(CameraForward(), Near(ToTarget()));
    }
}

// From 350 to 10 degrees is 20 forward through north or 340 back. One frame of the short way gives
// 350 + 1 = 351, while a twentieth of the long way would give 333, far outside the tolerance.
TEST_F(CameraControlTest, AFollowCameraTurnsTheShorterWayAcrossNorth) {
    StartWith(CameraControlType::Follow, [](CameraControlSettings&) {});
    auto follow = AddControl<SmoothFollow>();
    camera->GetTransform()->SetEulerAngles({0, 350, 0});
    target->GetTransform()->SetEulerAngles({0, 10, 0});
    Step();
    // rotationDamping 3 over one frame takes a twentieth of the 20 degrees between them.
    EXPECT_NEAR(camera->GetTransform()->EulerAngles().y, 351, 0.05f);
}

// The camera's position is checked along with its direction, since a control that moved the camera
// could still face the target correctly.
TEST_F(CameraControlTest, ALookAtCameraWithoutSmoothingTurnsAtOnceAndNeverMoves) {
    StartWith(CameraControlType::Look, [](CameraControlSettings& settings) { settings.lookControl->smooth = false; });
    camera->GetTransform()->SetPosition({0, 5, -10});
    AddControl<SmoothLookAt>();
    for (const Vector3 position : {Vector3(4, 0, 0), Vector3(-3, 2, 8), Vector3(0, 0, 20)}) {
        target->GetTransform()->SetPosition(position);
        Step();
        EXPECT_THAT(CameraAt(), Near(Vector3(0, 5, -10)));
        EXPECT_THAT(CameraForward(), Near(ToTarget()));
    }
}

// The height of 40 is cut to 30, so with the target at y = 2 the camera is at 32. The target's
// turn of 123 degrees must leave no mark: the camera's side depends on `rotation` alone, and at 0
// that is z - 10.
TEST_F(CameraControlTest, AMouseCameraAtRotationZeroSitsOnTheTargetsNegativeZSide) {
    StartWith(CameraControlType::Mouse, [](CameraControlSettings& settings) {
        settings.mouseControl->heightDamping = 0;
        settings.mouseControl->rotationDamping = 0;
        settings.mouseControl->height = 40;  // above maxHeight 30
    });
    auto mouse = AddControl<TouchCamera>();
    target->GetTransform()->SetEulerAngles({0, 123, 0});
    for (int frame = 0; frame < 3; ++frame) {
        target->GetTransform()->SetPosition({1, 2, 5.0f * frame});
        Step();
        EXPECT_THAT(CameraAt(), Near(Vector3(1, 32, 5.0f * frame - 10))) << frame;
    }
    // The quarter turn must keep the horizontal distance of 10 and bring the z offset to 0. Only
    // the length and z are compared, so the test leaves open whether the camera goes to the +x or
    // the -x side.
    mouse->rotation = 90;
    Step();
    const Vector3 offset = CameraAt() - target->GetTransform()->Position();
    EXPECT_NEAR(Vector2(offset.x, offset.z).Length(), 10, 1e-3f);
    EXPECT_NEAR(offset.z, 0, 1e-3f);
    EXPECT_THAT(CameraForward(), Near(ToTarget()));
}

TEST_F(CameraControlTest, AFirstPersonCameraSitsOnTheTargetAndItsAxisTurnsTheTarget) {
    StartWith(CameraControlType::FirstPerson, [](CameraControlSettings& settings) {
        settings.firstPersonControl->offset = {0, 1.5f, 0};
    });
    AddControl<FirstPersonCamera>();
    target->GetTransform()->SetPosition({3, 0, 4});
    Step();
    EXPECT_THAT(CameraAt(), Near(Vector3(3, 1.5f, 4)));
    EXPECT_NEAR(camera->GetTransform()->EulerAngles().y, 0, 1e-3f);

    // Holding D turns the target, and the camera takes its yaw from there, which is why both
    // angles are compared. How many steps of 15 degrees come out is left open; there must be at
    // least one.
    PlayInput("0 down D\n3 up D");
    const float turned = target->GetTransform()->EulerAngles().y;
    EXPECT_GT(turned, 0);
    EXPECT_NEAR(std::fmod(turned, 15.0f), 0, 1e-2f) << "whole steps of the sensitivity";
    EXPECT_NEAR(camera->GetTransform()->EulerAngles().y, turned, 1e-2f);
}

// The border's box is 10 by 10 around the origin, so the look point is held between -5 and 5 in x
// and z, while its height follows the target.
TEST_F(CameraControlTest, ATopDownCameraLooksDownFromItsDistanceAndHeightWithinTheBorder) {
    StartWith(CameraControlType::TopDownBorder, [](CameraControlSettings& settings) {
        auto& topDown = *settings.topDownBorderControl;
        topDown.heightDamping = topDown.distanceDamping = topDown.rotationDamping = 0;
    });
    auto border = NewObject("Border");
    border->AddComponent<BoxCollider>()->size = {10, 2, 10};
    border->AddComponent<CameraBorder>();
    AddControl<TopDownBorderCamera>();

    struct Case {
        Vector3 at, lookPoint;
    };
    // In the second case the target is 15 units past the border: the look point stays at (5, 0, 2)
    // and the camera at (5, 15, -13).
    for (const auto& [at, lookPoint] :
         {Case{{1, 0, 2}, {1, 0, 2}}, Case{{20, 0, 2}, {5, 0, 2}}, Case{{-3, 1, -30}, {-3, 1, -5}}}) {
        target->GetTransform()->SetPosition(at);
        Step();
        // Zooming is not usable, so the settings' 15 and 15 stand unclamped.
        EXPECT_THAT(CameraAt(), Near(lookPoint + Vector3(0, 15, -15))) << at.x << ", " << at.z;
        // Measured against the held look point and not the target, since outside the border the
        // camera no longer looks at the target itself.
        EXPECT_THAT(CameraForward(), Near((lookPoint - CameraAt()).Normalized()));
    }
}

// The transition takes 1 second for 20 units. After half of it the camera should be near x = 10;
// the tolerance of 0.5 leaves room for about one frame, which at an even speed covers a third of a
// unit. After 1.1 seconds in all it must have arrived, at the ordinary follow placement beside the
// new target.
TEST_F(CameraControlTest, ANewTargetIsReachedByAGlideThatFollowsThePlacement) {
    StartWith(CameraControlType::Follow, [](CameraControlSettings& settings) {
        settings.followControl->heightDamping = 0;
        settings.followControl->rotationDamping = 0;
        settings.targetTransition->enabled = true;
        settings.targetTransition->time = 1;
    });
    auto follow = AddControl<SmoothFollow>();
    Step();
    const Vector3 start = CameraAt();
    EXPECT_THAT(start, Near(Vector3(0, 5, -10)));

    auto next = NewObject("Next", {20, 0, 0});
    // The new target has to be given through the control handler, since that is what starts the
    // glide; writing cameraTarget, as AddControl does, moves the camera over at once. The
    // transition is already reported before the next step.
    Qarn::Control()->SetCameraControlTarget(next, nullptr);
    EXPECT_TRUE(follow->IsCameraTargetTransition());
    StepSeconds(0.5f);
    EXPECT_NEAR(CameraAt().x, 10, 0.5f) << "half way after half the time";
    StepSeconds(0.6f);
    EXPECT_FALSE(follow->IsCameraTargetTransition());
    EXPECT_THAT(CameraAt(), Near(Vector3(20, 5, -10)));

    // Setting the target that is in force changes nothing.
    Qarn::Control()->SetCameraControlTarget(next, nullptr);
    EXPECT_FALSE(follow->IsCameraTargetTransition());
}

TEST_F(CameraControlTest, ACameraMarkedForNoControlGetsNoneButTheCollisionCameraStill) {
    StartWith(CameraControlType::Follow,
              [](CameraControlSettings& settings) { settings.collisionCamera->enable = true; });
    // The marker has to be on the camera before the settings are applied to it. AddControl can't
    // be used here, since it fails when no control component turns up.
    camera->AddComponent<NoCameraControl>();
    Qarn::GameControls()->cameraControl->AddCameraControl(camera);
    EXPECT_FALSE(camera->GetComponent<BaseCameraControl>());
    EXPECT_TRUE(camera->GetComponent<CollisionCamera>());
}

TEST_F(CameraControlTest, TheCollisionCameraStopsInFrontOfAWallButIgnoresThePlayer) {
    StartWith(CameraControlType::Follow, [](CameraControlSettings& settings) {
        settings.followControl->heightDamping = 0;
        settings.followControl->rotationDamping = 0;
        settings.collisionCamera->enable = true;
    });
    // The player's own parts are no obstacle.
    auto shield = NewChild(target, "Shield");
    // The line from the target at the origin to (0, 5, -10) is at height 1 when z = -2, so it runs
    // through the middle of the shield. If the shield counted as an obstacle, the camera would
    // stop at about z = -1.9.
    shield->GetTransform()->SetLocalPosition({0, 1, -2});
    shield->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    // This makes the target the player, and with it the shield, its child, one of the player's own
    // parts. The check also starts its line at the player.
    Qarn::Control()->SetControlledPlayer(target);
    AddControl<SmoothFollow>();
    Step(2);
    EXPECT_THAT(CameraAt(), Near(Vector3(0, 5, -10)));

    auto wall = NewObject("Wall", {0, 0, -5});
    wall->AddComponent<BoxCollider>()->size = {10, 20, 1};
    Step(2);
    // The line from the player to (0, 5, -10) meets the wall's near face at z = -4.5.
    EXPECT_THAT(CameraAt(), Near(Vector3(0, 2.25f, -4.5f)));
}

/// A follow camera with the collision camera, behind a target with a wall between them.
class CollisionCameraTest : public CameraControlTest {
protected:
    // The final assertion confirms that the camera is at the wall before a test disturbs it, so
    // that a later match means it came back there or stayed. An ASSERT may stand only in a
    // function returning void, and a failure leaves this helper but not the test that called it.
    void StartBehindAWall() {
        StartWith(CameraControlType::Follow, [](CameraControlSettings& settings) {
            settings.followControl->heightDamping = 0;
            settings.followControl->rotationDamping = 0;
            settings.collisionCamera->enable = true;
        });
        Qarn::Control()->SetControlledPlayer(target);
        AddControl<SmoothFollow>();
        NewObject("Wall", {0, 0, -5})->AddComponent<BoxCollider>()->size = {10, 20, 1};
        Step(2);
        ASSERT_THAT(CameraAt(), Near(kAtTheWall));
    }

    /// The line from the target to the follow placement (0, 5, -10) meets the wall's near face here.
    static constexpr Vector3 kAtTheWall{0, 2.25f, -4.5f};
};

// A camera control that is enabled again, or a new one, must not place the camera after the collision check.
TEST_F(CollisionCameraTest, TheCameraStillStopsAtTheWallAfterACameraBlock) {
    StartBehindAWall();
    // Blocks are given as a change, 1 to add one and -1 to take it back, so the two calls have to
    // balance before the camera control works again.
    Qarn::Control()->SetBlockCamera(1, /*notify=*/true);
    Step();
    Qarn::Control()->SetBlockCamera(-1, /*notify=*/true);
    Step(2);
    EXPECT_THAT(CameraAt(), Near(kAtTheWall));
}

TEST_F(CollisionCameraTest, TheCameraStillStopsAtTheWallAfterTheKindIsSwitchedBack) {
    StartBehindAWall();
    Qarn::Control()->SetCameraControlType(CameraControlType::Look);
    Step();
    Qarn::Control()->ResetCameraControlType();
    Step();
    // Changing the kind removes the old component and going back creates another, so the component
    // has to be fetched again here and given its target.
    auto control = camera->GetComponent<SmoothFollow>();
    ASSERT_TRUE(control);
    control->cameraTarget = target;
    Step(2);
    EXPECT_THAT(CameraAt(), Near(kAtTheWall));
}

// The kind is None so that no control moves the camera, and Use places it at once, without a step.
// In the second case the offset (0, 0, -4), turned by the target's 90 degrees, becomes (-4, 0, 0),
// which from (2, 0, 0) leads to (-2, 0, 0).
TEST_F(CameraControlTest, ACameraPositionPlacesAndTurnsTheCameraByItsFlags) {
    StartWith(CameraControlType::None, [](CameraControlSettings&) {});
    target->GetTransform()->SetPosition({2, 0, 0});
    target->GetTransform()->SetEulerAngles({0, 90, 0});
    auto view = camera->GetTransform();
    struct Case {
        bool localSpace, lookAt, ignoreX, ignoreY;
        Vector3 rotation, position, angles;
    };
    for (const auto& [localSpace, lookAt, ignoreX, ignoreY, rotation, position, angles] : {
             // Behind the target in the world; looking at it straight.
             Case{false, true, false, false, {}, {2, 0, -4}, {0, 0, 0}},
             // The offset turns with the target, which faces +x.
             Case{true, true, false, false, {}, {-2, 0, 0}, {0, 90, 0}},
             // The flag adds its turn after looking at the target.
             Case{false, true, false, true, {0, 30, 0}, {2, 0, -4}, {0, 30, 0}},
             // Without looking at it, the flag keeps the camera's own pitch.
             Case{false, false, true, false, {45, 60, 0}, {2, 0, -4}, {20, 60, 0}},
         }) {
        // Each case starts again from a pitch of 20, because the last one expects that pitch to
        // survive in place of the placement's 45.
        view->SetEulerAngles({20, 0, 0});
        auto placement = Make<CameraPosition>("Behind");
        placement->position = {0, 0, -4};
        placement->localSpace = localSpace;
        placement->lookAt = lookAt;
        placement->ignoreXRotation = ignoreX;
        placement->ignoreYRotation = ignoreY;
        placement->rotation = rotation;
        placement->Use(view, target->GetTransform());
        EXPECT_THAT(view->Position(), Near(position));
        // Compares the forward directions and not the angles, since different sets of angles can
        // describe the same turn. Roll about the view axis therefore goes unnoticed.
        EXPECT_THAT(view->Rotation() * Vector3(0, 0, 1), Near(Quaternion::Euler(angles) * Vector3(0, 0, 1)))
            << localSpace << lookAt << ignoreX << ignoreY;
    }
}

/// A camera event zone at (10, 0, 0) that puts the camera 10 above itself and back when the player leaves.
class CameraEventTest : public CameraControlTest {
protected:
    // Needs StartWith to have run with kind None: a camera control would move the camera again
    // once the event lets go, and the last check expects it exactly where it was before the player
    // entered.
    void EnterAndLeaveTheZone() {
        auto above = Make<CameraPosition>("Above");
        above->position = {0, 10, 0};
        above->lookAt = true;
        Qarn::CameraPositions()->data.Add(above);
        const int aboveID = Qarn::CameraPositions()->Count() - 1;
        camera->SetTag("MainCamera");
        // The position that resetPosition has to bring back at the end. It is unlike both the
        // event's placement and a follow placement, so it can't be reached by accident.
        camera->GetTransform()->SetPosition({0, 1, -5});

        auto zone = NewObject("Zone", {10, 0, 0});
        auto trigger = zone->AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {4, 4, 4};
        auto event = zone->AddComponent<CameraEvent>();
        event->camPosID = aboveID;
        // Makes the zone itself the object the placement is measured from: (10, 0, 0) plus 10
        // upward is (10, 10, 0). Measured from the player's start it would be (0, 10, 0).
        event->useEventObject = true;
        event->resetPosition = true;

        target->AddComponent<CharacterController>();
        Qarn::Control()->SetControlledPlayer(target);
        // One step with the player still outside comes first. The zone reaches from x = 8 to 12,
        // so the move by 10 ends at its centre and the move back ends well clear of it.
        Step();
        target->GetComponent<CharacterController>()->Move({10, 0, 0});
        Step(2);
        EXPECT_TRUE(Qarn::Control()->CameraBlocked());
        EXPECT_THAT(CameraAt(), Near(Vector3(10, 10, 0)));

        target->GetComponent<CharacterController>()->Move({-10, 0, 0});
        Step(2);
        EXPECT_FALSE(Qarn::Control()->CameraBlocked());
        EXPECT_THAT(CameraAt(), Near(Vector3(0, 1, -5)));
    }
};

TEST_F(CameraEventTest, ACameraEventTakesTheCameraWhileThePlayerIsInsideAndGivesItBack) {
    StartWith(CameraControlType::None, [](CameraControlSettings&) {});
    EnterAndLeaveTheZone();
}

// The collision camera undoes only its own correction, not the placement of a camera event.
TEST_F(CameraEventTest, ACameraEventPlacesTheCameraAlsoUnderTheCollisionCamera) {
    StartWith(CameraControlType::None,
              [](CameraControlSettings& settings) { settings.collisionCamera->enable = true; });
    Qarn::GameControls()->cameraControl->AddCameraControl(camera);
    // Without this assertion the test could pass as a mere repeat of the one above it, since the
    // event also works when there is no collision camera.
    ASSERT_TRUE(camera->GetComponent<CollisionCamera>());
    EnterAndLeaveTheZone();
}

// The flat data has one key where the present settings have several places: onChild must reach
// both the follow and the top-down settings. The sensitivity list is split by position, the first
// number horizontal and the second vertical. The data goes into a separate settings object, so the
// running camera is not affected.
TEST_F(CameraControlTest, OlderFlatSettingsFillEveryKind) {
    StartWith(CameraControlType::None, [](CameraControlSettings&) {});
    auto data = Make<DataObject>();
    data->Set("onChild", std::string_view("Head"));
    data->Set("distanceFollow", 7.0f);
    data->Set("damping", 3.0f);
    data->Set("zoomAxis", true);
    data->Set("zoomPlusKey", 4);
    data->Set("sensitivity", List<float>{2, 3});
    data->Set("tdbHeight", 9.0f);
    auto settings = Make<CameraControlSettings>();
    settings->SetData(data);
    EXPECT_EQ(settings->followControl->onChild, "Head");
    EXPECT_EQ(settings->topDownBorderControl->onChild, "Head");
    EXPECT_EQ(settings->followControl->distance, 7);
    EXPECT_EQ(settings->lookControl->damping, 3);
    EXPECT_TRUE(settings->mouseControl->zoomAxis->useAxis);
    EXPECT_EQ(settings->mouseControl->zoomAxis->plusKey, 4);
    EXPECT_EQ(settings->firstPersonControl->horizontalSensitivity->GetValue(nullptr), 2);
    EXPECT_EQ(settings->firstPersonControl->verticalSensitivity->GetValue(nullptr), 3);
    EXPECT_EQ(settings->topDownBorderControl->height, 9);
}

TEST_F(CameraControlTest, ScreenEdgePanningIsFullAtTheBorderAndProportionalInsideTheStrip) {
    StartWith(CameraControlType::TopDownBorder, [](CameraControlSettings& settings) {
        auto& topDown = *settings.topDownBorderControl;
        topDown.heightDamping = topDown.distanceDamping = topDown.rotationDamping = 0;
        topDown.usePanningIn = topDown.useScreenEdgePanningIn = UseableIn::Both;
        topDown.limitPanning = false;
    });
    AddControl<TopDownBorderCamera>();
    // Positions are given in a layout 1920 wide and scaled to the real screen. The pointer stays
    // at half the height, so that neither the top nor the bottom edge adds panning of its own.
    const float guiToScreen = static_cast<float>(Engine::Screen::Width()) / 1920;
    const int middle = Engine::Screen::Height() / 2;
    struct Case {
        float guiX, speed;
    };
    // Full speed is 10 at the very edge. Half speed at 50 follows from a strip 100 wide, and the
    // centre of the screen is outside it. Over 30 frames, half a second, that makes 5, 2.5 and 0
    // units to the left.
    for (const auto& [guiX, speed] : {Case{0, 10}, Case{50, 5}, Case{960, 0}}) {
        PlayInput("0 move " + std::to_string(RoundToInt(guiX * guiToScreen)) + " " + std::to_string(middle));
        // Lets the pointer's new place take effect before measuring starts. Only the distance
        // covered from here counts, as the camera keeps what it panned in the earlier cases.
        Step();
        const float before = CameraAt().x;
        Step(30);
        EXPECT_NEAR(CameraAt().x - before, -speed * 30 * kFrameTime, 0.05f) << "at " << guiX;
    }
}

TEST_F(CameraControlTest, ATopDownCameraRemembersItsRotationForTheNextScene) {
    StartWith(CameraControlType::TopDownBorder, [](CameraControlSettings& settings) {
        auto& topDown = *settings.topDownBorderControl;
        topDown.heightDamping = topDown.distanceDamping = topDown.rotationDamping = 0;
        topDown.useRotationIn = UseableIn::Both;
        topDown.rememberRotation = true;
        topDown.rotationAxis->useAxis = true;
        topDown.rotationAxis->axisKey = 1;
    });
    auto first = AddControl<TopDownBorderCamera>();
    Step();
    PlayInput("0 down D\n1 up D");
    // A quarter turn a unit of input: the camera now stands on the target's -x side.
    const Vector3 offset = CameraAt() - target->GetTransform()->Position();
    EXPECT_NEAR(offset.x, -15, 1e-2f);
    EXPECT_NEAR(offset.z, 0, 1e-2f);

    // As the camera of the next scene, which gets a new component.
    Engine::DestroyNow(first);
    Qarn::GameControls()->cameraControl->AddCameraControl(camera);
    camera->GetComponent<TopDownBorderCamera>()->cameraTarget = target;
    Step();
    EXPECT_THAT(CameraAt(), Near(target->GetTransform()->Position() + offset));
}

TEST_F(CameraControlTest, AMouseCameraDragEitherRotatesOrZoomsUnlessRotationIsOff) {
    StartWith(CameraControlType::Mouse, [](CameraControlSettings& settings) {
        settings.mouseControl->mouseTouch = Make<MouseTouchControl>(true, 0, false, 1, 1, MouseTouch::Move);
    });
    // The drag goes 80 to the side and 20 upward. With rotation allowed the larger part wins and
    // the height keeps its default of 15; without it the sideways part has no use, and the upward
    // 20 changes the height.
    for (const bool allowRotation : {false, true}) {
        StepSeconds(1);  // so that the next drag is no double click
        // The project's drag control is shared, so only one camera may read it.
        Engine::DestroyNow(camera);
        camera = NewObject("Camera");
        camera->AddComponent<Camera>();
        auto mouse = AddControl<TouchCamera>();
        mouse->allowRotation = allowRotation;
        Step();
        PlayInput("0 move 100 100\n1 down MouseLeft\n2 move 140 110\n3 move 180 120\n4 up MouseLeft");
        if (allowRotation) {
            EXPECT_GT(mouse->rotation, 0) << "the larger, sideways part rotates";
            EXPECT_EQ(mouse->height, 15) << "and the smaller one is dropped";
        } else {
            EXPECT_EQ(mouse->rotation, 0);
            EXPECT_NE(mouse->height, 15) << "without rotation the upward part zooms";
        }
    }
}

TEST_F(CameraControlTest, SwitchingTheKindSwapsTheComponentAndKindNoneAddsNone) {
    StartWith(CameraControlType::Follow, [](CameraControlSettings&) {});
    Qarn::Control()->SetCameraControlType(CameraControlType::None);
    // The kind set through the handler outranks the Follow in the settings, so even an explicit
    // request adds nothing until the kind is reset.
    Qarn::GameControls()->cameraControl->AddCameraControl(camera);
    EXPECT_FALSE(camera->GetComponent<BaseCameraControl>());

    Qarn::Control()->ResetCameraControlType();
    Qarn::GameControls()->cameraControl->AddCameraControl(camera);
    EXPECT_TRUE(camera->GetComponent<SmoothFollow>());
    // The camera already has a control here, so one step is enough to exchange it, with no further
    // call of AddCameraControl.
    Qarn::Control()->SetCameraControlType(CameraControlType::Look);
    Step();
    EXPECT_FALSE(camera->GetComponent<SmoothFollow>());
    EXPECT_TRUE(camera->GetComponent<SmoothLookAt>());
}

/// Traced, a camera control of any kind with no target set and no player says that it follows nothing, once until it
/// follows something again.
TEST_F(CameraControlTest, TheTraceTellsOnceOfACameraThatFollowsNothing) {
    StartWith(CameraControlType::Follow, [](CameraControlSettings&) {});
    struct Case {
        CameraControlType type;
        const char* kind;
    };
    for (const auto& [type, kind] : {Case{CameraControlType::Follow, "SmoothFollow"},
                                     {CameraControlType::Look, "SmoothLookAt"},
                                     {CameraControlType::Mouse, "TouchCamera"},
                                     {CameraControlType::FirstPerson, "FirstPersonCamera"},
                                     {CameraControlType::TopDownBorder, "TopDownBorderCamera"}}) {
        // The step lets the previous kind's component go, so that the lookup through the base
        // class finds the new one. AddCameraControl is needed for the first kind at least, as the
        // camera starts without a control. The class name in the expected line shows that the
        // right component spoke.
        Qarn::Control()->SetCameraControlType(type);
        Step();
        Qarn::GameControls()->cameraControl->AddCameraControl(camera);
        auto control = camera->GetComponent<BaseCameraControl>();
        ASSERT_TRUE(control) << kind;
        const List<std::string> told = {"trace camera \"Camera\" (" + std::string(kind) +
                                        "): follows nothing, since no cameraTarget is set and the game has no player "
                                        "(none was spawned, or it was removed)"};
        // Taking the lines also empties the log, so what the setup wrote can't mix with the traced
        // lines. Each later take holds only what was logged since the one before.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        control->cameraTarget = nullptr;
        // Three steps with nothing to follow must give a single line. Then a target, followed for
        // two steps without a message, makes the camera ready to tell it again. No player is set
        // in this test, as the control could otherwise follow that one.
        Step(3);
        EXPECT_EQ(TestLog::TakeInfos(), told) << kind << ", with nothing to follow";
        control->cameraTarget = target;
        Step(2);
        EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{}) << kind << ", with a target";
        control->cameraTarget = nullptr;
        Step(2);
        EXPECT_EQ(TestLog::TakeInfos(), told) << kind << ", with nothing to follow again";
        PlayTrace::Set(false, false);
    }
}

}  // namespace
}  // namespace QarnFramework
