/*
 * Plays scripted touches on a HUD of on-screen controls and checks the axis values that they write
 * to the input keys. StartWith sets up keys, box and controls and returns the controls that the
 * running game uses, which the tests may still change between touches. Points are given in
 * interface coordinates of 1920 by 1080 and turned into screen pixels for the script. Where a test
 * plays several touches in a loop, it lifts the finger and steps two frames, so that no case
 * carries over into the next.
 */
#include "framework/hud/control/control_hud.h"

#include "engine/render/screen.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/hud/control/control_hud_setting.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"
#include "support/near.h"

namespace QarnFramework {
namespace {

/// A control HUD in a box at the top left corner of the screen, without padding, driving the keys "Horizontal"
/// (1) and "Vertical" (2); one that reads touches in the frame they begin (3) and one while they are held (4).
class ControlHUDTest : public FrameworkTest {
protected:
    /// The controls as the running project has read them.
    List<Ref<HUDControl>> StartWith(const List<Ref<HUDControl>>& controls) {
        auto keys = Make<InputKeysSettings>();
        // A key's ID is its place in this list, so "None" at 0 makes the others 1 to 4.
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Horizontal"), Make<InputKey>("Vertical"),
                      Make<InputKey>("Pressed", KeyCode::None, KeyCode::None, InputHandling::Down),
                      Make<InputKey>("Held", KeyCode::None, KeyCode::None, InputHandling::Hold)};
        for (int i : {1, 2}) {
            keys->data[i]->handling = InputHandling::Any;
        }
        SetData(SettingsKind::InputKeysSettings, keys);
        auto boxes = Make<GUIBoxesSettings>();
        auto box = Make<GUIBoxSetting>();
        box->boxBounds = Rect(0, 0, 600, 300);
        // With the box at the corner and no padding, the bounds of a control can be used directly
        // as points for At.
        box->boxPadding = Vector4();
        boxes->data = {box};
        SetData(SettingsKind::GUIBoxesSettings, boxes);
        auto kind = Make<UI::ControlHUDSetting>();
        kind->gameState = Make<GameRunningState>();
        kind->element = controls;
        auto hud = Make<HUDSetting>("Touch");
        hud->type = HUDType::Control;
        hud->settings = kind;
        auto huds = Make<HUDsSettings>();
        huds->data = {hud};
        SetData(SettingsKind::HUDsSettings, huds);
        Start();
        Qarn::Game()->SetRunning(true);
        Step(3);
        EXPECT_TRUE(Qarn::GUI()->HUDInstances()[0]->Displaying());
        return As<UI::ControlHUDSetting>(Qarn::HUDs()->Get(0)->settings)->element;
    }

    static Ref<HUDControl> Control(HUDControlType type, int keyID, Rect bounds = Rect(0, 0, 300, 100)) {
        auto control = Make<HUDControl>();
        control->type = type;
        control->keyID = keyID;
        control->keyID2 = 2;
        control->bounds = bounds;
        // Measured from the control's own corner; the values and the knob are offsets from here.
        control->axisCenter = Vector2(150, 50);
        return control;
    }

    /// "x y" of a point of the interface, in the pixels from the top left that the input script takes.
    static std::string At(Vector2 point) {
        const float width = static_cast<float>(Engine::Screen::Width());
        const float height = static_cast<float>(Engine::Screen::Height());
        // On a screen 960 pixels wide, x 150 becomes 150 * 960 / 1920 = 75.
        return ToString(point.x * width / 1920) + " " + ToString(point.y * height / 1080);
    }

    struct Read {
        float first = 0;
        float second = 0;
    };
    /// Holds a finger that came down at `start` at `point`, and gives the axes of keys 1 and 2 while it is held.
    Read HeldAt(Vector2 point, std::optional<Vector2> start = {}) {
        // Each script line starts with its frame. The finger comes down at `start`, or at `point`
        // if none is given, and is dragged one frame later. It is still down when the script ends,
        // so the axes can be read before the lift returns them to rest.
        PlayInput("0 touch 1 " + At(start.value_or(point)) + "\n1 drag 1 " + At(point));
        Read read{Key(1)->AxisHUD(), Key(2)->AxisHUD()};
        PlayInput("0 lift 1 " + At(point));
        Step(2);
        return read;
    }

    static Ref<InputKey> Key(int id) { return Qarn::InputKeys()->Get(id); }
};

TEST_F(ControlHUDTest, AnAxisWritesTheShareOfItsReachOnTheSideOfTheFinger) {
    struct Case {
        ColumnFill direction;
        bool invert;
        Vector2 finger;
        float value;
        Vector2 knob;
    };
    // The reach is 50 to each side of (150, 50). A finger at x 175 gives 25 / 50 = 0.5; one at x
    // 250 would give 2, which is held to 1 with the knob at 50. Inverting negates the value but
    // leaves the knob under the finger. Vertically, y 25 is above the centre: the value is
    // positive, the knob's offset negative.
    const List<Case> cases{
        {ColumnFill::Horizontal, false, {175, 50}, 0.5f, {25, 0}},
        {ColumnFill::Horizontal, false, {250, 50}, 1, {50, 0}},
        {ColumnFill::Horizontal, false, {150, 50}, 0, {0, 0}},
        {ColumnFill::Horizontal, true, {175, 50}, -0.5f, {25, 0}},
        {ColumnFill::Vertical, false, {150, 25}, 0.5f, {0, -25}},
    };
    auto axis = StartWith({Control(HUDControlType::Axis, 1)})[0];
    for (const auto& [direction, invert, finger, value, knob] : cases) {
        axis->axisType = direction;
        axis->invertAxis = invert;
        PlayInput("0 touch 1 " + At(finger) + "\n1 drag 1 " + At(finger));
        EXPECT_NEAR(Key(1)->AxisHUD(), value, 1e-4f) << finger.x << " " << finger.y;
        EXPECT_NEAR(axis->PositionOffset().x, knob.x, 1e-3f);
        EXPECT_NEAR(axis->PositionOffset().y, knob.y, 1e-3f);
        PlayInput("0 lift 1 " + At(finger));
        Step(2);
        EXPECT_EQ(Key(1)->AxisHUD(), 0) << "let go, the axis is back at rest";
    }
}

TEST_F(ControlHUDTest, AStickLimitsEachAxisByItselfAndItsKnobToItsReach) {
    // The centre is at (150, 150) of the box.
    auto stick = StartWith({Control(HUDControlType::Joystick, 1, Rect(0, 100, 300, 100))})[0];
    // The finger is 40 right of the centre and 30 above it: 40 / 50 = 0.8 and 30 / 50 = 0.6.
    auto read = HeldAt(Vector2(190, 120));
    EXPECT_NEAR(read.first, 0.8f, 1e-4f);
    EXPECT_NEAR(read.second, 0.6f, 1e-4f) << "upward on the screen is positive";
    // A finger keeps its control when it slides off it.
    read = HeldAt(Vector2(210, 90), Vector2(150, 150));
    EXPECT_NEAR(read.first, 1, 1e-4f);
    EXPECT_NEAR(read.second, 1, 1e-4f) << "a diagonal gives 1 on both keys";
    PlayInput("0 touch 1 " + At(Vector2(150, 150)) + "\n1 drag 1 " + At(Vector2(210, 90)));
    // Unlike the values, the knob is limited by its distance as a whole: 60 on both axes is about
    // 85 long and is cut to 50.
    EXPECT_NEAR(stick->PositionOffset().Length(), 50, 1e-3f) << "the knob stops at its reach";
}

TEST_F(ControlHUDTest, AButtonActsInThePhaseThatItsKeyHandles) {
    StartWith({Control(HUDControlType::PositiveButton, 3, Rect(0, 0, 100, 100)),
               Control(HUDControlType::NegativeButton, 4, Rect(200, 0, 100, 100))});
    for (auto [key, center] : {std::pair{3, Vector2(50, 50)}, std::pair{4, Vector2(250, 50)}}) {
        List<float> written;
        PlayInput("0 touch 1 " + At(center) + "\n1 drag 1 " + At(center));
        // The drag takes up the frame after the touch, so this first read already comes too late
        // for a key that reacts only as the touch begins.
        written.Add(Key(key)->AxisHUD());
        Step();
        written.Add(Key(key)->AxisHUD());
        PlayInput("0 lift 1 " + At(center));
        Step(2);
        if (key == 3) {
            EXPECT_EQ(written, (List<float>{0, 0})) << "down: only in the frame that the touch began";
        } else {
            EXPECT_EQ(written, (List<float>{-1, -1})) << "hold: every frame while held";
        }
    }
}

TEST_F(ControlHUDTest, AButtonLetsGoOfAFingerThatSlidesOffItOnlyWhenToldTo) {
    // The second button covers the same place and drives the same key, so it could take over a
    // finger that the first lets go.
    auto controls = StartWith({Control(HUDControlType::PositiveButton, 4, Rect(0, 0, 100, 100)),
                               Control(HUDControlType::PositiveButton, 4, Rect(0, 0, 100, 100))});
    for (bool release : {false, true}) {
        controls[0]->autoRelB = release;
        // The button ends at x 100, so the finger leaves it only in frame 2.
        PlayInput("0 touch 1 " + At(Vector2(50, 50)) + "\n1 drag 1 " + At(Vector2(50, 50)) + "\n2 drag 1 " +
                  At(Vector2(200, 50)));
        EXPECT_EQ(Key(4)->AxisHUD(), release ? 0 : 1) << release;
        EXPECT_FALSE(controls[1]->IsPressed()) << "a finger let go is taken by no other control while held";
        PlayInput("0 lift 1 " + At(Vector2(200, 50)));
        Step(2);
    }
}

TEST_F(ControlHUDTest, APressedControlKeepsShowingSoForItsPressedTime) {
    auto button = StartWith({Control(HUDControlType::PositiveButton, 1, Rect(0, 0, 100, 100))})[0];
    button->pTime = 0.5f;
    // The finger is down for one frame. 0.4 seconds later is within the pTime of 0.5, and 0.2
    // more, 0.6 in all, is past it.
    PlayInput("0 touch 1 " + At(Vector2(50, 50)) + "\n1 lift 1 " + At(Vector2(50, 50)));
    StepSeconds(0.4f);
    EXPECT_TRUE(button->IsPressed());
    StepSeconds(0.2f);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ControlHUDTest, OfTwoOverlappingControlsTheEarlierTakesTheTouch) {
    auto controls = StartWith({Control(HUDControlType::PositiveButton, 4, Rect(0, 0, 200, 100)),
                               Control(HUDControlType::NegativeButton, 4, Rect(100, 0, 200, 100))});
    auto first = controls[0];
    auto second = controls[1];
    // The controls share x 100 to 200, so 150 lies in both. The axis tells which one took the
    // touch: 1 from the first, -1 from the second.
    PlayInput("0 touch 1 " + At(Vector2(150, 50)) + "\n1 drag 1 " + At(Vector2(150, 50)));
    EXPECT_EQ(Key(4)->AxisHUD(), 1);
    EXPECT_TRUE(first->IsPressed());
    EXPECT_FALSE(second->IsPressed());
}

}  // namespace
}  // namespace QarnFramework
