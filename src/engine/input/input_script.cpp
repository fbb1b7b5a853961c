/*
 * Turns a text script into timed input. The constructor parses the whole text at once, with one
 * LineReader for each line, and files the results by frame number in separate multimaps for input,
 * screenshots and game commands. Feed, ScreenshotsAfter and CommandsAt each remove what is due up
 * to the given frame, so an entry is handed out once, and one whose frame was skipped comes late
 * instead of getting lost. Entries of the same frame keep the order in which they were added, as
 * std::multimap guarantees.
 */
#include "engine/input/input_script.h"

#include <charconv>
#include <sstream>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "foundation/byte_order_mark.h"

namespace Engine {
namespace {

/// Turns one line into events. Its positions are pixels from the top left, as an image viewer shows them.
class LineReader {
public:
    // The maps are held by reference and filled while the line is read. A line that fails halfway
    // may already have added entries, but the error leaves the InputScript constructor and the
    // maps go with it.
    LineReader(const std::string& line, float frameTime, std::multimap<int, InputEvent>& due,
               std::multimap<int, std::string>& screenshots, std::multimap<int, ScriptCommand>& commands)
        : words(line), frameTime(frameTime), due(due), screenshots(screenshots), commands(commands) {}

    /// "FILE:LINE" of the line, for the commands that the game carries out.
    std::string place;

    void Read(int& previousFrame) {
        if (AtEnd()) {
            return;
        }
        // AtEnd has just skipped the blanks, so this sees the first character of the time. Lines
        // timed 30, +10 and +5 fall on frames 30, 40 and 45; a time without a plus counts from 0
        // and may lie before the previous line's. Blank lines and comments return above and leave
        // previousFrame alone.
        const bool relative = words.peek() == '+';
        if (relative) {
            words.get();
        }
        frame = previousFrame = SaturatingAdd(relative ? previousFrame : 0, Frames());
        ReadCommand(Word("a command"));
        if (!AtEnd()) {
            throw Error("unexpected \"" + Word("") + "\"");
        }
    }

private:
    void ReadCommand(const std::string& command) {
        if (command == "down" || command == "up") {
            Add(KeyEvent{Key(), command == "down"});
        } else if (command == "press") {
            // Read before the call below, because the order in which a call's arguments are
            // evaluated is unspecified and the key stands first in the line.
            const KeyCode key = Key();
            Hold(key, AtEnd() ? 1 : Frames());
        } else if (command == "type") {
            std::string text;
            // Takes the rest of the line as it is, so a # in it is typed and not read as a
            // comment.
            std::getline(words >> std::ws, text);
            Add(TextEvent{text});
        } else if (command == "move") {
            Add(MouseMoveEvent{Position()});
        } else if (command == "click") {
            Add(MouseMoveEvent{Position()});
            Hold(AtEnd() ? KeyCode::MouseLeft : Key(), 1);
        } else if (command == "scroll") {
            Add(ScrollEvent{Vector2(0, Number())});
        } else if (command == "tap") {
            const Vector2 position = Position();
            Add(TouchEvent{0, TouchPhase::Began, position});
            Add(TouchEvent{0, TouchPhase::Ended, position}, 1);
        } else if (command == "touch" || command == "drag" || command == "lift") {
            using enum TouchPhase;
            const TouchPhase phase = command == "touch" ? Began : command == "drag" ? Moved : Ended;
            const int finger = ToInt(Number());
            Add(TouchEvent{finger, phase, Position()});
        } else if (command == "screenshot") {
            screenshots.emplace(frame, Word("a file"));
        } else if (command == "place") {
            // Each number consumes a word, so x and y are read in statements of their own to fix
            // the order.
            const float x = Number();
            const float y = Number();
            commands.emplace(frame, ScriptCommand{command, Vector3(x, y, Number()), place});
        } else if (command == "where" || command == "boxes") {
            commands.emplace(frame, ScriptCommand{command, {}, place});
        } else {
            throw Error("unknown command \"" + command + "\"");
        }
    }

    void Add(const InputEvent& event, int delay = 0) { due.emplace(SaturatingAdd(frame, delay), event); }

    void Hold(KeyCode key, int frames) {
        Add(KeyEvent{key, true});
        // The release comes at least one frame after the press, even for a length of 0. A hold of
        // 3 frames from frame 10 ends at frame 13.
        Add(KeyEvent{key, false}, Math::Max(frames, 1));
    }

    // Skips blanks as a side effect. A # opens a comment only where a word would begin; inside a
    // word it is an ordinary character.
    bool AtEnd() { return (words >> std::ws).eof() || words.peek() == '#'; }

    std::string Word(const std::string& expected) {
        if (AtEnd()) {
            throw Error("expected " + expected);
        }
        std::string word;
        words >> word;
        // A quote of the mark would show nothing.
        if (word.find(kByteOrderMark) != std::string::npos) {
            throw Error("input scripts hold no " + std::string(kByteOrderMarkNamed) +
                        " but at their very start: one stands in \"" + Text::Replace(word, kByteOrderMark, "") + "\"");
        }
        return word;
    }

    static std::optional<float> NumberIn(std::string_view word) {
        float number = 0;
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, number);
        // The whole word has to be used up, so "12abc" is refused, as is an empty word. The check
        // for finite values is needed because from_chars accepts "inf" and "nan".
        return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
    }

    static float ToNumber(const std::string& word) {
        const std::optional<float> number = NumberIn(word);
        if (!number) {
            throw Error("\"" + word + "\" is not a number");
        }
        return *number;
    }

    float Number() { return ToNumber(Word("a number")); }

    int Frames() {
        const std::string word = Word("a time");
        const bool seconds = word.ends_with('s');
        // Cuts off the "s" before parsing; a lone "s" leaves nothing to parse and ends in the
        // error below.
        const std::optional<float> number = NumberIn(std::string_view(word).substr(0, word.size() - (seconds ? 1 : 0)));
        // A line that begins with its command has no time, and "press" would be told as "pres".
        if (!number) {
            throw Error("\"" + word + "\" is no time: a time is a frame, like 90, or seconds, like 1.5s");
        }
        const float frames = seconds ? *number / frameTime : *number;
        if (frames < 0) {
            throw Error("a time cannot be negative");
        }
        // A hand that means seconds may leave out the "s"; the frame it gave would be rounded without a word.
        if (!seconds && frames != std::floor(frames)) {
            throw Error("a time in frames is a whole number: \"" + word + "\" (in seconds it is written " + word +
                        "s)");
        }
        // Only a time in seconds can still have a fraction here: 1s at a frame time of 0.03 is
        // 33.3 frames and becomes 33.
        return RoundToInt(frames);
    }

    Vector2 Position() {
        const float x = Number();
        return {x, Number()};
    }

    KeyCode Key() {
        const std::string name = Word("a key");
        const std::optional<KeyCode> key = KeyByName(name);
        if (!key) {
            throw Error(NoKeyNamed(name));
        }
        return *key;
    }

    std::istringstream words;
    float frameTime;
    std::multimap<int, InputEvent>& due;
    std::multimap<int, std::string>& screenshots;
    std::multimap<int, ScriptCommand>& commands;
    int frame = 0;
};

/// Done as late as possible, since the game may change the screen's size.
InputEvent FromBottomLeft(InputEvent event) {
    const auto flip = [](auto& specific) {
        // Picks the events that have a position, which are mouse moves and touches; the others
        // pass unchanged. On a screen 600 high, y = 100 from the top becomes 500 from the bottom.
        if constexpr (requires { specific.position; }) {
            specific.position.y = Screen::Size().y - specific.position.y;
        }
    };
    std::visit(flip, event);
    return event;
}

}  // namespace

InputScript InputScript::FromFile(const std::string& path, float frameTime) {
    return InputScript(Files::Read(path, Limits().inputScriptBytes), path, frameTime);
}

InputScript::InputScript(const std::string& text, const std::string& fileName, float frameTime) {
    std::istringstream lines(std::string(WithoutByteOrderMark(text)));
    int number = 1;
    int previousFrame = 0;
    for (std::string line; std::getline(lines, line); ++number) {
        // std::getline stops at the line feed, so a text with Windows line ends leaves a carriage
        // return on each line.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        try {
            // Each line gets a fresh reader; only previousFrame carries over, for times that begin
            // with a plus.
            LineReader reader(line, frameTime, due, screenshots, commands);
            reader.place = fileName + ":" + ToString(number);
            reader.Read(previousFrame);
        } catch (const Error& error) {
            throw Error(fileName + ":" + ToString(number) + ": " + error.what());
        }
    }
}

void InputScript::Feed(int frame) {
    while (!due.empty() && due.begin()->first <= frame) {
        // Input::Post only queues the event, and the next Input::Step applies it, which is why
        // feeding comes before the frame.
        Input::Post(FromBottomLeft(due.begin()->second));
        due.erase(due.begin());
    }
}

List<std::string> InputScript::ScreenshotsAfter(int frame) {
    List<std::string> files;
    while (!screenshots.empty() && screenshots.begin()->first <= frame) {
        files.Add(screenshots.begin()->second);
        screenshots.erase(screenshots.begin());
    }
    return files;
}

List<ScriptCommand> InputScript::CommandsAt(int frame) {
    // This list hides the member of the same name, so the input still due is not touched here.
    List<ScriptCommand> due;
    while (!commands.empty() && commands.begin()->first <= frame) {
        due.Add(commands.begin()->second);
        commands.erase(commands.begin());
    }
    return due;
}

}  // namespace Engine
