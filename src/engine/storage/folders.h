#pragma once

/// The application's folders, as absolute paths without a closing slash. They need not exist yet.
namespace Engine::Folders {

/// The game folder.
const std::string& Data();
/// "streaming" in the game folder: bundles and other files that are opened by path.
std::string StreamingAssets();
/// The player's own files: saved games, options, preferences.
const std::string& PersistentData();
/// "cache" in the player's folder.
std::string TemporaryCache();

/// The absolute form of a path from game data; a relative one starts at the game folder, a rooted one must name the
/// game folder or the player's. Refused as `Files::JoinInside` refuses, naming `setting`, unless it stays in that
/// folder.
std::string Confine(const std::string& path, std::string_view setting);

void Set(const std::string& gameFolder, const std::string& userFolder);
/// Where the system keeps a player's files for the game of that title.
std::string DefaultUserFolder(const std::string& title);

}  // namespace Engine::Folders
