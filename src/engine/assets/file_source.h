#pragma once

namespace Engine {

/// Where a library's files come from. Paths are tidy; see `TidyPath`.
class FileSource {
public:
    static std::unique_ptr<FileSource> OfFolder(const std::string& folder);
    /// Throws unless the bytes are a zip archive whose entries all lie within it.
    static std::unique_ptr<FileSource> OfArchive(std::string bytes);

    virtual ~FileSource() = default;

    virtual bool Contains(const std::string& path) const = 0;
    /// Why the source holds no file at the path: there is none, or something else stands in its place.
    virtual std::string Missing(const std::string& path) const = 0;
    /// Throws the reason for a failure. A file longer than `limit` bytes, or an entry that says it unpacks to more, is
    /// refused from its size, before any of it is read.
    virtual std::string Read(const std::string& path, std::size_t limit) const = 0;
    /// The files in and below a folder, sorted. The empty path is the root.
    virtual List<std::string> FilesBelow(const std::string& folder) const = 0;
};

/// The path without ".", ".." and doubled slashes. Throws when it is rooted or leads above its root.
std::string TidyPath(const std::string& path);

}  // namespace Engine
