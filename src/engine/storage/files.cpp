#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

/// What `Write` puts beside the file while it writes; mkostemp puts letters and digits in place of the X's.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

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

bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + kTemporarySuffix.size() || !entry.starts_with(name) ||
        entry[name.size()] != '.') {
        return false;
    }
    return std::ranges::all_of(entry.substr(name.size() + 1), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

void WriteWithMode(const std::string& path, std::string_view content, mode_t mode) {
    RefuseZeroBytes(path);
    RemoveTemporaries(path);
    const fs::path folder = Resolved(path).parent_path();
    std::error_code error;
    if (fs::create_directories(folder, error); error) {
        Fail(path, error.message());
    }
    std::string temporary = path + std::string(kTemporarySuffix);
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC), path);
    try {
        Checked(fchmod(file.number, mode), path);
        WriteAndSync(file, content, path);
        Checked(rename(temporary.c_str(), path.c_str()), path);
    } catch (const Error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name is safe only once the folder is on disk too. Not every file system can do that.
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC), path).number);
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

std::string Read(const std::string& path, std::size_t limit) {
    RefuseZeroBytes(path);
    // Without O_NONBLOCK, opening a pipe would hang.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path);
    struct stat status {};
    Checked(fstat(file.number, &status), path);
    if (!S_ISREG(status.st_mode)) {
        Fail(path, "not a file");
    }
    const auto tooLarge = [&] {
        Fail(path, "the file is too large: it is longer than " + ToString(static_cast<std::int64_t>(limit)) + " bytes");
    };
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        tooLarge();
    }
    std::string content;
    content.reserve(status.st_size);
    std::array<char, 1 << 16> block;
    while (const ssize_t count = Checked(read(file.number, block.data(), block.size()), path)) {
        // The file may grow while it is read.
        if (static_cast<std::size_t>(count) > limit - content.size()) {
            tooLarge();
        }
        content.append(block.data(), count);
    }
    return content;
}

void RemoveTemporaries(const std::string& path) {
    RefuseZeroBytes(path);
    const fs::path file(path);
    const std::string name = file.filename();
    std::error_code error;
    fs::directory_iterator entry(file.has_parent_path() ? file.parent_path() : fs::path("."), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        // Only plain files: a link of that name is no temporary of ours.
        if (IsTemporaryOf(entry->path().filename().native(), name) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            unlink(entry->path().c_str());
        }
    }
}

void Write(const std::string& path, std::string_view content) {
    WriteWithMode(path, content, S_IRUSR | S_IWUSR);
}

void WriteReadable(const std::string& path, std::string_view content) {
    WriteWithMode(path, content, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
}

void Delete(const std::string& path) {
    RefuseZeroBytes(path);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail(path, std::strerror(errno));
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
