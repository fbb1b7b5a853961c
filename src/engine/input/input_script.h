#pragma once

#include <map>

#include "engine/input/input_event.h"

namespace Engine {

/// A line of a script that the game carries out itself rather than as input: `place X Y Z` puts the player there, and
/// `where` prints where the player stands.
struct ScriptCommand {
    std::string name;
    Vector3 position;
    /// "FILE:LINE", for messages.
    std::string place;
};

/// Timed input read from text, one command a line; docs/rendering-and-input.md lists the commands.
class InputScript {
public:
    /// Times in seconds become frames of `frameTime`. Throws an error that names `fileName` and the line.
    InputScript(const std::string& text, const std::string& fileName, float frameTime);
    /// The script in a file, which may not be longer than `Limits().inputScriptBytes`.
    static InputScript FromFile(const std::string& path, float frameTime);

    /// Posts what is due in a frame; the first is 0. Call it before each frame.
    void Feed(int frame);
    /// The files of the screenshots to be taken once a frame is over, in the order of their lines.
    List<std::string> ScreenshotsAfter(int frame);
    /// The commands for the game that are due in a frame, in the order of their lines.
    List<ScriptCommand> CommandsAt(int frame);
    bool IsFinished() const { return due.empty() && screenshots.empty() && commands.empty(); }

private:
    std::multimap<int, InputEvent> due;
    std::multimap<int, std::string> screenshots;
    std::multimap<int, ScriptCommand> commands;
};

}  // namespace Engine
