#pragma once

#include "engine/input/input_axis.h"

namespace Engine {

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
};

/// The state of keys, mouse, touches and game pad, which stays the same throughout a frame. "Pressed" and "released"
/// mean in this frame. Positions are pixels from the bottom left of the screen.
namespace Input {

bool KeyPressed(KeyCode key);
bool KeyHeld(KeyCode key);
bool KeyReleased(KeyCode key);
/// Mouse and pad buttons count.
bool AnyKeyPressed();

/// An unknown name reads as at rest, with one warning.
bool ButtonPressed(const std::string& name);
bool ButtonHeld(const std::string& name);
bool ButtonReleased(const std::string& name);
/// The names of the axes and buttons that the game defines, its own and the defaults that it keeps, in order.
List<std::string> AxisNames();
/// Keys move it gradually, in scaled time.
float Axis(const std::string& name);
float RawAxis(const std::string& name);
/// Puts every axis, key and button at rest for what is left of the frame. Keys that are still down are held again in
/// the next one, without being pressed anew.
void ResetAxes();

/// Button 0 is the left one, 1 the right, 2 the middle. The first finger on the screen acts as the left button.
bool MousePressed(int button);
bool MouseHeld(int button);
bool MouseReleased(int button);
/// z is 0.
Vector3 MousePosition();
Vector2 ScrollDelta();
bool MousePresent();

/// In the order in which they began. A touch is listed for the last time in the frame in which it ends.
const List<Touch>& Touches();
int TouchCount();
bool TouchSupported();

/// The text typed in this frame.
const std::string& TypedText();
/// What happened since the last frame, in order, with the mouse events that the first finger stands for.
const std::vector<InputEvent>& Events();

// The feeding side: the window, a script or a test.

/// Takes effect in the next frame. The end of a press or touch, and all that follows it, waits until its beginning has
/// had a frame of its own.
void Post(const InputEvent& event);
inline void Press(KeyCode key) {
    Post(KeyEvent{key, true});
}
inline void Release(KeyCode key) {
    Post(KeyEvent{key, false});
}
inline void MoveMouse(const Vector2& position) {
    Post(MouseMoveEvent{position});
}

/// These replace the default axes of the same names; the other defaults stay.
void DefineAxes(const List<InputAxis>& axes);
/// At first there is a mouse and no touch screen; a touch proves that there is one.
void SetDevices(bool mousePresent, bool touchSupported);

/// Begins a frame: applies what was posted, and moves the axes by the scaled frame time.
void Step(float deltaTime);
/// Back to the state at start, the cursor included.
void Reset();

}  // namespace Input
}  // namespace Engine
