// Reads any bytes as an input script, which may be refused but must not go wrong, and plays what it reads: every event
// is posted and taken in by the input's frames, and every screenshot and command is handed on.

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Engine;
    constexpr float kFrameTime = 1.0f / 60;
    // A press waits a frame for its release, so a script takes in some of its events in each frame.
    constexpr int kFrames = 64;
    constexpr int kLast = std::numeric_limits<int>::max();
    try {
        InputScript script(std::string(reinterpret_cast<const char*>(bytes), size), "input.txt", kFrameTime);
        script.ScreenshotsAfter(kLast);
        script.CommandsAt(kLast);
        script.Feed(kLast);
        if (!script.IsFinished()) {
            __builtin_trap();
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            Input::Step(kFrameTime);
        }
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error, {"input.txt"});
    }
    Input::Reset();
    return 0;
}
