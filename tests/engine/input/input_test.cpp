/*
 * Drives the static Input state with posted events and checks what a game reads back after a step.
 * Tests post presses, releases, mouse, pad or touch events, then call Input::Step, which moves the
 * queued events into the frame's phases, axes and touches; nothing is read before that step. The
 * script tests add one stage in front: InputScript::Feed posts a frame's commands, and Step
 * follows with the same frame length that the script was given. Input, the cursor and the limits
 * are shared by the whole process, so a test that changes the limits puts them back itself.
 */
#include "engine/input/input.h"

#include "engine/input/cursor.h"
#include "engine/input/input_script.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using InputTest = EngineTest;

/// The phases that a key is in: pressed, held, released.
std::string PhasesOf(KeyCode key) {
    // Builds a string in the fixed order P, H, R, so that one comparison checks three phases at
    // once: a fresh press reads "PH", a key kept down "H", a release "R" and a key at rest "".
    return std::string(Input::KeyPressed(key) ? "P" : "") + (Input::KeyHeld(key) ? "H" : "") +
           (Input::KeyReleased(key) ? "R" : "");
}

// Every key is named as its enumerator, in any letter case; a digit's key by the digit alone too; "None" is no key.
TEST(KeyNamesTest, EveryKeyIsFoundByItsNameAndNoOtherNameFindsOne) {
    int named = 0;
    for (int number = 1; number < kKeyCodeCount; ++number) {
        const auto key = static_cast<KeyCode>(number);
        const std::string name = Foundation::EnumNameAmongNamed(key);
        // A number that no enumerator has comes back as its own digits. Such gaps are skipped, as
        // they have no name to look up.
        if (name == ToString(number)) {
            continue;
        }
        ++named;
        EXPECT_EQ(KeyByName(name), key) << name;
        EXPECT_EQ(KeyByName(Text::ToLower(name)), key) << name;
    }
    // Keeps the loop from passing on nothing when names are no longer found. Adding or removing a
    // named key changes this count.
    EXPECT_EQ(named, 152);
    // The near misses matter as much as the hits: "7" finds a key but "77" does not, and "Enter"
    // is not a name that any key has.
    const std::pair<std::string, std::optional<KeyCode>> cases[] = {
        {"7", KeyCode::Digit7}, {"digit7", KeyCode::Digit7}, {"m", KeyCode::M},  {"LEFTSHIFT", KeyCode::LeftShift},
        {"None", std::nullopt}, {"Enter", std::nullopt},     {"", std::nullopt}, {"77", std::nullopt},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(KeyByName(name), key) << name;
    }
}

// Both taps are queued before the first step, so four changes of one key wait together. A step
// takes one change of that key and leaves the rest for later frames: press, release, press,
// release, then nothing. Taking them all in one frame would lose the second tap.
TEST_F(InputTest, KeysQuickerThanAFrameLoseNoPhase) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press(KeyCode::Space);
        Input::Release(KeyCode::Space);
    }
    // Held as std::string so that the comparisons with "PH" and "R" below go by the letters; with
    // const char* they would compare addresses.
    for (const std::string expected : {"PH", "R", "PH", "R", ""}) {
        Input::Step(0);
        EXPECT_EQ(PhasesOf(KeyCode::Space), expected);
        EXPECT_EQ(Input::ButtonPressed("Jump"), expected == "PH");
        EXPECT_EQ(Input::ButtonReleased("Jump"), expected == "R");
    }
}

// The second press comes without a release between, as the keyboard repeats a key that is kept
// down. The phase falls from "PH" to "H", yet the frame still lists one event.
TEST_F(InputTest, ARepeatIsAnEventButNoNewPress) {
    for (const std::string expected : {"PH", "H"}) {
        Input::Press(KeyCode::Backspace);
        Input::Step(0);
        EXPECT_EQ(PhasesOf(KeyCode::Backspace), expected);
        EXPECT_EQ(Input::Events().size(), 1u);
    }
}

// Codes below, beyond and between the real ones are pressed like real keys, and must neither show
// a phase nor count as a key pressed. An axis that nobody defined reads 0.
TEST_F(InputTest, CodesAndButtonsThatDoNotExistAreNeverDown) {
    for (const KeyCode key : {KeyCode::None, KeyCode{-5}, KeyCode{9999}, MouseButtonKey(7)}) {
        Input::Press(key);
        Input::Step(0);
        EXPECT_EQ(PhasesOf(key), "");
        EXPECT_FALSE(Input::AnyKeyPressed());
    }
    EXPECT_EQ(Input::Axis("Throttle"), 0);
}

// At 0.1 seconds a step the smoothed axis moves 0.3. Right and D share one direction, so letting D
// go changes nothing while Right is down. Left against Right gives a raw 0 and the axis falls from
// 0.9 to 0.6. With Left alone the axis snaps to 0 before it moves, giving -0.3 and not 0.3.
TEST_F(InputTest, AKeyAxisRisesSnapsAndFallsWhileTheRawOneJumps) {
    struct Case {
        KeyEvent event;
        float raw, smoothed;
    };
    using enum KeyCode;
    for (const auto& [event, raw, smoothed] :
         {Case{{Right, true}, 1, 0.3f}, Case{{D, true}, 1, 0.6f}, Case{{D, false}, 1, 0.9f},
          Case{{Left, true}, 0, 0.6f}, Case{{Right, false}, -1, -0.3f}, Case{{Left, false}, 0, 0}}) {
        Input::Post(event);
        Input::Step(0.1f);
        EXPECT_EQ(Input::RawAxis("Horizontal"), raw);
        EXPECT_NEAR(Input::Axis("Horizontal"), smoothed, 1e-5f);
    }
}

// Up is held throughout, yet Vertical follows the pad alone, while Horizontal keeps its default
// keys. The values fit a dead zone of 0.2 with the rest stretched to full range: 0.15 gives 0, and
// 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, inverted to -0.5. A deflection of -3 is clamped to -1 before
// it is inverted.
TEST_F(InputTest, AGamesAxisReplacesTheDefaultOfItsName) {
    Input::DefineAxes({{.name = "Vertical",
                        .source = AxisSource::Pad,
                        .padAxis = PadAxis::RightY,
                        .sensitivity = 1,
                        .invert = true}});
    Input::Press(KeyCode::Up);
    Input::Press(KeyCode::Right);
    for (const auto& [deflection, value] : {std::pair(0.15f, 0.0f), {0.6f, -0.5f}, {-3.0f, 1.0f}}) {
        Input::Post(PadAxisEvent{PadAxis::RightY, deflection});
        Input::Step(1);
        EXPECT_NEAR(Input::Axis("Vertical"), value, 1e-5f);
        EXPECT_EQ(Input::Axis("Horizontal"), 1);
    }
}

// The key stays down through the reset. The next step therefore shows "H" without a "P", and the
// axis climbs again from 0, to 0.3 after 0.1 seconds, not from the 1 it had reached.
TEST_F(InputTest, ResettingHidesAPressForTheRestOfItsFrame) {
    Input::Press(KeyCode::Right);
    Input::Step(1);
    Input::ResetAxes();
    EXPECT_EQ(PhasesOf(KeyCode::Right), "");
    EXPECT_EQ(Input::Axis("Horizontal"), 0);

    Input::Step(0.1f);
    EXPECT_EQ(PhasesOf(KeyCode::Right), "H");
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.3f, 1e-5f);
}

TEST_F(InputTest, TheMouseAxesFollowMotionEvenWhenTheCursorIsLocked) {
    Input::MoveMouse({500, 500});
    // Motion is measured from the first position, which itself adds none: 20 to the right and 10
    // down, at a tenth per unit, give 2 and -1.
    Input::MoveMouse({520, 490});
    Input::Step(0);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -1);

    Cursor::SetLock(CursorLock::Locked);
    // A locked cursor's event carries its motion apart from its position. The axis takes the 30 as
    // 3, while the position given here is not the one that MousePosition reports.
    Input::Post(MouseMoveEvent{{520, 490}, Vector2(30, 0)});
    Input::Step(0);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 3);
    EXPECT_EQ(Input::MousePosition(), Vector3(640, 360, 0));
}

// Follows two touches over four frames. Touch 4 begins and moves in one frame, which shows as
// Began alone, though the move still counts: its next delta is (20, 15) - (12, 10) = (8, 5). Touch
// 5 begins and ends in one frame, so its end waits for the next. Touch 4 came first and alone
// drives the mouse, whose button is released when the touch is canceled.
TEST_F(InputTest, ATouchGoesThroughItsPhasesAndOnlyTheFirstIsTheMouse) {
    using enum TouchPhase;
    // Posts the events, steps one frame and returns the phases in the order that Input lists the
    // touches.
    const auto step = [](std::initializer_list<TouchEvent> events) {
        std::ranges::for_each(events, Input::Post);
        Input::Step(0);
        return Input::Touches().Map([](const Touch& touch) { return touch.phase; });
    };
    EXPECT_EQ(step({{4, Began, {10, 10}}, {4, Moved, {12, 10}}}), List{Began});
    EXPECT_TRUE(Input::MousePressed(0));
    EXPECT_EQ(step({{5, Began, {90, 90}}, {5, Ended, {90, 90}}}), (List{Stationary, Began}));
    EXPECT_EQ(step({{4, Moved, {20, 15}}}), (List{Moved, Ended}));
    EXPECT_EQ(Input::Touches().First().delta, Vector2(8, 5));
    EXPECT_EQ(Input::MousePosition(), Vector3(20, 15, 0));
    EXPECT_TRUE(Input::MouseHeld(0));
    EXPECT_EQ(step({{4, Canceled, {20, 15}}}), List{Canceled});
    EXPECT_TRUE(Input::MouseReleased(0));
    // A move of a finger that never began is dropped and makes no touch.
    EXPECT_TRUE(step({{9, Moved, {1, 1}}}).IsEmpty());
}

// At 0.1 seconds a frame, 0.2s holds the key for two frames, so it is released in frame 3. "+3"
// counts from the command before it, 1 + 3 = 4, and 0.6s is frame 6. A "#" starts a comment after
// a press but belongs to the text after "type".
TEST_F(InputTest, AScriptPostsEachCommandInItsFrame) {
    InputScript script(
        "# a comment\r\n"
        "1 press leftShift 0.2s # held\n"
        "\n"
        "+3 click 100 20 MouseRight\n"
        "0.6s type a # b\n"
        "7 tap 5 720",
        "walk.input", 0.1f);
    List<std::string> frames;
    for (int frame = 0; !script.IsFinished(); ++frame) {
        script.Feed(frame);
        Input::Step(0.1f);
        frames.Add(PhasesOf(KeyCode::LeftShift) + "," + PhasesOf(KeyCode::MouseRight) + "," + Input::TypedText() + "," +
                   ToString(Input::TouchCount()));
        if (frame == 4) {
            // A script measures y from the top and Input from the bottom, so a click at 20 on a
            // screen 720 high reads 700.
            EXPECT_EQ(Input::MousePosition(), Vector3(100, 700, 0));
        }
    }
    EXPECT_EQ(Text::Join(frames, " | "), ",,,0 | PH,,,0 | H,,,0 | R,,,0 | ,PH,,0 | ,R,,0 | ,,a # b,0 | ,,,1 | ,,,1");
}

// Three ways of writing a time meet in frame 5: 0.5s at 0.1 seconds a frame, "+0" after it, and a
// plain 5. Files of one frame keep the order of their lines.
TEST_F(InputTest, AScriptNamesItsScreenshotsAfterTheirFrames) {
    InputScript script("2 screenshot a.png\n0.5s press A\n+0 screenshot b.png\n5 screenshot c.png", "shots.input",
                       0.1f);
    List<std::string> taken;
    for (int frame = 0; !script.IsFinished(); ++frame) {
        script.Feed(frame);
        for (const std::string& file : script.ScreenshotsAfter(frame)) {
            taken.Add(ToString(frame) + " " + file);
        }
    }
    EXPECT_EQ(Text::Join(taken, ", "), "2 a.png, 5 b.png, 5 c.png");
}

// Commands that Input does not carry out, "where" and "place", are handed to the caller with file
// and line. "+2" after frame 1 gives frame 3. The press is not among them, and a "where" has its
// position at zero.
TEST_F(InputTest, AScriptHandsItsCommandsForTheGameOverInTheirFramesWithTheirLines) {
    InputScript script("1 where\n+2 place 1.5 0 -3 # by the door\n3 where\n0.5s press A", "route.input", 0.1f);
    List<std::string> handed;
    for (int frame = 0; !script.IsFinished(); ++frame) {
        script.Feed(frame);
        for (const ScriptCommand& command : script.CommandsAt(frame)) {
            handed.Add(ToString(frame) + " " + command.name + " " + ToString(command.position.x) + " " +
                       ToString(command.position.z) + " " + command.place);
        }
    }
    EXPECT_EQ(Text::Join(handed, ", "),
              "1 where 0 0 route.input:1, 3 place 1.5 -3 route.input:2, 3 where 0 0 route.input:3");
}

TEST_F(InputTest, AFaultyScriptIsRefusedWithItsLine) {
    for (const auto& [line, reason] :
         {std::pair("5 hop", "unknown command \"hop\""),
          {"5 press Banana", "there is no key \"Banana\""},
          {"5 press Rigth", "there is no key \"Rigth\"; did you mean \"Right\"?"},
          {"soon press A", "\"soon\" is no time: a time is a frame, like 90, or seconds, like 1.5s"},
          {"press A", "\"press\" is no time: a time is a frame, like 90, or seconds, like 1.5s"},
          {"5 press A 1.5S", "\"1.5S\" is no time: a time is a frame, like 90, or seconds, like 1.5s"},
          {"-1 press A", "a time cannot be negative"},
          {"1.5 press A", "a time in frames is a whole number: \"1.5\" (in seconds it is written 1.5s)"},
          {"5 press A 0.6", "a time in frames is a whole number: \"0.6\" (in seconds it is written 0.6s)"},
          {"5 click 10", "expected a number"},
          {"5 up A B", "unexpected \"B\""},
          {"5 screenshot", "expected a file"},
          {"5 place 1 2", "expected a number"},
          {"5 where 1", "unexpected \"1\""}}) {
        try {
            InputScript(std::string("0 press 1\n") + line, "bad.input", 0.1f);
            ADD_FAILURE() << line;
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), std::string("bad.input:2: ") + reason);
        }
    }
}

// The limit is inclusive: a file of exactly the allowed bytes loads, and one byte fewer in the
// limit refuses it. Limits() gives a reference to shared values, so the copy taken first is
// written back at the end.
TEST_F(InputTest, AScriptFilePastItsLimitIsRefusedBeforeItIsRead) {
    const std::string path = UserFolder() + "/long.input";
    const std::string script = "0 press A\n1 up A\n";
    Files::Write(path, script);
    const InputLimits before = Limits();
    Limits().inputScriptBytes = script.size();
    EXPECT_FALSE(InputScript::FromFile(path, 0.1f).IsFinished());
    Limits().inputScriptBytes = script.size() - 1;
    EXPECT_EQ(ErrorOf([&] { InputScript::FromFile(path, 0.1f); }),
              path + ": the file is too large: it is longer than " + ToString(static_cast<int>(script.size()) - 1) +
                  " bytes");
    Limits() = before;
}

}  // namespace
}  // namespace Engine
