#pragma once

/// Whole files. A failure throws an error that names the file and the reason.
namespace Engine::Files {

/// True for a file, not for a folder.
bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// Creates the folders on the way. Whatever happens, the file holds either its old or its new content.
void Write(const std::string& path, std::string_view content);
/// A file that is not there is no failure.
void Delete(const std::string& path);

/// A rooted `path` replaces the folder.
std::string Join(const std::string& folder, const std::string& path);
/// Whether the path, with all links followed, is the folder or lies below it.
bool IsInside(const std::string& folder, const std::string& path);
/// Joins a path that came from outside. Throws when it leads out of the folder: by its root, by ".." or by a link.
std::string JoinInside(const std::string& folder, const std::string& path);

}  // namespace Engine::Files
