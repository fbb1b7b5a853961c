// Reads any bytes as the preferences file in the player's folder, which may be set aside as damaged but must not go
// wrong. A file that is set aside holds the bytes it held; what the store writes of a file it read, it reads back, and
// then writes the same again.

#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"

namespace {

using namespace Engine;

/// Writes what the store holds, whether or not it changed; the text, or nothing when the save was refused.
std::optional<std::string> Written(const std::string& path) {
    const std::string probe = "\x01probe";
    Preferences::SetInt(probe, 1);
    Preferences::DeleteKey(probe);
    return Preferences::Save() ? std::optional(Files::Read(path)) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const TemporaryFolder folder;
    static const bool silenced = (SetLogSink([](LogLevel, std::string_view) {}), true);
    (void)silenced;
    // Small enough that a file past the limit, and a save past it, are often met.
    Limits().preferencesBytes = 512;
    const std::string path = folder.Path() + "/preferences.txt";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::filesystem::remove(entry.path());
    }
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    std::ofstream(path, std::ios::binary) << input;
    Preferences::Open(path);
    if (!std::filesystem::exists(path)) {
        if (Files::Read(path + ".damaged") != input) {
            __builtin_trap();
        }
    } else if (const std::optional<std::string> first = Written(path)) {
        Preferences::Open(path);
        if (!std::filesystem::exists(path) || Written(path) != first) {
            __builtin_trap();
        }
    }
    Preferences::Reset();
    return 0;
}
