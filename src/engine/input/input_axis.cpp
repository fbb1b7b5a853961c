/*
 * Builds the axes that a game starts with, where a key entry and a pad entry may share a name so
 * that either can drive it.
 */
#include "engine/input/input_axis.h"

namespace Engine {

List<InputAxis> DefaultInputAxes() {
    using enum KeyCode;
    // Designated fields must keep the order in which InputAxis declares them. The rate of 1000
    // makes a button all but immediate: a frame of 0.01 s allows a move of 10, far more than the 1
    // between rest and fully pressed.
    return {
        {.name = "Horizontal", .positive = {Right, D, PadRight}, .negative = {Left, A, PadLeft}},
        {.name = "Horizontal", .source = AxisSource::Pad, .padAxis = PadAxis::LeftX, .sensitivity = 1},
        {.name = "Vertical", .positive = {Up, W, PadUp}, .negative = {Down, S, PadDown}},
        {.name = "Vertical", .source = AxisSource::Pad, .padAxis = PadAxis::LeftY, .sensitivity = 1},
        {.name = "Jump", .positive = {Space, PadNorth}, .sensitivity = 1000, .gravity = 1000},
        {.name = "Submit", .positive = {Return, KeypadEnter, PadSouth}, .sensitivity = 1000, .gravity = 1000},
        {.name = "Cancel", .positive = {Escape, PadEast}, .sensitivity = 1000, .gravity = 1000},
        {.name = "Mouse X", .source = AxisSource::MouseX, .sensitivity = 0.1f},
        {.name = "Mouse Y", .source = AxisSource::MouseY, .sensitivity = 0.1f},
        {.name = "Mouse Wheel", .source = AxisSource::Wheel, .sensitivity = 0.1f},
    };
}

}  // namespace Engine
