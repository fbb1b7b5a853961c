#pragma once

namespace Desktop {

/// The game's window. While it exists it is the engine's render device and source of input, and it follows
/// `Screen`, `Quality` and `Cursor`. There can be one at a time.
class Window {
public:
    /// Throws when there is no display, or no OpenGL ES 3.
    explicit Window(const std::string& title);
    ~Window();

    /// Hands what the user did to `Input`; closing the window asks `Platform` to quit. Call it before each frame.
    /// Without `takeInput`, keys, mouse, touches and pads are ignored, so that they cannot disturb a script.
    void PollEvents(bool takeInput = true);
    /// Shows the frame that has been rendered.
    void Present();
    /// The last rendered frame as the bytes of a PNG file.
    std::string Screenshot();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Desktop
