/*
 * Sets up an engine over two folders inside a temporary one and steps it on request. The
 * constructor and a later restart go through the same RestartEngine, so both begin alike; files
 * written to the game folder survive a restart.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/clock.h"
#include "engine/storage/files.h"

using namespace Engine;

EngineTest::EngineTest() {
    std::filesystem::create_directory(GameFolder());
    RestartEngine();
}

void EngineTest::RestartEngine() {
    runtime.Stop();
    runtime.Reset();
    runtime.OpenFolders(GameFolder(), UserFolder());
    // Set at every restart, so a second run begins at the start date and not where the first one
    // ended.
    Clock::Simulate(kStartDate);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime.Step();
    }
}

void EngineTest::StepSeconds(float seconds) {
    Step(RoundToInt(seconds / kFrameTime));
}

bool EngineTest::StepUntil(FunctionRef<bool()> done, float seconds) {
    // The condition is asked before the first step and again after the last: with three frames to
    // spend it is asked up to four times, and one that already holds costs no frame.
    for (int left = RoundToInt(seconds / kFrameTime); !done(); --left) {
        if (left == 0) {
            return false;
        }
        Step();
    }
    return true;
}

std::string EngineTest::GameFolder() const {
    return Files::Join(folder.Path(), "game");
}
std::string EngineTest::UserFolder() const {
    return Files::Join(folder.Path(), "user");
}

void EngineTest::WriteGameFile(const std::string& path, std::string_view content) const {
    const std::filesystem::path file = Files::Join(GameFolder(), path);
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed and complete once this statement ends;
    // binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary) << content;
}

Ref<WorldObject> EngineTest::NewObject(const std::string& name, Vector3 position) {
    const auto object = Make<WorldObject>(name);
    object->GetTransform()->SetPosition(position);
    return object;
}

Ref<WorldObject> EngineTest::NewChild(Ref<WorldObject> parent, const std::string& name) {
    const auto child = NewObject(name);
    // The child was made at the origin and keeps that as its local position, so it sits where its
    // parent is.
    child->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
    return child;
}

std::string ErrorOf(FunctionRef<void()> work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}
