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

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw Error(path + ": " + reason);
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
void RefuseZeroBytes(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        Fail(path.c_str(), "the path holds a zero byte");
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

}  // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
    RefuseZeroBytes(path);
    // Without O_NONBLOCK, opening a pipe would hang.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path);
    struct stat status {};
    Checked(fstat(file.number, &status), path);
    if (!S_ISREG(status.st_mode)) {
        Fail(path, "not a file");
    }
    std::string content;
    content.reserve(status.st_size);
    std::array<char, 1 << 16> block;
    while (const ssize_t count = Checked(read(file.number, block.data(), block.size()), path)) {
        content.append(block.data(), count);
    }
    return content;
}

void Write(const std::string& path, std::string_view content) {
    RefuseZeroBytes(path);
    const fs::path folder = Resolved(path).parent_path();
    std::error_code error;
    if (fs::create_directories(folder, error); error) {
        Fail(path, error.message());
    }
    std::string temporary = path + ".XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC), path);
    try {
        WriteAndSync(file, content, path);
        Checked(rename(temporary.c_str(), path.c_str()), path);
    } catch (const Error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name is safe only once the folder is on disk too. Not every file system can do that.
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC), path).number);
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

std::string JoinInside(const std::string& folder, const std::string& path) {
    const std::string joined = Join(folder, path);
    if (path.starts_with('/') || !IsInside(folder, joined)) {
        Fail(path, "the path leads out of its folder");
    }
    return joined;
}

}  // namespace Engine::Files
