/*
 * Drives the framework with scripted mouse, touch and key input and checks finger tracking, the
 * pointer control, the plus and minus axis and the toggle key. SetUp registers three keys before
 * the start and hooks Note onto the tick. When a test has set `control`, Note asks it once a frame
 * whether it was interacted with and keeps the frame, point and change. The other tests read the
 * touch state directly or hook the tick themselves. PlayInput ends in the frame of the script's
 * last event, so checks after it see the state of that frame.
 */
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/control/touch_control.h"
#include "framework/game/no_blocks.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class PointerControlsTest : public FrameworkTest {
protected:
    void TearDown() override { ExpectNoControlBlocks(); }

    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        // Keys are named by their place in this list: 1 is the pair D and A, 2 is T. Key 0 has no
        // key code and serves as no key.
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Pair", KeyCode::D, KeyCode::A, InputHandling::Hold),
                      Make<InputKey>("Toggle", KeyCode::T, KeyCode::None, InputHandling::Hold)};
        SetData(SettingsKind::InputKeysSettings, keys);
        Start();
        touch = Qarn::Control()->Touch();
        Qarn::Core()->Tick() += Bind(Qarn::Core(), [this] { Note(); });
    }

    /// Runs once a frame, after the framework's tick.
    virtual void Note() {
        if (control) {
            Vector3 point;
            if (control->Interacted(point)) {
                interactions.Add(frame);
                points.Add(point);
                changes.Add(control->GetLastChange());
            }
        }
        // Runs on from SetUp, so it matches the script's frames only in a test's first script,
        // unless the test sets it back to 0.
        frame++;
    }

    Ref<TouchControl> touch;
    Ref<MouseTouchControl> control;
    int frame = 0;
    List<int> interactions;
    List<Vector3> points;
    List<Vector3> changes;
};

TEST_F(PointerControlsTest, TheMouseIsAFingerThatStaysTrackedOnlyOnceTaken) {
    constexpr int kMouse = TouchControl::kMouseFinger;
    PlayInput("0 down MouseLeft");
    EXPECT_TRUE(touch->CanStart(1));
    EXPECT_TRUE(touch->IsPhase(kMouse, InputHandling::Down));
    // Nothing has asked for the started fingers yet, so the mouse is dropped although its button
    // is still down.
    Step();
    EXPECT_FALSE(touch->HasFingerID(kMouse)) << "nobody took it in its first frame";
    PlayInput("0 up MouseLeft\n2 down MouseLeft");
    // Asking for the started fingers also takes them, which keeps the mouse tracked through the
    // next script until its release.
    EXPECT_EQ(touch->GetStarted(/*useFingers=*/true), List<int>({kMouse}));
    EXPECT_FALSE(touch->CanStart(1)) << "it was taken";
    PlayInput("0 move 100 50\n1 up MouseLeft");
    EXPECT_TRUE(touch->IsPhase(kMouse, InputHandling::Up));
    EXPECT_FALSE(touch->IsPhase(TouchControl::kNoFinger, InputHandling::Any));
    Step();
    EXPECT_FALSE(touch->HasFingerID(kMouse));
    // A finger that is no longer tracked reads as infinitely far away.
    EXPECT_EQ(touch->GetPosition(kMouse).x, Math::kInfinity);
}

TEST_F(PointerControlsTest, FingersStartTogetherAndATakenOneIsFollowedToItsEnd) {
    PlayInput("0 touch 1 10 10\n0 touch 2 20 10\n0 touch 3 30 10");
    // The number asked for must match the free fingers that started: with three of them 2 is
    // refused and 3 accepted, and once finger 2 is used 3 is refused as well.
    EXPECT_FALSE(touch->CanStart(2)) << "three started";
    EXPECT_TRUE(touch->CanStart(3));
    touch->Use(2);
    EXPECT_FALSE(touch->CanStart(3)) << "one was used";
    PlayInput("0 drag 2 25 10\n1 lift 2 25 10\n1 lift 1 10 10\n1 lift 3 30 10");
    EXPECT_TRUE(touch->IsPhase(2, InputHandling::Up)) << "the used finger was followed";
    EXPECT_FLOAT_EQ(touch->GetPosition(2).x, 25);
    EXPECT_FALSE(touch->HasFingerID(1)) << "an untaken finger was forgotten after its first frame";
}

TEST_F(PointerControlsTest, ADoubleClickCountsOnlyWithinTheClickTimeout) {
    control = Make<MouseTouchControl>(/*useClick=*/true, 0, /*useTouch=*/false, 1, /*clickCount=*/2, MouseTouch::Start);
    // The first two clicks are 0.1 s apart. The click at 9 goes on with the same series instead of
    // starting a new one, so it makes no second double click.
    PlayInput("0 click 10 10\n6 click 20 10\n9 click 30 10\n60 click 10 10\n90 click 10 10");
    EXPECT_EQ(interactions, List<int>({6})) << "the third click counts three; clicks half a second apart count one";
}

TEST_F(PointerControlsTest, ATimeoutIgnoresInteractionsSoonAfterOne) {
    control = Make<MouseTouchControl>(/*useClick=*/true, 0, /*useTouch=*/false, 1, 1, MouseTouch::Start);
    control->timeout = 1;
    // The click at 30 comes 0.5 s after the first and is ignored. It does not start the timeout
    // again: 70 is only 40 frames after it, less than the timeout's 60, yet counts.
    PlayInput("0 click 10 10\n30 click 20 10\n70 click 30 10");
    EXPECT_EQ(interactions, List<int>({0, 70}));
}

TEST_F(PointerControlsTest, EachModeReportsItsOwnPhaseOfAPress) {
    struct Case {
        MouseTouch mode;
        bool allModes;
        List<int> frames;
    };
    for (const auto& [mode, allModes, frames] :
         {Case{MouseTouch::Move, false, {3}}, Case{MouseTouch::Start, false, {1}}, Case{MouseTouch::End, false, {6}},
          Case{MouseTouch::Hold, false, {1, 2, 3, 4, 5}}, Case{MouseTouch::Move, true, {1, 3, 6}}}) {
        // A new control for each case, so that no press of the case before carries over.
        control = Make<MouseTouchControl>(/*useClick=*/true, 0, /*useTouch=*/false, 1, 1, mode);
        control->allModes = allModes;
        frame = 0;
        interactions.Clear();
        points.Clear();
        changes.Clear();
        // The moves at frames 0 and 8 happen with the button up, so a Move reported there would
        // show. The one at 3 lies between press and release and goes from x 10 to 30.
        PlayInput("0 move 10 10\n1 down MouseLeft\n3 move 30 10\n6 up MouseLeft\n8 move 50 10");
        EXPECT_EQ(interactions, frames) << "mode " << static_cast<int>(mode) << (allModes ? " with all modes" : "");
        // With all modes the first change kept belongs to the press, so the numbers are checked
        // for plain Move only. The count guards the reads below, since a failed EXPECT does not
        // end the test.
        if (mode == MouseTouch::Move && !allModes && changes.Count() == 1) {
            EXPECT_FLOAT_EQ(changes[0].x, 20) << "the change since the press";
            EXPECT_FLOAT_EQ(points[0].x, 30);
        }
    }
}

TEST_F(PointerControlsTest, APlusAndMinusKeyMakeAnAxis) {
    auto axis = Make<AxisControl>();
    // Both sides name the same pair, so D would give 1 - 1 = 0 if the two were added; the 1
    // expected below shows that they are not.
    axis->plusKey = 1;
    axis->minusKey = 1;
    float value = 0;
    Qarn::Core()->Tick() += Bind(
        Qarn::Core(), [&value](Ref<AxisControl> axis) { value = axis->GetAxis(/*negatePlusMinus=*/false); }, axis);
    PlayInput("0 down D\n1 up D");
    EXPECT_FLOAT_EQ(value, 0);
    PlayInput("0 down D");
    EXPECT_FLOAT_EQ(value, 1) << "the plus key gives its own axis";
    axis->plusKey = 0;
    PlayInput("0 up D\n1 down D");
    EXPECT_FLOAT_EQ(value, -1) << "the minus key gives its axis negated";
    PlayInput("0 up D");
}

TEST_F(PointerControlsTest, AToggleHeldOnlyWhileItsKeyHasInput) {
    auto toggle = Make<ToggleKeySetting>();
    toggle->useKey = true;
    toggle->keyID = 2;
    toggle->onlyWhileKey = true;
    bool state = false;
    List<bool> states;
    Qarn::Core()->Tick() += Bind(
        Qarn::Core(),
        [&state, &states](Ref<ToggleKeySetting> toggle) {
            toggle->GetToggleState(state);
            states.Add(state);
        },
        toggle);
    // Frame 0 turns the false that state began with into true, frames 1 and 2 have T down and give
    // false, and the release in frame 3 gives true again.
    PlayInput("1 down T\n3 up T");
    EXPECT_EQ(states, List<bool>({true, false, false, true})) << "starting true, false while the key holds";

    // From here the state carries on from the last frame, which was true, so the first press gives
    // false and the second true.
    toggle->onlyWhileKey = false;
    states.Clear();
    PlayInput("0 press T\n2 press T");
    EXPECT_EQ(states.First(), false);
    EXPECT_EQ(states.Last(), true) << "each press flips it";
}

}  // namespace
}  // namespace QarnFramework
