#include "engine/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

/// What `Write` puts beside the file while it writes: a point and six letters or digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";
constexpr std::string_view kTemporaryLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw Error(Shown(path) + ": " + reason);
}

/// Passes on the result of a system call, unless it failed.
template <class T>
T Checked(T result, const std::string& path) {
    if (result < 0) {
        Fail(path, std::strerror(errno));
    }
    return result;
}

/// The system would cut the path short there.
bool HoldsZeroByte(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

void RefuseZeroBytes(const std::string& path) {
    if (HoldsZeroByte(path)) {
        Fail(path, "the path holds a zero byte");
    }
}

class Descriptor {
public:
    Descriptor(int opened, const std::string& path) : number(Checked(opened, path)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

void WriteAndSync(const Descriptor& file, std::string_view content, const std::string& path) {
    while (!content.empty()) {
        content.remove_prefix(Checked(write(file.number, content.data(), content.size()), path));
    }
    Checked(fsync(file.number), path);
}

/// Absolute, with every link followed, and without a closing slash.
fs::path Resolved(const std::string& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path), error);
    if (error) {
        Fail(path, error.message());
    }
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

/// What a path names that is no file, as a message calls it.
std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "something other than a file";
}

bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + kTemporarySuffix.size() || !entry.starts_with(name) ||
        entry[name.size()] != '.') {
        return false;
    }
    return std::ranges::all_of(entry.substr(name.size() + 1), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

/// Whether `name` in the open folder is still the open file, and not another or none.
bool StillNamed(int folder, const std::string& name, int file) {
    struct stat named {};
    struct stat opened {};
    return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(file, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

/// A name of the folder that no file has yet, opened for writing. Another program may make a file of the same name at
/// the same moment, so a name that is taken is drawn again. The temporary is locked for as long as it is open, which
/// tells another player that tidies the folder that its writer lives; one that took it in the moment before the lock
/// leaves it unnamed, and another is made.
int CreateTemporary(int folder, const std::string& name, std::string& temporary) {
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = name + '.';
        for (std::size_t letter = 1; letter < kTemporarySuffix.size(); ++letter) {
            temporary += kTemporaryLetters[device() % kTemporaryLetters.size()];
        }
        const int opened =
            openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (opened < 0 && errno != EEXIST) {
            return opened;
        }
        if (opened < 0) {
            continue;
        }
        if (flock(opened, LOCK_EX) != 0) {
            const int failure = errno;
            close(opened);
            unlinkat(folder, temporary.c_str(), 0);
            errno = failure;
            return -1;
        }
        if (StillNamed(folder, temporary, opened)) {
            return opened;
        }
        close(opened);
    }
    return -1;
}

/// A temporary that no writer holds any more, as one that a write cut short left, is removed; one that is being
/// written is left to its writer.
void RemoveIfLeft(int folder, const std::string& temporary) {
    // Only plain files: a link, pipe or device of that name is no temporary of ours, and is not opened, since opening a
    // device may do something. What stands there may change before it opens, so it is looked at again once it is.
    struct stat status {};
    if (fstatat(folder, temporary.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    const int opened = openat(folder, temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        return;
    }
    if (fstat(opened, &status) == 0 && S_ISREG(status.st_mode) && flock(opened, LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(folder, temporary, opened)) {
        unlinkat(folder, temporary.c_str(), 0);
    }
    close(opened);
}

void RemoveTemporariesIn(int folder, const std::string& name) {
    // The listing needs its own descriptor, which it closes, and starts at the beginning.
    DIR* entries = fdopendir(dup(folder));
    if (entries == nullptr) {
        return;
    }
    rewinddir(entries);
    List<std::string> found;
    while (const dirent* entry = readdir(entries)) {
        if (IsTemporaryOf(entry->d_name, name)) {
            found.Add(entry->d_name);
        }
    }
    closedir(entries);
    for (const std::string& temporary : found) {
        RemoveIfLeft(folder, temporary);
    }
}

/// `name` is a file of the open `folder`; `path` names it in messages. The content goes to a temporary beside it,
/// which then takes its name, so that the file holds either its old content or its new one.
void WriteIn(int folder, const std::string& name, std::string_view content, mode_t mode, const std::string& path) {
    RemoveTemporariesIn(folder, name);
    std::string temporary;
    const Descriptor file(CreateTemporary(folder, name, temporary), path);
    try {
        Checked(fchmod(file.number, mode), path);
        WriteAndSync(file, content, path);
        Checked(renameat(folder, temporary.c_str(), folder, name.c_str()), path);
    } catch (const Error&) {
        unlinkat(folder, temporary.c_str(), 0);
        throw;
    }
    // The new name is safe only once the folder is on disk too. Not every file system can do that.
    fsync(folder);
}

/// `path` names the file in messages.
void WriteWithMode(const fs::path& file, std::string_view content, mode_t mode, const std::string& path) {
    std::error_code error;
    if (fs::create_directories(file.parent_path(), error); error) {
        Fail(path, error.message());
    }
    const Descriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), path);
    WriteIn(folder.number, file.filename(), content, mode, path);
}

/// What the path names once each link at its end has led on to what it stands for, which may be missing.
fs::path LinkTarget(const std::string& path) {
    constexpr int kMostLinks = 40;
    fs::path file = fs::absolute(path);
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) {
            return file;
        }
        if (links == kMostLinks) {
            Fail(path, std::strerror(ELOOP));
        }
        const fs::path next = fs::read_symlink(file, error);
        if (error) {
            Fail(path, error.message());
        }
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
}

/// The folder `parts` below the open folder `from`, following no link; -1 where a part is missing and not made.
int OpenBelow(int from, const fs::path& parts, bool create, const std::string& path) {
    int folder = dup(from);
    for (const fs::path& part : parts) {
        if (part.empty() || part == ".") {
            continue;
        }
        if (create && mkdirat(folder, part.c_str(), 0777) != 0 && errno != EEXIST) {
            close(folder);
            Fail(path, std::strerror(errno));
        }
        const int next = openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int failure = errno;
        // Asked for a folder, the system calls a link no folder rather than a link.
        struct stat status {};
        const bool link =
            next < 0 && fstatat(folder, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
        close(folder);
        if (next < 0 && failure == ENOENT && !create) {
            return -1;
        }
        if (next < 0) {
            Fail(path, link ? "a link stands in the place of a folder" : std::strerror(failure));
        }
        folder = next;
    }
    return folder;
}

}  // namespace

bool Exists(const std::string& path) {
    if (HoldsZeroByte(path)) {
        return false;
    }
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
    return Read(path, std::numeric_limits<std::size_t>::max());
}

namespace {

/// Without O_NONBLOCK, opening a pipe would hang.
constexpr int kReading = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

/// Reads the whole open file, which `path` names in messages, into the memory that `room(size)` gives, which holds at
/// least `size` bytes and keeps those read so far; gives how many there are. The file is measured before any of it
/// is read. The room is sized to the file with a byte to spare, whose filling tells that the file grew while it was
/// read: a large save is not copied once more on its way.
template <class Room>
std::size_t ReadWhole(const Descriptor& file, const std::string& path, std::size_t limit, Room room) {
    struct stat status {};
    Checked(fstat(file.number, &status), path);
    if (!S_ISREG(status.st_mode)) {
        Fail(path, std::string(KindOf(status.st_mode)) + " stands in the place of the file");
    }
    const auto tooLarge = [&] {
        Fail(path, "the file is too large: it is longer than " + ToString(static_cast<std::int64_t>(limit)) + " bytes");
    };
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        tooLarge();
    }
    constexpr std::size_t kGrowth = 1 << 16;
    std::size_t capacity = static_cast<std::size_t>(status.st_size) + 1;
    char* bytes = room(capacity);
    std::size_t size = 0;
    for (;;) {
        if (size == capacity) {
            capacity = size + kGrowth;
            bytes = room(capacity);
        }
        const auto count = static_cast<std::size_t>(Checked(read(file.number, bytes + size, capacity - size), path));
        if (count == 0) {
            break;
        }
        size += count;
        if (size > limit) {
            tooLarge();
        }
    }
    return size;
}

std::string ReadAsText(const Descriptor& file, const std::string& path, std::size_t limit) {
    std::string content;
    const std::size_t size = ReadWhole(file, path, limit, [&](std::size_t capacity) {
        content.resize(capacity);
        return content.data();
    });
    content.resize(size);
    return content;
}

Bytes ReadAsBytes(const Descriptor& file, const std::string& path, std::size_t limit) {
    Bytes read;
    std::size_t held = 0;
    read.size = ReadWhole(file, path, limit, [&](std::size_t capacity) {
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (held > 0) {
            std::memcpy(grown.get(), read.data.get(), held);
        }
        read.data = std::move(grown);
        held = capacity;
        return read.data.get();
    });
    return read;
}

int OpenForReading(const std::string& path) {
    RefuseZeroBytes(path);
    return open(path.c_str(), kReading);
}

}  // namespace

std::string Read(const std::string& path, std::size_t limit) {
    return ReadAsText(Descriptor(OpenForReading(path), path), path, limit);
}

Bytes ReadBytes(const std::string& path, std::size_t limit) {
    return ReadAsBytes(Descriptor(OpenForReading(path), path), path, limit);
}

void RemoveTemporaries(const std::string& path) {
    RefuseZeroBytes(path);
    const fs::path file = fs::absolute(path);
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        RemoveTemporariesIn(folder, file.filename());
        close(folder);
    }
}

void Write(const std::string& path, std::string_view content) {
    RefuseZeroBytes(path);
    WriteWithMode(fs::absolute(path), content, S_IRUSR | S_IWUSR, path);
}

void WriteReadable(const std::string& path, std::string_view content) {
    RefuseZeroBytes(path);
    const fs::path file = LinkTarget(path);
    if (const auto other = NotAFile(file)) {
        Fail(path, *other);
    }
    WriteWithMode(file, content, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH, path);
}

std::optional<std::string> NotAFile(const std::string& path) {
    struct stat status {};
    if (HoldsZeroByte(path) || stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return std::string(KindOf(status.st_mode)) + " stands in the place of the file";
}

void Delete(const std::string& path) {
    RefuseZeroBytes(path);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail(path, std::strerror(errno));
    }
}

Folder::Folder(const std::string& base, const std::string& path, bool create) : path(Join(base, path)) {
    RefuseZeroBytes(this->path);
    if (create) {
        std::error_code error;
        if (fs::create_directories(base, error); error) {
            Fail(base, error.message());
        }
    }
    const int opened = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0 && errno == ENOENT && !create) {
        return;
    }
    const Descriptor baseFolder(opened, base);
    descriptor = OpenBelow(baseFolder.number, path, create, this->path);
}

Folder::~Folder() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

int Folder::FolderOf(const std::string& name, bool create) const {
    const std::string file = Join(path, name);
    RefuseZeroBytes(file);
    if (descriptor < 0) {
        if (create) {
            Fail(file, "the folder is missing");
        }
        return -1;
    }
    return OpenBelow(descriptor, fs::path(name).parent_path(), create, file);
}

bool Folder::Exists(const std::string& name) const {
    const int folder = FolderOf(name, /*create=*/false);
    if (folder < 0) {
        return false;
    }
    const Descriptor opened(folder, Join(path, name));
    struct stat status {};
    return fstatat(opened.number, fs::path(name).filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode);
}

int Folder::OpenFile(const std::string& name) const {
    const std::string file = Join(path, name);
    const int folder = FolderOf(name, /*create=*/false);
    if (folder < 0) {
        Fail(file, std::strerror(ENOENT));
    }
    const Descriptor opened(folder, file);
    const int read = openat(opened.number, fs::path(name).filename().c_str(), kReading | O_NOFOLLOW);
    if (read < 0 && errno == ELOOP) {
        Fail(file, "a link stands in the place of the file");
    }
    return Checked(read, file);
}

std::string Folder::Read(const std::string& name, std::size_t limit) const {
    const std::string file = Join(path, name);
    return ReadAsText(Descriptor(OpenFile(name), file), file, limit);
}

Bytes Folder::ReadBytes(const std::string& name, std::size_t limit) const {
    const std::string file = Join(path, name);
    return ReadAsBytes(Descriptor(OpenFile(name), file), file, limit);
}

void Folder::Write(const std::string& name, std::string_view content) const {
    const std::string file = Join(path, name);
    const Descriptor folder(FolderOf(name, /*create=*/true), file);
    WriteIn(folder.number, fs::path(name).filename(), content, S_IRUSR | S_IWUSR, file);
}

void Folder::RemoveTemporaries(const std::string& name) const {
    if (const int folder = FolderOf(name, /*create=*/false); folder >= 0) {
        RemoveTemporariesIn(folder, fs::path(name).filename());
        close(folder);
    }
}

void Folder::Delete(const std::string& name) const {
    const int folder = FolderOf(name, /*create=*/false);
    if (folder < 0) {
        return;
    }
    const std::string file = Join(path, name);
    const Descriptor opened(folder, file);
    if (unlinkat(opened.number, fs::path(name).filename().c_str(), 0) != 0 && errno != ENOENT) {
        Fail(file, std::strerror(errno));
    }
}

std::string Join(const std::string& folder, const std::string& path) {
    return path.empty() ? folder : (fs::path(folder) / path).string();
}

bool IsInside(const std::string& folder, const std::string& path) {
    RefuseZeroBytes(path);
    const fs::path outer = Resolved(folder);
    // What follows a missing folder is only tidied, and may then name a link, so it takes a second round.
    const fs::path inner = Resolved(Resolved(path));
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

std::string JoinInside(const std::string& folder, const std::string& path, std::string_view setting) {
    const auto refuse = [&](std::string_view reason) {
        throw Error(std::string(setting) + " \"" + Shown(path) + "\": " + std::string(reason));
    };
    if (HoldsZeroByte(path)) {
        refuse("the path holds a zero byte");
    }
    const bool climbs = std::ranges::any_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
    if (path.starts_with('/') || climbs) {
        refuse("the path leads out of its folder");
    }
    const std::string joined = Join(folder, path);
    if (!IsInside(folder, joined)) {
        refuse("the path leads out of its folder");
    }
    return joined;
}

std::string Shown(std::string_view path) {
    std::string shown;
    shown.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            shown += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            constexpr std::string_view kDigits = "0123456789abcdef";
            shown += "\\x";
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 15];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace Engine::Files
