#pragma once

#include "engine/input/input_event.h"

namespace Engine {

enum class AxisSource : int { Keys, MouseX, MouseY, Wheel, Pad };

/// A named button or axis of the game. Several may share a name; the one that is furthest from rest counts.
struct InputAxis {
    std::string name;
    AxisSource source = AxisSource::Keys;
    /// Any of these keys is the button of that name too, whatever the source.
    List<KeyCode> positive = {};
    List<KeyCode> negative = {};
    PadAxis padAxis = PadAxis::LeftX;
    /// Keys: units a second toward a held key. Mouse, wheel and pad: a factor on the pixels, notches or deflection.
    float sensitivity = 3;
    /// Keys: units a second back to rest.
    float gravity = 3;
    /// Keys: reversing starts from 0.
    bool snap = true;
    /// Pad: a deflection up to this counts as none.
    float deadZone = 0.2f;
    bool invert = false;
};

/// "Horizontal", "Vertical", "Jump", "Submit", "Cancel", "Mouse X", "Mouse Y" and "Mouse Wheel".
List<InputAxis> DefaultInputAxes();

}  // namespace Engine
