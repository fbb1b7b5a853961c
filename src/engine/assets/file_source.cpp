#include "engine/assets/file_source.h"

#include <zip.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "foundation/spelling.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLeadsOutside = "the path leads out of the game folder or bundle";
constexpr const char* kNoSuchFile = "there is no such file";
constexpr const char* kLargeSizeMissing =
    "the archive's directory is damaged: an entry says that it holds 4 GB or more, or starts past them, but not where "
    "the number is";

/// The little-endian number of `size` bytes at `at`; throws when the archive ends first.
std::uint64_t LittleEndian(std::string_view bytes, std::uint64_t at, int size) {
    if (at > bytes.size() || bytes.size() - at < static_cast<std::uint64_t>(size)) {
        throw Error("the archive's directory is damaged");
    }
    std::uint64_t value = 0;
    for (int index = size - 1; index >= 0; --index) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    }
    return value;
}

bool HasSignature(std::string_view bytes, std::uint64_t at, std::string_view signature) {
    return at <= bytes.size() && bytes.substr(at).starts_with(signature);
}

/// Where an entry lies in the archive: from its local header to the end of its packed data.
struct EntrySpan {
    std::uint64_t start = 0, end = 0;
    std::string name;
};

/// Where the archive's central directory begins and how many entries it lists.
std::pair<std::uint64_t, std::uint64_t> CentralDirectory(std::string_view bytes) {
    constexpr std::size_t kEndSize = 22;
    std::size_t end = std::string_view::npos;
    // The end record is the last one whose comment reaches the end of the archive.
    for (std::size_t at = bytes.rfind("PK\5\6"); at != std::string_view::npos && end == std::string_view::npos;
         at = at == 0 ? std::string_view::npos : bytes.rfind("PK\5\6", at - 1)) {
        if (bytes.size() - at >= kEndSize && at + kEndSize + LittleEndian(bytes, at + 20, 2) == bytes.size()) {
            end = at;
        }
    }
    if (end == std::string_view::npos) {
        throw Error("the archive's directory is damaged");
    }
    std::uint64_t count = LittleEndian(bytes, end + 10, 2);
    std::uint64_t start = LittleEndian(bytes, end + 16, 4);
    if ((count == 0xFFFF || start == 0xFFFFFFFF) && end >= 20 && HasSignature(bytes, end - 20, "PK\6\7")) {
        const std::uint64_t end64 = LittleEndian(bytes, end - 20 + 8, 8);
        if (!HasSignature(bytes, end64, "PK\6\6")) {
            throw Error("the archive's directory is damaged");
        }
        count = LittleEndian(bytes, end64 + 32, 8);
        start = LittleEndian(bytes, end64 + 48, 8);
    }
    return {start, count};
}

/// The span of every entry, as the central directory and the local headers give them.
List<EntrySpan> EntrySpans(std::string_view bytes) {
    const auto [start, count] = CentralDirectory(bytes);
    List<EntrySpan> spans;
    std::uint64_t at = start;
    for (std::uint64_t entry = 0; entry < count; ++entry) {
        if (!HasSignature(bytes, at, "PK\1\2")) {
            throw Error("the archive's directory is damaged");
        }
        std::uint64_t packedSize = LittleEndian(bytes, at + 20, 4);
        const std::uint64_t nameLength = LittleEndian(bytes, at + 28, 2);
        const std::uint64_t extraLength = LittleEndian(bytes, at + 30, 2);
        const std::uint64_t commentLength = LittleEndian(bytes, at + 32, 2);
        std::uint64_t offset = LittleEndian(bytes, at + 42, 4);
        // Sizes and offsets too large for their fields are in the zip64 extra field, in this order.
        const bool bigSize = LittleEndian(bytes, at + 24, 4) == 0xFFFFFFFF;
        const bool bigPacked = packedSize == 0xFFFFFFFF, bigOffset = offset == 0xFFFFFFFF;
        for (std::uint64_t field = at + 46 + nameLength; field + 4 <= at + 46 + nameLength + extraLength;) {
            const std::uint64_t id = LittleEndian(bytes, field, 2), length = LittleEndian(bytes, field + 2, 2);
            if (id == 1) {
                std::uint64_t value = field + 4 + (bigSize ? 8 : 0);
                packedSize = bigPacked ? LittleEndian(bytes, std::exchange(value, value + 8), 8) : packedSize;
                offset = bigOffset ? LittleEndian(bytes, value, 8) : offset;
            }
            field += 4 + length;
        }
        if (!HasSignature(bytes, offset, "PK\3\4")) {
            throw Error("the archive's directory is damaged");
        }
        const std::uint64_t dataStart =
            offset + 30 + LittleEndian(bytes, offset + 26, 2) + LittleEndian(bytes, offset + 28, 2);
        spans.Add({offset, dataStart + packedSize, std::string(bytes.substr(at + 46, nameLength))});
        at += 46 + nameLength + extraLength + commentLength;
    }
    return spans;
}

/// Entries that share their packed data would unpack the same bytes again and again, so an archive of a megabyte
/// could unpack to gigabytes; no archiver writes them.
void RefuseOverlaps(std::string_view bytes) {
    List<EntrySpan> spans = EntrySpans(bytes);
    spans.Sort([](const EntrySpan& a, const EntrySpan& b) { return a.start < b.start; });
    for (int index = 1; index < spans.Count(); ++index) {
        if (spans[index].start < spans[index - 1].end) {
            throw Error("the entries \"" + spans[index - 1].name + "\" and \"" + spans[index].name +
                        "\" overlap in the archive");
        }
    }
}

/// Each entry that the directory lists takes the library's memory and time as the archive opens, so the count that it
/// gives is checked first. Bytes without a directory are left to the library, which tells what they are.
void RefuseTooManyEntries(std::string_view bytes) {
    std::uint64_t count = 0;
    try {
        count = CentralDirectory(bytes).second;
    } catch (const Error&) {
        return;
    }
    if (const std::size_t limit = Limits().bundleEntries; count > limit) {
        throw Error("the archive has " + std::to_string(count) + " entries, more than the limit of " +
                    ToString(static_cast<std::int64_t>(limit)));
    }
}

/// The file below `root` that a path most likely means where it leads to none: one whose parts differ only in their
/// letters' case or in spaces around them, or that an editor of another system parted by backslashes.
std::optional<std::string> SpelledOtherwise(const std::string& root, const std::string& path) {
    std::string found;
    for (const std::string& part : Text::Split(Text::Replace(path, "\\", "/"), '/')) {
        if (Text::Trim(part).empty()) {
            continue;
        }
        const std::string folder = Files::Join(root, found);
        std::optional<std::string> match;
        std::error_code unread;
        for (const auto& entry : fs::directory_iterator(folder, unread)) {
            const std::string name = entry.path().filename();
            if (Text::EqualsIgnoringCase(name, Text::Trim(part)) && (!match || name == part)) {
                match = name;
            }
        }
        if (!match) {
            return std::nullopt;
        }
        found = found.empty() ? *match : found + "/" + *match;
    }
    const std::string full = Files::Join(root, found);
    if (found == path || !Files::IsInside(root, full) || !Files::Exists(full)) {
        return std::nullopt;
    }
    return found;
}

/// The name of a file without its last extension: "box" of "box.png", and of "box".
std::string_view StemOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

/// The files of the path's folder that a path most likely means where it leads to none: the same name with another
/// extension, or with one where the path has none, as "skins/box.png" for "skins/box". In the order of their names.
/// None for a folder outside the root, whose files are not the game's to name.
List<std::string> WithOtherExtensions(const std::string& root, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string_view written = std::string_view(path).substr(folder.size());
    List<std::string> found;
    if (!Files::IsInside(root, Files::Join(root, folder))) {
        return found;
    }
    std::error_code unread;
    for (const auto& entry : fs::directory_iterator(Files::Join(root, folder), unread)) {
        const std::string name = entry.path().filename();
        if (name != written && StemOf(name) == StemOf(written) && Files::Exists(entry.path())) {
            found.Add(Files::Shown(folder + name));
        }
    }
    found.Sort();
    constexpr int kShown = 3;
    return found.Slice(0, std::min(found.Count(), kShown));
}

/// The file below `root` that a misspelt path most likely means: each part of it that names nothing in its folder taken
/// as the nearest spelling there, as "models/villager.model" for "models/villagr.model" or "modles/villager.model".
/// None where a part is near no name, or is nearly several, or the path leads out of the root.
std::optional<std::string> SpelledNearly(const std::string& root, const std::string& path) {
    std::string found;
    bool changed = false;
    for (const std::string& part : Text::Split(path, '/')) {
        const std::string folder = Files::Join(root, found);
        if (part.empty() || part == "." || part == ".." || !Files::IsInside(root, folder)) {
            return std::nullopt;
        }
        std::string name = part;
        std::error_code unknown;
        if (!fs::exists(Files::Join(folder, part), unknown)) {
            List<std::string> names;
            std::error_code unread;
            for (const auto& entry : fs::directory_iterator(folder, unread)) {
                names.Add(entry.path().filename());
            }
            const List<std::string> nearest = NearestSpellings(part, names);
            if (nearest.Count() != 1) {
                return std::nullopt;
            }
            name = nearest.First();
            changed = true;
        }
        found = found.empty() ? name : found + "/" + name;
    }
    const std::string full = Files::Join(root, found);
    if (!changed || !Files::IsInside(root, full) || !Files::Exists(full)) {
        return std::nullopt;
    }
    return found;
}

class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::string root) : root(std::move(root)) {}

    bool Contains(const std::string& path) const override { return Files::Exists(Files::Join(root, path)); }
    std::string Missing(const std::string& path) const override {
        if (const auto other = Files::NotAFile(Files::Join(root, path))) {
            return *other;
        }
        if (const auto meant = SpelledOtherwise(root, path)) {
            return std::string(kNoSuchFile) + ", but there is " + Files::Shown(*meant) +
                   ": a path is read as written, each letter in its case and its folders parted by /";
        }
        if (const auto others = WithOtherExtensions(root, path); !others.IsEmpty()) {
            return std::string(kNoSuchFile) + ", but there is " + Text::Join(others, " and ") +
                   ": a path is written whole, with its file's extension";
        }
        if (const auto meant = SpelledNearly(root, path)) {
            return std::string(kNoSuchFile) + "; did you mean " + Files::Shown(*meant) + "?";
        }
        return kNoSuchFile;
    }

    std::string Read(const std::string& path, std::size_t limit) const override {
        const std::string full = Files::Join(root, path);
        if (!Files::IsInside(root, full)) {
            throw Error(kLeadsOutside);
        }
        if (!Contains(path)) {
            throw Error(Missing(path));
        }
        // The library names the file by its path in the folder, so only the reason is passed on.
        try {
            return Files::Read(full, limit);
        } catch (const Error& error) {
            const std::string_view message = error.what();
            const std::string named = Files::Shown(full) + ": ";
            throw Error(std::string(message.starts_with(named) ? message.substr(named.size()) : message));
        }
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
        RefuseOverlaps(bytes);
        std::uint64_t whole = 0;
        for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
            const char* name = zip_get_name(archive.get(), index, 0);
            zip_stat_t status;
            if (!name || zip_stat_index(archive.get(), index, 0, &status) != 0 || !(status.valid & ZIP_STAT_SIZE)) {
                throw Error(zip_strerror(archive.get()));
            }
            whole += status.size;
            if (!std::string_view(name).ends_with('/')) {
                entries.Set(TidyPath(name), {index, status.size});
            }
        }
        if (const std::size_t limit = Limits().bundleBytes; whole > limit) {
            throw Error("the archive would unpack to " + ToString(static_cast<std::int64_t>(whole)) +
                        " bytes, more than the limit of " + ToString(static_cast<std::int64_t>(limit)));
        }
    }

    bool Contains(const std::string& path) const override { return entries.Contains(path); }
    std::string Missing(const std::string& /*path*/) const override { return kNoSuchFile; }

    std::string Read(const std::string& path, std::size_t limit) const override {
        if (!Contains(path)) {
            throw Error(Missing(path));
        }
        const Entry entry = entries.Get(path);
        limit = std::min(limit, Limits().bundleEntryBytes);
        if (entry.size > limit) {
            throw Error("the file is too large: it says it unpacks to " +
                        ToString(static_cast<std::int64_t>(entry.size)) + " bytes, more than the limit of " +
                        ToString(static_cast<std::int64_t>(limit)));
        }
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                      zip_fclose);
        if (!file) {
            throw Error(zip_strerror(archive.get()));
        }
        // The size that an entry declares may be a lie, so nothing is made ready for it; but no more than it is
        // unpacked, which keeps the entry within its limit and the whole that the archive unpacks to within what was
        // checked when it was opened.
        std::string content;
        std::array<char, 1 << 16> block;
        while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
            if (count < 0) {
                throw Error(zip_file_strerror(file.get()));
            }
            content.append(block.data(), count);
            if (content.size() > entry.size) {
                throw Error("the file unpacks to more than the " + ToString(static_cast<std::int64_t>(entry.size)) +
                            " bytes that the archive says");
            }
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
    static zip_t* Open(const std::string& bytes) {
        RefuseTooManyEntries(bytes);
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        zip_t* archive = source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        // The bytes are in memory, so no file can be missing: that is how the library tells of an entry whose size
        // or place is marked as too large for its field, without the field of large sizes that should then give it.
        const std::string reason = bytes.empty()                                ? "the archive is empty"
                                   : zip_error_code_zip(&error) == ZIP_ER_NOENT ? kLargeSizeMissing
                                                                                : zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!archive) {
            zip_source_free(source);
            throw Error(reason);
        }
        return archive;
    }

    struct Entry {
        zip_int64_t index = 0;
        std::uint64_t size = 0;  // As the archive says.
    };

    std::string bytes;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive;
    OrderedMap<std::string, Entry> entries;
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
