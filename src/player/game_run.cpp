#include "player/game_run.h"

#include <cstdlib>
#include <random>
#include <thread>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "player/lasting_block.h"

namespace Player {

using namespace Engine;

namespace {

/// After a stall the game goes on where it was, and does not leap ahead.
constexpr float kLongestFrame = 0.25f;
/// Keeps a display that does not pace the game from taking a whole processor.
constexpr float kShortestFrame = 1.0f / 360;
/// Noon on 1 January 2020.
constexpr double kHeadlessDate = 1'577'880'000;

/// A random run presses keys for this many frames, then lets the game settle for the next many, looks whether anything
/// still holds it, and starts it again.
constexpr int kRandomStretch = 6000;
constexpr int kSettlingFrames = 1200;

bool IsSettling(int frame) {
    return frame % (kRandomStretch + kSettlingFrames) >= kRandomStretch;
}

}  // namespace

GameRun::GameRun(Options given, std::chrono::steady_clock::time_point started) : options(std::move(given)) {
    if (options.stats) {
        figures.emplace(started);
    }
    userFolder = ChooseUserFolder();
    if (!options.inputFile.empty()) {
        script.emplace(InputScript::FromFile(options.inputFile, Runtime::kFixedFrameTime));
    }
    if (!options.seed && !options.IsRepeatable()) {
        options.seed = std::random_device()();
    }
    if (options.randomInput) {
        randomInput.emplace(options.seed.value_or(0));
    }
    runtime.OpenGame(options.game, userFolder);
    OpenDevices();
    StartGame();
}

bool GameRun::Play() {
    lastFrameBegan = WallClock::now();
    int frame = 0;
    for (; !IsOver(frame); ++frame) {
        const float seconds = AwaitFrame();
        if (window) {
            window->PollEvents(/*takeInput=*/!options.IsRepeatable());
        }
        FeedInput(frame);
        if (figures) {
            figures->FrameBegins();
        }
        runtime.Step(seconds);
        if (figures) {
            figures->FrameEnded();
        }
        if (window) {
            window->Present();
        }
        if (script) {
            for (const std::string& file : script->ScreenshotsAfter(frame)) {
                Files::WriteReadable(file, TakeScreenshot());
            }
            // Without a window a headless run draws nothing, and stays quick.
            if (options.headless) {
                window.reset();
            }
        }
        if (randomInput && !CheckRandomRun(frame)) {
            break;
        }
    }
    const bool failed = Platform::QuitAfterFailureRequested();
    if (Platform::QuitRequested() && !failed) {
        LogInfo("The game quit after " + std::to_string(frame + 1) + " frames.");
    }
    if (figures) {
        figures->TakeFinalCounts();
    }
    const std::string screenshot = options.screenshotFile.empty() ? "" : TakeScreenshot();
    runtime.Stop();
    if (figures) {
        std::fputs(figures->Report().c_str(), stdout);
    }
    if (!options.screenshotFile.empty()) {
        Files::WriteReadable(options.screenshotFile, screenshot);
    }
    return !failed;
}

/// A headless run neither depends on the player's own files nor touches them, unless it is told to.
std::string GameRun::ChooseUserFolder() {
    return options.headless && options.userFolder.empty() ? scratchFolder.emplace().Path() : options.userFolder;
}

/// The seed goes to the game's draws again at each start, so that a restarted random run is repeatable too.
void GameRun::StartGame() {
    const std::uint64_t seed = options.seed.value_or(0) + static_cast<std::uint64_t>(restarts);
    Random::Seed(seed);
    // Saved identifiers too repeat in a run that can be repeated; they draw none of the game's numbers.
    if (options.IsRepeatable()) {
        SeedGuids(seed);
    }
    if (options.headless) {
        Clock::Simulate(kHeadlessDate);
    }
    runtime.Start();
}

void GameRun::RestartGame() {
    ++restarts;
    runtime.Stop();
    runtime.Reset();
    QarnFramework::Qarn::Reset();
    runtime.OpenGame(options.game, userFolder);
    StartGame();
}

namespace {

/// Prints each box on the screen (a hidden one is not) where it is drawn this frame, in the interface's units (the game
/// settings' `defaultScreen`), so that a test can tell which boxes lie over another: the boxes of a HUD that shows one
/// for each combatant share their bounds and are drawn apart by their offsets.
void PrintBoxes(int frame) {
    if (!QarnFramework::Qarn::Initialized()) {
        return;
    }
    for (auto box : QarnFramework::Qarn::GUI()->ShownBoxes()) {
        if (box->Hidden()) {
            continue;
        }
        const Rect at = box->windowRect;
        std::printf("frame %d: box \"%s\" at %s %s %s %s\n", frame, box->Settings()->name.c_str(),
                    ToString(at.x).c_str(), ToString(at.y).c_str(), ToString(at.width).c_str(),
                    ToString(at.height).c_str());
    }
    std::fflush(stdout);
}

/// Where the main camera shows a point, in pixels from the top left as the input's positions are, or "" without a
/// camera or behind it.
std::string OnTheScreen(const Vector3& point) {
    const auto camera = QarnFramework::Qarn::Game()->Camera();
    if (!camera) {
        return "";
    }
    const Vector3 shown = camera->WorldToScreen(point);
    if (shown.z <= 0) {
        return "";
    }
    return ", on the screen at " + ToString(RoundToInt(shown.x)) + " " +
           ToString(RoundToInt(static_cast<float>(Screen::Height()) - shown.y));
}

}  // namespace

void GameRun::RunScriptCommands(int frame) {
    for (const Engine::ScriptCommand& command : script->CommandsAt(frame)) {
        if (command.name == "boxes") {
            PrintBoxes(frame);
            continue;
        }
        Ref<WorldObject> player;
        if (QarnFramework::Qarn::Initialized()) {
            player = QarnFramework::Qarn::Game()->GetPlayer();
        }
        if (!player) {
            LogWarning(command.place + ": there is no player to " + (command.name == "place" ? "place" : "find"));
        } else if (command.name == "place") {
            player->GetTransform()->SetPosition(command.position);
        } else {
            const Vector3 at = player->GetTransform()->Position();
            std::printf("frame %d: %s stands at %s %s %s in the scene %s%s\n", frame, player->Name().c_str(),
                        ToString(at.x).c_str(), ToString(at.y).c_str(), ToString(at.z).c_str(),
                        Scenes::Active().name.c_str(), OnTheScreen(at).c_str());
            std::fflush(stdout);
        }
    }
}

void GameRun::FeedInput(int frame) {
    if (script) {
        script->Feed(frame);
        RunScriptCommands(frame);
    }
    if (!randomInput) {
        return;
    }
    if (!IsSettling(frame)) {
        randomInput->Feed(frame);
    } else if (!IsSettling(frame - 1)) {
        randomInput->ReleaseAll();
    }
}

/// Errors are reported with the frame that logged them, since the log does not know frames; a quit starts the game
/// again; and at the end of each settling time the game must not be stuck.
bool GameRun::CheckRandomRun(int frame) {
    const std::string at = "frame " + std::to_string(frame) + " of seed " + std::to_string(options.seed.value_or(0));
    if (const int errors = LoggedCount(LogLevel::Error); errors > errorsSeen) {
        LogInfo("The error above came in " + at + ".");
        errorsSeen = errors;
    }
    if (Platform::QuitRequested() && !Platform::QuitAfterFailureRequested() && frame + 1 < options.frames.value_or(0)) {
        LogInfo("The game quit in " + at + ", and starts again.");
        RestartGame();
        return true;
    }
    if (IsSettling(frame) && !IsSettling(frame + 1)) {
        if (const std::string block = LastingBlock(); !block.empty()) {
            LogError("The game is stuck in " + at + ": " + block + ".");
            return false;
        }
        // A random walk drifts away from whatever there is to find, so the game starts again from its first scene.
        RestartGame();
    }
    return true;
}

void GameRun::OpenDevices() {
    if (!options.headless) {
        window.emplace(Application::Setting("title"));
        sound.emplace();
    }
}

/// A headless run draws off screen, and only the frames that it saves.
std::string GameRun::TakeScreenshot() {
    if (!window) {
        setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
        window.emplace(Application::Setting("title"));
        Platform::SetAddressOpener({});
    }
    if (options.headless) {
        Graphics::Redraw();
    }
    return window->Screenshot();
}

bool GameRun::IsOver(int frame) const {
    if (Platform::QuitRequested()) {
        return true;
    }
    return options.frames ? frame >= *options.frames : options.headless && frame > 0 && script && script->IsFinished();
}

float GameRun::AwaitFrame() {
    using Duration = std::chrono::duration<float>;
    if (options.headless) {
        return Runtime::kFixedFrameTime;
    }
    const bool fixed = options.IsRepeatable();
    const Duration least(fixed ? Runtime::kFixedFrameTime : kShortestFrame);
    std::this_thread::sleep_for(least - (WallClock::now() - lastFrameBegan));
    const auto now = WallClock::now();
    const Duration elapsed = now - std::exchange(lastFrameBegan, now);
    return fixed ? Runtime::kFixedFrameTime : std::min(elapsed.count(), kLongestFrame);
}

}  // namespace Player
