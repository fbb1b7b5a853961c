/*
 * Drives the web address gate, the video player and the on-screen touch controls through their
 * public calls, with a fake opener, a hand-advanced clock and posted touch events in place of a
 * real device. Touches pass from the input queue through one input step to the touch controls,
 * which the checks then query. The order of the touches matters, because fingers and widgets stay
 * tied together from one event to the next.
 */
#include "engine/platform/platform.h"

#include "engine/input/input.h"
#include "engine/platform/touch_controls.h"
#include "engine/platform/video.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world_object.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, OnlyWebAndMailAddressesReachTheSystem) {
    List<std::string> reached;
    // The opener only records what reaches it and reports success through the comma operator, so
    // no browser starts.
    Platform::SetAddressOpener([&](const std::string& address) { return reached.Add(address), true; });
    const List<std::string> good = {"https://example.org/a?b=1&c=2", "HTTP://example.org", "mailto:me@example.org"};
    for (const std::string& address : good) {
        EXPECT_TRUE(Platform::OpenWebAddress(address));
    }
    for (const std::string address : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                                      " https://example.org", "https://example.org/ --flag", "https://a\nb"}) {
        EXPECT_FALSE(Platform::OpenWebAddress(address)) << address;
    }
    // The opener captures a local list by reference, so it has to be removed before the test
    // returns.
    Platform::SetAddressOpener({});
    EXPECT_EQ(reached, good);
}

TEST_F(PlatformTest, AVideoLoopsOrKeepsItsLastPicture) {
    const auto player = Make<WorldObject>("Tape")->AddComponent<VideoPlayer>();
    player->clip = Make<VideoClip>();
    player->clip->frames = {Make<Texture>(), Make<Texture>(), Make<Texture>()};
    player->clip->framesPerSecond = 8;
    for (const auto& [loop, expected] : {std::pair(true, "01201"), {false, "01222"}}) {
        player->Stop();
        EXPECT_FALSE(player->CurrentTexture());
        player->loop = loop;
        player->Play();
        std::string shown;
        for (int frame = 0; frame < 5; ++frame) {
            shown += ToString(player->clip->frames.IndexOf(player->CurrentTexture()));
            // At 8 pictures a second, 0.125 s is exactly one picture, a step that floats hold
            // without rounding. Five steps over three pictures wrap to 0 and 1 when looping and
            // stay on 2 otherwise.
            Time::Advance(0.125f);
            player->OnFrame();
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(player->IsPlaying(), loop);
    }
}

TEST_F(PlatformTest, TouchWidgetsActAsKeysAndAxesAndKeepTheirFingers) {
    Screen::SetResolution(200, 100);
    const auto stick = Make<WorldObject>("Stick")->AddComponent<TouchWidget>();
    stick->kind = TouchWidgetKind::Stick;
    stick->area = Rect(0, 0, 0.5f, 1);
    stick->horizontalAxis = "Horizontal";
    const auto button = Make<WorldObject>("Button")->AddComponent<TouchWidget>();
    button->area = Rect(0.5f, 0, 0.5f, 0.5f);
    button->key = KeyCode::E;
    button->button = "Jump";
    const auto touch = [](int finger, TouchPhase phase, Vector2 position) {
        Input::Post(TouchEvent{finger, phase, position});
        Input::Step(0);
        TouchControls::Step();
    };

    // The stick covers x from 0 to 100 with its centre at 50, so x = 25 is half way to its left
    // edge: (25 - 50) / 50 = -0.5.
    touch(1, TouchPhase::Began, {25, 50});
    EXPECT_FLOAT_EQ(TouchControls::Axis("Horizontal"), -0.5f);
    EXPECT_FALSE(TouchControls::MousePressed(0));
    // This position lies inside the button's area, x from 100 to 200 and y from 0 to 50, yet the
    // finger still belongs to the stick it began on.
    touch(1, TouchPhase::Moved, {150, 49.99f});
    EXPECT_NEAR(TouchControls::Axis("Horizontal"), 1, 1e-4f);
    EXPECT_FALSE(TouchControls::KeyHeld(KeyCode::E));

    touch(2, TouchPhase::Began, {150, 20});
    EXPECT_TRUE(TouchControls::KeyPressed(KeyCode::E) && TouchControls::ButtonPressed("Jump"));
    touch(1, TouchPhase::Ended, {150, 50});
    // A press lasts for one step: the next touch event steps the controls again and leaves the key
    // held but no longer pressed.
    EXPECT_TRUE(TouchControls::KeyHeld(KeyCode::E) && !TouchControls::KeyPressed(KeyCode::E));
    EXPECT_EQ(TouchControls::Axis("Horizontal"), 0);

    touch(2, TouchPhase::Ended, {150, 20});
    // At y = 80 the finger is below the button and right of the stick, so it falls through to the
    // mouse.
    touch(3, TouchPhase::Began, {150, 80});
    EXPECT_TRUE(TouchControls::MousePressed(0));
}

}  // namespace
}  // namespace Engine
