#pragma once

#include <chrono>

#include "desktop/sound_device.h"
#include "desktop/window.h"
#include "engine/input/input_script.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/temporary_folder.h"
#include "player/options.h"
#include "player/random_input.h"
#include "player/run_figures.h"

namespace Player {

/// One run of a game, from its first scene to its end.
class GameRun {
public:
    /// Throws when the game cannot start.
    /// `started` is when the program began, from which `--stats` measures the first frame.
    GameRun(Options options, std::chrono::steady_clock::time_point started);

    /// False when the game quit because it could not go on.
    bool Play();

private:
    using WallClock = std::chrono::steady_clock;

    std::string ChooseUserFolder();
    void StartGame();
    /// After a random quit the game starts again, with the same saves.
    void RestartGame();
    void OpenDevices();
    void FeedInput(int frame);
    /// Carries out the input script's commands for the game that are due.
    void RunScriptCommands(int frame);
    /// False when a random run found the game stuck.
    bool CheckRandomRun(int frame);
    std::string TakeScreenshot();
    bool IsOver(int frame) const;
    /// Gives the length of the frame that begins now.
    float AwaitFrame();

    Options options;
    std::optional<Engine::TemporaryFolder> scratchFolder;
    Engine::Runtime runtime;
    std::optional<Engine::InputScript> script;
    std::optional<RandomInput> randomInput;
    std::optional<RunFigures> figures;
    std::string userFolder;
    int restarts = 0;
    int errorsSeen = 0;
    std::optional<Desktop::Window> window;
    std::optional<Desktop::SoundDevice> sound;
    WallClock::time_point lastFrameBegan;
};

}  // namespace Player
