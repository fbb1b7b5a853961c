#pragma once

/// Facts about the program that the game runs in.
namespace Engine::Application {

/// False only in tools that load a game without playing it.
bool IsPlaying();
void SetPlaying(bool value);
bool IsEditor();
void SetEditor(bool value);
/// Whether the game runs in a browser, where it has no files.
bool IsWebPlayer();
void SetWebPlayer(bool value);

/// A text of game.json by its dotted path, like "title" or "store.address"; numbers and flags read as they are
/// written.
std::string Setting(const std::string& path, const std::string& fallback = "");
void SetSetting(const std::string& path, const std::string& value);

void Reset();

}  // namespace Engine::Application
