/*
 * Opens a game, runs its frames and ends it, mostly by calling services whose state the whole
 * program shares. The constructor and the destructor both clear that state, so a second `Runtime`
 * would wipe the first one's game. A folder must be opened before `Start`, `Step` then runs once a
 * frame, and `Stop` must come before destruction if components are to get `OnQuit`.
 */
#include "engine/runtime/runtime.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gui/gui_systems.h"
#include "engine/input/input.h"
#include "engine/model/model_limits.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/platform/touch_controls.h"
#include "engine/render/graphics.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_file.h"
#include "engine/scene/clock.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"

namespace Engine {
namespace {

constexpr float kSecondsBetweenPreferenceSaves = 1;

void ReadInput() {
    Input::Step(Time::Delta());
    TouchControls::Step();
}

void SimulatePhysics() {
    // May run several times in a frame or not at all. Components act before the physics of the
    // same step, and objects made during it get their first frame before the next one.
    while (Time::NextFixedStep()) {
        Stage::CallEach(FrameCall::PhysicsStep);
        Guarded(nullptr, [] { Physics::Step(Time::FixedDelta()); });
        Stage::RunFirstFrames();
    }
}

// Objects made while the GUI handles input get their first frame before `Frame`, and those made by
// frame code, delayed calls or routines before `FrameEnd`.
void RunGameCode() {
    Guarded(nullptr, [] { GUISystems::ProcessInput(); });
    Stage::RunFirstFrames();
    Stage::CallEach(FrameCall::Frame);
    DelayedCalls::Advance();
    Routines::Advance();
    Stage::RunFirstFrames();
    Stage::CallEach(FrameCall::FrameEnd);
}

void Draw() {
    Guarded(nullptr, [] { Graphics::RenderCameras(); });
    Guarded(nullptr, [] { GUISystems::Draw([] { Stage::CallEach(FrameCall::DrawGUI); }); });
    TouchControls::Draw();
    Graphics::RenderOverlay();
}

void UseFolders(const std::string& gameFolder, const std::string& userFolder) {
    Folders::Set(gameFolder, userFolder);
    Preferences::Open(Files::Join(Folders::PersistentData(), "preferences.txt"));
}

}  // namespace

Runtime::Runtime() {
    Reset();
}
Runtime::~Runtime() {
    Reset();
}

void Runtime::OpenGame(const std::string& gameFolder, const std::string& userFolder) {
    // With the error code, a folder that cannot be looked up counts as missing instead of throwing
    // a filesystem error.
    if (std::error_code ignored; !std::filesystem::is_directory(gameFolder, ignored)) {
        throw Error(gameFolder + ": there is no such folder");
    }
    Assets::OpenFolder(gameFolder);
    // Must come before the folders are set, since it stores the title that the default user folder
    // is found by.
    ApplyGameFile();
    UseFolders(gameFolder, userFolder.empty() ? Folders::DefaultUserFolder(Application::Setting("title")) : userFolder);
}

void Runtime::OpenFolders(const std::string& gameFolder, const std::string& userFolder) {
    Assets::OpenFolder(gameFolder);
    UseFolders(gameFolder, userFolder);
}

void Runtime::Start() {
    Scenes::LoadNow(Scenes::NameOf(0));
}

void Runtime::Step(float seconds) {
    Time::Advance(seconds);
    ReadInput();
    Scenes::AdvanceLoads();
    Stage::RunFirstFrames();
    SimulatePhysics();
    RunGameCode();
    Stage::DestroyDue();

    Guarded(nullptr, [&] { Audio::Step(seconds); });
    Draw();
    // Drawing runs game code too, through `DrawGUI`, so more objects may have fallen due.
    Stage::DestroyDue();

    SavePreferencesNowAndThen();
    Stage::Compact();
    Heap::Tidy();
}

void Runtime::Stop() {
    for (auto object : Scenes::AllObjects()) {
        object->Notify([](Component& component) { component.OnQuit(); });
    }
    Stage::Reset();
    // Saved last, to include what the objects' last callbacks wrote.
    Preferences::Save();
}

void Runtime::Reset() {
    // The objects go first: their last callbacks may use any service.
    Stage::Reset();
    DelayedCalls::Reset();
    Routines::Reset();
    Scenes::Reset();

    GUISystems::Reset();
    Graphics::Reset();
    Input::Reset();
    Platform::Reset();
    Audio::Reset();
    Navigation::Reset();
    Physics::Reset();

    Assets::Reset();
    ModelLimits::Current() = {};
    Preferences::Reset();
    Folders::Set("", "");
    Application::Reset();
    Clock::Reset();
    Time::Reset();
    Random::Seed(0);

    nextPreferenceSave = 0;
    preferenceSaveFailed = false;
    Heap::RequestCollection();
    Heap::Tidy();
}

void Runtime::SavePreferencesNowAndThen() {
    if (Time::RealNow() < nextPreferenceSave) {
        return;
    }
    // Set before the attempt, so a failing save is tried again a second later rather than on the
    // next frame.
    nextPreferenceSave = Time::RealNow() + kSecondsBetweenPreferenceSaves;
    try {
        Preferences::Save();
        preferenceSaveFailed = false;
    } catch (const Error& error) {
        // Logs only the first of a run of failures; a save that works clears the flag, so a later
        // failure is logged again.
        if (!std::exchange(preferenceSaveFailed, true)) {
            LogError(error.what());
        }
    }
}

}  // namespace Engine
