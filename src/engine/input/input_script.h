#pragma once

#include "engine/input/input_event.h"

namespace Engine {

/// Timed input read from text, one command a line; docs/rendering-and-input.md lists the commands.
class InputScript {
public:
    /// Throws an error that names `fileName` and the line.
    static InputScript Parse(const std::string& text, const std::string& fileName);

    /// Posts what is due by the given frame (the first is 0) and real time. Call it before each frame.
    void Feed(int frame, float seconds);
    bool IsFinished() const { return next == commands.size(); }

private:
    struct Command {
        /// A frame number, or seconds.
        std::variant<int, float> due;
        std::vector<InputEvent> events;
        /// Posted `holdFrames` frames later.
        std::optional<InputEvent> closing;
        int holdFrames = 1;
    };
    struct Closing {
        int frame;
        InputEvent event;
    };

    static Command ParseLine(const std::string& line);

    std::vector<Command> commands;
    std::size_t next = 0;
    std::vector<Closing> closings;
};

} // namespace Engine
