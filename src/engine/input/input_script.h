#pragma once

#include <map>

#include "engine/input/input_event.h"

namespace Engine {

/// Timed input read from text, one command a line; docs/rendering-and-input.md lists the commands.
class InputScript {
public:
    /// Times in seconds become frames of `frameTime`. Throws an error that names `fileName` and the line.
    InputScript(const std::string& text, const std::string& fileName, float frameTime);

    /// Posts what is due in a frame; the first is 0. Call it before each frame.
    void Feed(int frame);
    bool IsFinished() const { return due.empty(); }

private:
    std::multimap<int, InputEvent> due;
};

}  // namespace Engine
