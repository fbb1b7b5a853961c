/*
 * Turns SDL events into the engine's own input events and posts them to `Input`. Keys, mouse
 * buttons and pad buttons are first translated to a `KeyCode` and share one way out, which drops
 * codes without a counterpart. Mouse and touch positions go through a `Letterbox`, which maps
 * window points with y down to screen pixels with y up. No state is kept here between events;
 * opening and closing game pads changes SDL's state alone.
 */
#include "desktop/window_input.h"

#include <climits>

#include "desktop/internal/sdl.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Desktop {

using namespace Engine;

namespace {

using enum KeyCode;

template <class Code>
struct Mapping {
    Code from;
    KeyCode to;
};

// clang-format off
constexpr Mapping<SDL_Keycode> kKeys[] = {
    {SDLK_UP, Up}, {SDLK_DOWN, Down}, {SDLK_RIGHT, Right}, {SDLK_LEFT, Left},
    {SDLK_INSERT, Insert}, {SDLK_HOME, Home}, {SDLK_END, End}, {SDLK_PAGEUP, PageUp}, {SDLK_PAGEDOWN, PageDown},
    {SDLK_KP_0, Keypad0}, {SDLK_KP_PERIOD, KeypadPeriod}, {SDLK_KP_DIVIDE, KeypadDivide},
    {SDLK_KP_MULTIPLY, KeypadMultiply}, {SDLK_KP_MINUS, KeypadMinus}, {SDLK_KP_PLUS, KeypadPlus},
    {SDLK_KP_ENTER, KeypadEnter}, {SDLK_KP_EQUALS, KeypadEquals},
    {SDLK_F13, F13}, {SDLK_F14, F14}, {SDLK_F15, F15},
    {SDLK_NUMLOCKCLEAR, NumLock}, {SDLK_CAPSLOCK, CapsLock}, {SDLK_SCROLLLOCK, ScrollLock},
    {SDLK_RSHIFT, RightShift}, {SDLK_LSHIFT, LeftShift}, {SDLK_RCTRL, RightControl}, {SDLK_LCTRL, LeftControl},
    {SDLK_RALT, RightAlt}, {SDLK_LALT, LeftAlt}, {SDLK_RGUI, RightSuper}, {SDLK_LGUI, LeftSuper}, {SDLK_MODE, AltGr},
    {SDLK_CLEAR, Clear}, {SDLK_PAUSE, Pause}, {SDLK_HELP, Help}, {SDLK_PRINTSCREEN, Print}, {SDLK_SYSREQ, SysReq},
    {SDLK_APPLICATION, Menu}, {SDLK_MENU, Menu}, {SDLK_AC_BACK, Escape},
};

constexpr Mapping<int> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseLeft}, {SDL_BUTTON_RIGHT, MouseRight}, {SDL_BUTTON_MIDDLE, MouseMiddle},
    {SDL_BUTTON_X1, Mouse4}, {SDL_BUTTON_X2, Mouse5},
};

constexpr Mapping<int> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadSouth}, {SDL_CONTROLLER_BUTTON_B, PadEast},
    {SDL_CONTROLLER_BUTTON_X, PadWest}, {SDL_CONTROLLER_BUTTON_Y, PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadLeftShoulder}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadBack}, {SDL_CONTROLLER_BUTTON_START, PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadLeftStick}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadRightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight},
};
// clang-format on

KeyCode Look(std::span<const Mapping<int>> table, int code) {
    // A scan from the front, so the tables may stand in any order. A code without a row gives
    // `None`, which `PostKey` drops.
    const auto found = std::ranges::find(table, code, &Mapping<int>::from);
    return found == table.end() ? None : found->to;
}

// Works only for runs of keys that both enumerations number in the same order without gaps:
// SDLK_F3 is 2 past SDLK_F1, so it gives the key 2 past `F1`.
KeyCode Nth(KeyCode first, int offset) {
    return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

KeyCode KeyOf(SDL_Keycode code) {
    if (code >= 0 && code <= SDLK_DELETE) {
        return static_cast<KeyCode>(code);  // Both number these keys by their characters.
    }
    // SDL starts another run of numbers at F13, so F13 to F15 have rows in `kKeys` instead.
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return Nth(F1, code - SDLK_F1);
    }
    // SDL numbers keypad 0 after keypad 9, so the run begins at 1 and 0 has its own row in the
    // table.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        return Nth(Keypad1, code - SDLK_KP_1);
    }
    return Look(kKeys, code);
}

void PostKey(KeyCode key, bool down) {
    if (key != None) {
        Input::Post(KeyEvent{key, down});
    }
}

void PostTouch(const SDL_TouchFingerEvent& touch, TouchPhase phase, const Letterbox& letterbox) {
    // An indirect device, such as a trackpad, does not report places in the window, so its fingers
    // are no touches here.
    if (Sdl().GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives a finger's place as a share of the window: {0.5, 0.5} in a window of 800 by
        // 600 is the point {400, 300}.
        const Vector2 point = Vector2::Scale({touch.x, touch.y}, letterbox.windowSize);
        // The mask keeps the low 31 bits of SDL's 64-bit finger id, so the int is never negative.
        Input::Post(TouchEvent{static_cast<int>(touch.fingerId & INT_MAX), phase, letterbox.ToScreen(point)});
    }
}

void PostPadAxis(const SDL_ControllerAxisEvent& motion) {
    // The cast below needs both enumerations to number the axes alike; this stops the build if the
    // last one moves.
    static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT == static_cast<int>(PadAxis::RightTrigger));
    if (motion.axis < kPadAxisCount) {
        const auto axis = static_cast<PadAxis>(motion.axis);
        const float value = static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX;
        // SDL's sticks count downwards as positive, so both vertical axes are negated to make up
        // positive.
        Input::Post(PadAxisEvent{axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value});
    }
}

Vector2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// The smaller of the two ratios makes the picture fit both ways. A screen of 1600 by 900 in a
// window of 800 by 600 has the ratios 0.5 and 0.67, so the area is 800 by 450 and starts at {0,
// 75}.
Letterbox::Letterbox(const Vector2& windowSize) : windowSize(windowSize) {
    const Vector2 screen = Screen::Size();
    const Vector2 size = screen * Math::Min(windowSize.x / screen.x, windowSize.y / screen.y);
    area = Rect((windowSize - size) / 2, size);
}

// One ratio serves both axes because the area has the screen's shape. With a 1600 by 900 screen in
// an 800 by 600 window, the point {400, 75} becomes {800, 900}, the middle of the top edge. Points
// on the bars give places outside the screen, as nothing is clamped.
Vector2 Letterbox::ToScreen(const Vector2& windowPoint) const {
    const Vector2 point = (windowPoint - area.Position()) * (Screen::Size().x / area.width);
    return {point.x, Screen::Size().y - point.y};
}

void PostInput(const SDL_Event& event, const Letterbox& letterbox) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            PostKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::Post(TextEvent{event.text.text});
            break;
        case SDL_MOUSEMOTION:
            // The position is in screen pixels, but the motion stays in window units, with only
            // its y turned to point up.
            Input::Post(MouseMoveEvent{letterbox.ToScreen(Point(event.motion.x, event.motion.y)),
                                       Point(event.motion.xrel, -event.motion.yrel)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            PostKey(Look(kMouseButtons, event.button.button), event.button.state);
            break;
        case SDL_MOUSEWHEEL:
            Input::Post(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
            PostTouch(event.tfinger, TouchPhase::Began, letterbox);
            break;
        case SDL_FINGERMOTION:
            PostTouch(event.tfinger, TouchPhase::Moved, letterbox);
            break;
        case SDL_FINGERUP:
            PostTouch(event.tfinger, TouchPhase::Ended, letterbox);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PostKey(Look(kPadButtons, event.cbutton.button), event.cbutton.state);
            break;
        case SDL_CONTROLLERAXISMOTION:
            PostPadAxis(event.caxis);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL reports buttons and axes only of controllers that are open. Here `which` is a
            // device index, but on removal it is an instance id, hence the lookup there.
            Sdl().GameControllerOpen(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Sdl().GameControllerClose(Sdl().GameControllerFromInstanceID(event.cdevice.which));
            break;
        default:
            break;
    }
}

}  // namespace Desktop
