#include "engine/assets/file_source.h"

#include <zip.h>

#include <filesystem>

#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLeadsOutside = "the path leads out of the game folder or bundle";
constexpr const char* kNoSuchFile = "there is no such file";

class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::string root) : root(std::move(root)) {}

    bool Contains(const std::string& path) const override { return Files::Exists(Files::Join(root, path)); }

    std::string Read(const std::string& path) const override {
        const std::string full = Files::Join(root, path);
        if (!Files::IsInside(root, full)) {
            throw Error(kLeadsOutside);
        }
        return Contains(path) ? Files::Read(full) : throw Error(kNoSuchFile);
    }

    List<std::string> FilesBelow(const std::string& folder) const override {
        List<std::string> paths;
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(Files::Join(root, folder), missingFolder)) {
            if (Files::Exists(entry.path())) {
                paths.Add(entry.path().lexically_relative(root));
            }
        }
        paths.Sort();
        return paths;
    }

private:
    std::string root;
};

class ArchiveSource final : public FileSource {
public:
    explicit ArchiveSource(std::string content) : bytes(std::move(content)), archive(Open(bytes), zip_discard) {
        for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
            const char* name = zip_get_name(archive.get(), index, 0);
            if (name && !std::string_view(name).ends_with('/')) {
                entries.Set(TidyPath(name), index);
            }
        }
    }

    bool Contains(const std::string& path) const override { return entries.Contains(path); }

    std::string Read(const std::string& path) const override {
        if (!Contains(path)) {
            throw Error(kNoSuchFile);
        }
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(archive.get(), entries.Get(path), 0), zip_fclose);
        if (!file) {
            throw Error(zip_strerror(archive.get()));
        }
        // The size that an entry declares may be a lie, so it is not used.
        std::string content;
        std::array<char, 1 << 16> block;
        while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
            if (count < 0 || content.size() > kMaxEntrySize) {
                throw Error(count < 0 ? zip_file_strerror(file.get()) : "the file is too large");
            }
            content.append(block.data(), count);
        }
        return content;
    }

    List<std::string> FilesBelow(const std::string& folder) const override {
        const std::string prefix = folder.empty() ? "" : folder + "/";
        auto paths = entries.Keys().Filter([&](const std::string& path) { return path.starts_with(prefix); });
        paths.Sort();
        return paths;
    }

private:
    static constexpr std::size_t kMaxEntrySize = 256 << 20;

    static zip_t* Open(const std::string& bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        zip_t* archive = source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        const std::string reason = bytes.empty() ? "the archive is empty" : zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!archive) {
            zip_source_free(source);
            throw Error(reason);
        }
        return archive;
    }

    std::string bytes;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive;
    OrderedMap<std::string, zip_int64_t> entries;
};

}  // namespace

std::unique_ptr<FileSource> FileSource::OfFolder(const std::string& folder) {
    return std::make_unique<FolderSource>(folder);
}

std::unique_ptr<FileSource> FileSource::OfArchive(std::string bytes) {
    return std::make_unique<ArchiveSource>(std::move(bytes));
}

std::string TidyPath(const std::string& path) {
    const fs::path tidy = fs::path(path).lexically_normal();
    if (tidy.is_absolute() || (!tidy.empty() && *tidy.begin() == "..")) {
        throw Error(Files::Shown(path) + ": " + kLeadsOutside);
    }
    return tidy;
}

}  // namespace Engine
