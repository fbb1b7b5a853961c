#pragma once

/// Whole files. A failure throws an error that names the file and the reason.
namespace Engine::Files {

/// True for a file, not for a folder. A path that holds a zero byte names no file.
bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// The same for a file that may not be longer than `limit` bytes; a longer one is refused before any of it is read.
std::string Read(const std::string& path, std::size_t limit);

/// A file's bytes, in memory that was not cleared before they were read into it.
struct Bytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view View() const { return {data.get(), size}; }
};
/// `Read` for a large file that is only looked at once read. The memory is not first filled with zeros: for a save
/// read into memory that the processor's cache no longer held, that fill took a quarter of the read's time.
Bytes ReadBytes(const std::string& path, std::size_t limit);
/// Creates the folders on the way. Whatever happens, the file holds either its old or its new content. What earlier
/// writes of the same file left behind when they were cut short is removed first.
void Write(const std::string& path, std::string_view content);
/// The same for a file that others may read too, as a picture or a page is; `Write` leaves it to its owner alone. A
/// link at the path is written through, to the file it stands for, and a folder, a pipe, a device or a socket there
/// is refused: what a player names on the command line is never replaced by something else.
void WriteReadable(const std::string& path, std::string_view content);
/// What stands at the path in the place of a file, as a message tells it ("a pipe stands in the place of the file"),
/// with links followed; nothing for a file, or where nothing stands.
std::optional<std::string> NotAFile(const std::string& path);
/// Removes the temporary copies that writes of this file, cut short by a kill, left beside it. Nothing else is touched.
void RemoveTemporaries(const std::string& path);
/// A file that is not there is no failure.
void Delete(const std::string& path);

/// A folder that is opened once, so that what is read, written, renamed and removed in it stays there when its path is
/// made to lead elsewhere afterwards. Below `base`, which is opened as it is found, no part of the path is followed if
/// it is a link, neither in the folder's path nor in the names of its files; a file that a link stands for is not
/// touched.
class Folder {
public:
    /// With `create`, the folder and those on the way are made where they are missing; without it, a missing folder
    /// opens none, and holds no files.
    Folder(const std::string& base, const std::string& path, bool create);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    /// Whether the folder holds a file of that name; a link of that name is none.
    bool Exists(const std::string& name) const;
    /// `Files::Read` and `Files::ReadBytes` in the folder. A link in the place of the file is refused.
    std::string Read(const std::string& name, std::size_t limit) const;
    Bytes ReadBytes(const std::string& name, std::size_t limit) const;
    /// `Files::Write` in the folder; `name` may hold folders of its own, which are made.
    void Write(const std::string& name, std::string_view content) const;
    /// `Files::RemoveTemporaries` and `Files::Delete` in the folder.
    void RemoveTemporaries(const std::string& name) const;
    void Delete(const std::string& name) const;

private:
    /// The open folder that holds the file `name`, to be closed by the caller; -1 where it is missing and not made.
    int FolderOf(const std::string& name, bool create) const;
    /// The file `name`, opened for reading, to be closed by the caller.
    int OpenFile(const std::string& name) const;

    std::string path;
    int descriptor = -1;
};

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
