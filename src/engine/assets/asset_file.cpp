/*
 * Picks the loader for a file by the end of its path and gives that loader its view of the file.
 * Loader objects enter themselves in one shared table as they are constructed, and the lookups of
 * load function, size limit and bare name search it. A file holds its path and bytes and asks the
 * library for anything outside itself. Assets are announced there before their fields are read, so
 * that circular references resolve.
 */
#include "engine/assets/asset_file.h"

#include "engine/assets/asset.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/field_reader.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/json.h"
#include "engine/storage/json_place.h"

namespace Engine {
namespace {

struct Registration {
    // Views the characters given to the AssetLoader constructor, which must outlive the table, as
    // string literals do. They must be lower case, since only the path is lowered before the
    // comparison.
    std::string_view extension;
    AssetLoader::Load load;
    AssetLoader::Limit limit;
};

// A static inside the function exists from the first call, whichever source file's loaders are
// constructed first.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

// Without a match the result has null functions and an empty extension, and the callers rely on
// that. Of two equal extensions the one registered first wins.
Registration RegistrationFor(const std::string& path) {
    Registration best{};
    const std::string lower = Text::ToLower(path);
    for (const Registration& candidate : Registrations()) {
        if (lower.ends_with(candidate.extension) && candidate.extension.size() > best.extension.size()) {
            best = candidate;
        }
    }
    return best;
}

// An options file such as "hero.png.json" comes through here too, with the same target. The loader
// test keeps the asset from being kept under that second path as well, as long as no loader takes
// the extension.
void AnnounceIfAsset(const AssetFile& file, Ref<Managed> target) {
    if (Is<Asset>(target) && AssetLoader::For(file.Path())) {
        file.Library().Announce(file, As<Asset>(target));
    }
}

/// An asset of any class, which the file names.
const AssetLoader kAnyAssetLoader({".asset"}, [](const AssetFile& file) -> Ref<EngineObject> {
    const Json json = file.ReadJson();
    const auto asset = As<EngineObject>(FieldReader::ClassNamed(json.At("class"), Asset::classInfo).Create());
    file.Library().Announce(file, asset);
    FieldReader(file.Library()).ReadFields(json, asset, {"class"});
    return asset;
});

}  // namespace

AssetFile::AssetFile(AssetLibrary& library, std::string path, std::string bytes)
    : library(library), path(std::move(path)), bytes(std::move(bytes)) {}

// A file without a loader loses only what follows its last dot: "notes.v2.txt" becomes "notes.v2".
std::string AssetFile::Name() const {
    const std::string name = path.substr(path.rfind('/') + 1);
    return AssetLoader::For(name) ? AssetLoader::WithoutExtension(name) : name.substr(0, name.rfind('.'));
}

Json AssetFile::ReadJson() const {
    return Json::Parse(bytes, {}, [&](const JsonWarning& warning) {
        LogWarning(Files::Shown(path) + ":" + ToString(warning.line) + ":" + ToString(warning.column) + ": " +
                   warning.reason);
    });
}

void AssetFile::ReadFields(Ref<Managed> target) const {
    AnnounceIfAsset(*this, target);
    FieldReader(library).ReadFields(ReadJson(), target);
}

void AssetFile::ReadOptions(Ref<Managed> target) const {
    if (const std::string options = path + ".json"; library.Contains(options)) {
        AnnounceIfAsset(*this, target);
        library.Open(options, [&](const AssetFile& file) { file.ReadFields(target); });
    }
}

std::string AssetFile::PlaceOf(const std::string& location) const {
    const auto place = JsonPlace::Find(bytes, location);
    if (!place) {
        return Files::Shown(path) + ": " + location;
    }
    return Files::Shown(path) + ":" + ToString(place->line) + ":" + ToString(place->column) + ": " + place->shown;
}

Ref<EngineObject> AssetFile::LoadAsset(const std::string& otherPath) const {
    return library.Load(otherPath);
}

std::string AssetFile::ReadFile(const std::string& otherPath) const {
    return ReadFile(otherPath, AssetLoader::LimitFor(otherPath));
}

std::string AssetFile::ReadFile(const std::string& otherPath, std::size_t limit) const {
    // Copied out, since the opened file lives only until Open returns.
    std::string content;
    library.Open(
        otherPath, [&](const AssetFile& file) { content = file.Bytes(); }, limit);
    return content;
}

AssetLoader::AssetLoader(std::initializer_list<const char*> extensions, Load load)
    : AssetLoader(extensions, nullptr, load) {}

AssetLoader::AssetLoader(std::initializer_list<const char*> extensions, Limit limit, Load load) {
    for (const char* extension : extensions) {
        Registrations().push_back({extension, load, limit});
    }
}

AssetLoader::Load AssetLoader::For(const std::string& path) {
    return RegistrationFor(path).load;
}

std::size_t AssetLoader::LimitFor(const std::string& path) {
    const Limit limit = RegistrationFor(path).limit;
    return limit ? limit() : Limits().gameFileBytes;
}

// Cuts the original path, so its case stays: "Town.ASSET" gives "Town". A path without a loader
// comes back whole.
std::string AssetLoader::WithoutExtension(const std::string& path) {
    return path.substr(0, path.size() - RegistrationFor(path).extension.size());
}

}  // namespace Engine
