/*
 * Keeps the game's and the player's folders as shared state and derives the other paths from them.
 * Set stores both, and a getter whose folder is still empty throws. DefaultUserFolder reads only
 * the environment, so it works before Set.
 */
#include "engine/storage/folders.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/files.h"

namespace Engine::Folders {
namespace {

std::string game;
std::string user;

std::string Absolute(const std::string& folder) {
    // Empty stays empty, which Required takes as no folder set.
    if (folder.empty()) {
        return folder;
    }
    const auto path = std::filesystem::absolute(folder).lexically_normal();
    // "/games/a/" normalizes with its closing slash and so has no filename; its parent,
    // "/games/a", drops the slash.
    return path.has_filename() ? path : path.parent_path();
}

const std::string& Required(const std::string& folder) {
    if (folder.empty()) {
        throw Error("No game is open");
    }
    return folder;
}

std::string SystemDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return data;
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return Files::Join(home, ".local/share");
    }
    throw Error("There is no home folder to keep the player's files in");
}

}  // namespace

const std::string& Data() {
    return Required(game);
}
std::string StreamingAssets() {
    return Files::Join(Data(), "streaming");
}
const std::string& PersistentData() {
    return Required(user);
}
std::string TemporaryCache() {
    return Files::Join(PersistentData(), "cache");
}

std::string Confine(const std::string& path, std::string_view setting) {
    if (path.starts_with('/')) {
        // Both getters run before the first comparison, so a rooted path needs both folders set.
        for (const std::string* base : {&Data(), &PersistentData()}) {
            if (path == *base) {
                return path;
            }
            // The added slash keeps "/games/ab" from matching the base "/games/a".
            if (path.starts_with(*base + "/")) {
                return Files::JoinInside(*base, path.substr(base->size() + 1), setting);
            }
        }
    }
    // Whatever is rooted elsewhere is refused here.
    return Files::JoinInside(Data(), path, setting);
}

void Set(const std::string& gameFolder, const std::string& userFolder) {
    game = Absolute(gameFolder);
    user = Absolute(userFolder);
}

std::string DefaultUserFolder(const std::string& title) {
    std::string name = title.empty() ? "untitled" : title;
    // Bytes from 0x80 up stay, so UTF-8 letters survive; "My Game: 2" becomes "My-Game--2".
    std::ranges::replace_if(
        name, [](unsigned char c) { return c < 0x80 && !std::isalnum(c); }, '-');
    return Files::Join(SystemDataFolder(), "qarn/" + name);
}

}  // namespace Engine::Folders
