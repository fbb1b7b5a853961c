#pragma once

#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/temporary_folder.h"

/// A fresh headless engine, whose frames the test steps by hand. Its game and user folders are new and empty, its
/// random seed is 0, and its clock starts at `kStartDate`.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameTime = Engine::Runtime::kFixedFrameTime;
    /// Noon on 1 January 2020.
    static constexpr double kStartDate = 1'577'880'000;

    EngineTest();

    /// Destroys everything and starts afresh in the same folders, like a second run of the program.
    void RestartEngine();

    void Step(int frames = 1);
    /// Steps the nearest whole number of frames.
    void StepSeconds(float seconds);
    /// Steps until `done` holds, and tells whether it did within that much real time.
    [[nodiscard]] bool StepUntil(FunctionRef<bool()> done, float seconds = 10);

    std::string GameFolder() const;
    std::string UserFolder() const;
    void WriteGameFile(const std::string& path, std::string_view content) const;

    static Ref<Engine::WorldObject> NewObject(const std::string& name = "Object", Engine::Vector3 position = {});
    static Ref<Engine::WorldObject> NewChild(Ref<Engine::WorldObject> parent, const std::string& name = "Child");
    /// A component on a new object of its own.
    template <class T>
    static Ref<T> Spawn(Engine::Vector3 position = {}) {
        return NewObject("Object", position)->AddComponent<T>();
    }

private:
    Engine::TemporaryFolder folder;

protected:
    Engine::Runtime runtime;
};

/// What `work` throws; the empty text if it does not.
std::string ErrorOf(FunctionRef<void()> work);
