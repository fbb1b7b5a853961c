#pragma once

/// Whole files. A failure throws an error that names the file and the reason.
namespace Engine::Files {

/// True for a file, not for a folder. A path that holds a zero byte names no file.
bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// The same for a file that may not be longer than `limit` bytes; a longer one is refused before any of it is read.
std::string Read(const std::string& path, std::size_t limit);
/// Creates the folders on the way. Whatever happens, the file holds either its old or its new content. What earlier
/// writes of the same file left behind when they were cut short is removed first.
void Write(const std::string& path, std::string_view content);
/// The same for a file that others may read too, as a picture or a page is; `Write` leaves it to its owner alone.
void WriteReadable(const std::string& path, std::string_view content);
/// Removes the temporary copies that writes of this file, cut short by a kill, left beside it. Nothing else is touched.
void RemoveTemporaries(const std::string& path);
/// A file that is not there is no failure.
void Delete(const std::string& path);

/// A rooted `path` replaces the folder.
std::string Join(const std::string& folder, const std::string& path);
/// Whether the path, with all links followed, is the folder or lies below it.
bool IsInside(const std::string& folder, const std::string& path);
/// Where a path that game data or the player's folder gave leads below `folder`. Every such path is resolved here. It
/// is refused, with an error that names `setting` and the path, when it is rooted, climbs with "..", holds a zero byte
/// or leads out of the folder by a link.
std::string JoinInside(const std::string& folder, const std::string& path, std::string_view setting);

/// A path as a message shows it: whole, with control characters and backslashes escaped.
std::string Shown(std::string_view path);

}  // namespace Engine::Files
