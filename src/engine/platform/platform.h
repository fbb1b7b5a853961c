#pragma once

/// Requests to the system that the game runs on.
namespace Engine::Platform {

/// The frame is finished first.
void Quit();
/// The same, for a game that cannot go on: the program ends as one that failed.
void QuitAfterFailure();
bool QuitRequested();
bool QuitAfterFailureRequested();

/// True for an http, https or mailto address without spaces or control characters.
bool IsWebAddress(const std::string& address);
/// Shows the address in the system's browser or mail program. Anything but a web address is refused with a warning.
bool OpenWebAddress(const std::string& address);
/// What has been opened so far; without an opener this record is all that happens.
const List<std::string>& OpenedAddresses();
void SetAddressOpener(std::function<bool(const std::string&)> opener);

/// Back to the state at start, touch controls and advertising included. The opener stays.
void Reset();

}  // namespace Engine::Platform
