#pragma once

#include <chrono>

#include "desktop/sound_device.h"
#include "desktop/window.h"
#include "engine/input/input_script.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/temporary_folder.h"
#include "player/options.h"

namespace Player {

/// One run of a game, from its first scene to its end.
class GameRun {
public:
    /// Throws when the game cannot start.
    explicit GameRun(Options options);

    void Play();

private:
    using WallClock = std::chrono::steady_clock;

    std::string ChooseUserFolder();
    void OpenDevices();
    std::string TakeScreenshot();
    bool IsOver(int frame) const;
    /// Gives the length of the frame that begins now.
    float AwaitFrame();

    Options options;
    std::optional<Engine::TemporaryFolder> scratchFolder;
    Engine::Runtime runtime;
    std::optional<Engine::InputScript> script;
    std::optional<Desktop::Window> window;
    std::optional<Desktop::SoundDevice> sound;
    WallClock::time_point lastFrameBegan;
};

}  // namespace Player
