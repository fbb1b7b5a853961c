// Reads any bytes as a game folder's "game.json" and sets the engine up by it, which may be refused but must not go
// wrong. A game that is set up has its first scene. The folder also holds the few scene files that the seeds name.

#include <filesystem>
#include <fstream>

#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/storage/temporary_folder.h"
#include "refusal.h"

namespace {

using namespace Engine;

/// A game folder whose scenes are there but empty, and a user folder beside it.
const TemporaryFolder& GameFolder() {
    static const TemporaryFolder folder;
    static const bool made = [] {
        std::filesystem::create_directories(folder.Path() + "/game/scenes");
        std::filesystem::create_directories(folder.Path() + "/user");
        for (const char* scene : {"title", "town", "village", "meadow", "field"}) {
            std::ofstream(folder.Path() + "/game/scenes/" + scene + ".scene") << "[]";
        }
        return true;
    }();
    (void)made;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Runtime runtime;
    static const bool silenced = (SetLogSink([](LogLevel, std::string_view) {}), true);
    (void)silenced;
    const std::string folder = GameFolder().Path();
    std::ofstream(folder + "/game/game.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    bool opened = false;
    try {
        runtime.OpenGame(folder + "/game", folder + "/user");
        opened = true;
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error);
    }
    // Outside the refusals, so that a game opened without a scene cannot pass for one refused.
    if (opened && (Scenes::Count() == 0 || !Scenes::Exists(Scenes::NameOf(0)))) {
        __builtin_trap();
    }
    runtime.Reset();
    return 0;
}
