#include "player/game_run.h"

#include <cstdlib>
#include <random>
#include <thread>

#include "engine/platform/platform.h"
#include "engine/render/graphics.h"
#include "engine/runtime/application.h"
#include "engine/scene/clock.h"
#include "engine/storage/files.h"

namespace Player {

using namespace Engine;

namespace {

/// After a stall the game goes on where it was, and does not leap ahead.
constexpr float kLongestFrame = 0.25f;
/// Keeps a display that does not pace the game from taking a whole processor.
constexpr float kShortestFrame = 1.0f / 360;
/// Noon on 1 January 2020.
constexpr double kHeadlessDate = 1'577'880'000;

}  // namespace

GameRun::GameRun(Options given) : options(std::move(given)) {
    runtime.OpenGame(options.game, ChooseUserFolder());
    if (!options.inputFile.empty()) {
        script.emplace(Files::Read(options.inputFile), options.inputFile, Runtime::kFixedFrameTime);
    }
    Random::Seed(options.seed.value_or(options.IsRepeatable() ? 0 : std::random_device()()));
    if (options.headless) {
        Clock::Simulate(kHeadlessDate);
    }
    OpenDevices();
    runtime.Start();
}

void GameRun::Play() {
    lastFrameBegan = WallClock::now();
    int frame = 0;
    for (; !IsOver(frame); ++frame) {
        const float seconds = AwaitFrame();
        if (window) {
            window->PollEvents(/*takeInput=*/!options.IsRepeatable());
        }
        if (script) {
            script->Feed(frame);
        }
        runtime.Step(seconds);
        if (window) {
            window->Present();
        }
    }
    if (Platform::QuitRequested()) {
        LogInfo("The game quit after " + std::to_string(frame + 1) + " frames.");
    }
    const std::string screenshot = options.screenshotFile.empty() ? "" : TakeScreenshot();
    runtime.Stop();
    if (!options.screenshotFile.empty()) {
        Files::Write(options.screenshotFile, screenshot);
    }
}

/// A headless run neither depends on the player's own files nor touches them, unless it is told to.
std::string GameRun::ChooseUserFolder() {
    return options.headless && options.userFolder.empty() ? scratchFolder.emplace().Path() : options.userFolder;
}

void GameRun::OpenDevices() {
    if (!options.headless) {
        window.emplace(Application::Setting("title"));
        sound.emplace();
    }
}

/// A headless run draws its last frame only, off screen.
std::string GameRun::TakeScreenshot() {
    if (!window) {
        setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
        window.emplace(Application::Setting("title"));
        Platform::SetAddressOpener({});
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
    const Duration least(script ? Runtime::kFixedFrameTime : kShortestFrame);
    std::this_thread::sleep_for(least - (WallClock::now() - lastFrameBegan));
    const auto now = WallClock::now();
    const Duration elapsed = now - std::exchange(lastFrameBegan, now);
    return script ? Runtime::kFixedFrameTime : std::min(elapsed.count(), kLongestFrame);
}

}  // namespace Player
