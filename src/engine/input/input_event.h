#pragma once

#include "engine/input/key_code.h"

namespace Engine {

enum class TouchPhase : int { Began, Moved, Stationary, Ended, Canceled };

/// The two sticks, right and up positive, and the two triggers.
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = EnumCount<PadAxis>();

/// A key or button going down or up. Going down again while held is the keyboard's repeat.
struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};

struct TextEvent {
    std::string text;
};

/// Positions are pixels from the bottom left of the screen.
struct MouseMoveEvent {
    Vector2 position;
    /// The way travelled, where it is not the change of position: a locked cursor stays put.
    std::optional<Vector2> motion = {};
};

/// In notches of the wheel; up and right are positive.
struct ScrollEvent {
    Vector2 amount;
};

struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

struct PadAxisEvent {
    PadAxis axis = PadAxis::LeftX;
    float value = 0;
};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, ScrollEvent, TouchEvent, PadAxisEvent>;

}  // namespace Engine
