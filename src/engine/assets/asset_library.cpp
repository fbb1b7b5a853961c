/*
 * Loads files into shared assets and keeps them by tidied path, so that a second request gets the
 * same object. A load opens its file, runs the loader on it and keeps the result; the loader may
 * load further files, so loads nest. The stack of open files stops endless recursion, and the list
 * of added keys lets a failed load take back what it brought in. A second index leads from an
 * asset to its path and must change together with the first.
 */
#include "engine/assets/asset_library.h"

#include "engine/scene/world_object.h"
#include "engine/storage/file_error.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/json_place.h"

namespace Engine {
namespace {

/// Loading recurses along the references from file to file.
constexpr int kMaxOpenFiles = 100;

/// The references that an asset has on itself: a model has one from each component of its root.
int OwnReferences(const Ref<EngineObject>& asset) {
    const auto model = As<WorldObject>(asset);
    return model ? model->Components().Count() : 0;
}

/// A mistake in the text of a file, at its line and column where the text has its location.
FileError PlacedInFile(const std::string& shownPath, std::string_view text, const JsonError& error) {
    const auto place = JsonPlace::Find(text, error.Location());
    if (!place) {
        return {shownPath, error.what()};
    }
    const std::string where = shownPath + ":" + ToString(place->line) + ":" + ToString(place->column);
    return {where, place->shown.empty() ? error.Reason() : place->shown + ": " + error.Reason()};
}

}  // namespace

QARN_CLASS(AssetLibrary, Managed) {
    QARN_HOLDS(loaded);
}

AssetLibrary::AssetLibrary(std::unique_ptr<FileSource> source) : source(std::move(source)) {}

Ref<EngineObject> AssetLibrary::Load(const std::string& path) {
    const std::string key = TidyPath(path);
    // Inside a circle of references this returns the announced, still half-read asset. A destroyed
    // asset tests false and is loaded anew.
    if (const auto known = loaded.GetOr(key)) {
        return known;
    }
    // Clears the entry of a destroyed asset. If it stayed, Keep would not count the key as added,
    // and a failure below would not take it back.
    Forget(key);
    // Marks where this load's own additions start. If A is announced and loads B, which loads C,
    // `added` is [A, B, C]; when B fails, its mark of 1 makes it forget B and C but not A.
    const int addedBefore = added.Count();
    ++loadsUnderWay;
    try {
        Open(key, [&](const AssetFile& file) {
            const AssetLoader::Load load = AssetLoader::For(key);
            // Thrown inside Open, so that the message gets the file's name in front.
            const Ref<EngineObject> asset = load ? load(file) : throw Error("no kind of asset has this extension");
            if (asset->Name().empty()) {
                asset->SetName(file.Name());
            }
            Keep(key, asset);
        });
    } catch (const Error&) {
        --loadsUnderWay;
        failed.Set(key, true);
        // What was loaded on the way may refer back to the half-read asset.
        for (const std::string& tainted : added.Slice(addedBefore, added.Count() - addedBefore)) {
            Forget(tainted);
        }
        added.RemoveRange(addedBefore, added.Count() - addedBefore);
        throw;
    } catch (...) {
        --loadsUnderWay;
        throw;
    }
    // Only the outermost load clears the list. After a nested success the keys stay, because the
    // load around it may still fail and must then forget them too.
    if (--loadsUnderWay == 0) {
        added.Clear();
    }
    failed.Remove(key);
    return loaded.Get(key);
}

List<std::string> AssetLibrary::FilesBelow(const std::string& folder) const {
    return source->FilesBelow(folder);
}

List<Ref<EngineObject>> AssetLibrary::LoadAll(const std::string& folder, FunctionRef<bool(const std::string&)> wanted) {
    List<Ref<EngineObject>> assets;
    for (auto path : FilesBelow(folder)) {
        if (AssetLoader::For(path) && wanted(path)) {
            Guarded(nullptr, [&] { assets.Add(Load(path)); });
        }
    }
    return assets;
}

void AssetLibrary::Open(const std::string& path, FunctionRef<void(const AssetFile&)> use) {
    Open(path, use, AssetLoader::LimitFor(path));
}

void AssetLibrary::Open(const std::string& path, FunctionRef<void(const AssetFile&)> use, std::size_t limit) {
    const std::string key = TidyPath(path);
    // Both checks come before the push, so a refusal leaves the stack as it was. A reference back
    // to an announced asset is answered by Load and does not get here; one to an asset not yet
    // announced does.
    if (IsOpen(key) || openFiles.Count() >= kMaxOpenFiles) {
        throw Error(Files::Shown(key) +
                    (IsOpen(key) ? ": the file includes itself" : ": the chain of references is too long"));
    }
    openFiles.Add(key);
    // Declared outside the try, so that the bytes are still there for the JsonError handler to
    // find the line and column.
    std::optional<AssetFile> file;
    try {
        file.emplace(*this, key, source->Read(key, limit));
        use(*file);
    } catch (const FileError& error) {
        // Nested opens have already taken off their own entries, so the last one is this file's.
        // An error that already names a deeper file keeps its place and only gains this file as
        // the way there.
        openFiles.TakeLast();
        throw error.ReachedFrom(Files::Shown(key));
    } catch (const JsonError& error) {
        openFiles.TakeLast();
        throw PlacedInFile(Files::Shown(key), file->Bytes(), error);
    } catch (const std::exception& error) {
        openFiles.TakeLast();
        throw Error(Files::Shown(key) + ": " + error.what());
    }
    openFiles.TakeLast();
}

bool AssetLibrary::Contains(const std::string& path) const {
    return source->Contains(TidyPath(path));
}
std::string AssetLibrary::Missing(const std::string& path) const {
    return source->Missing(TidyPath(path));
}
bool AssetLibrary::IsOpen(const std::string& path) const {
    return openFiles.Contains(TidyPath(path));
}
bool AssetLibrary::Failed(const std::string& path) const {
    return failed.Contains(TidyPath(path));
}
void AssetLibrary::Announce(const AssetFile& file, Ref<EngineObject> asset) {
    Keep(file.Path(), asset);
}

std::string AssetLibrary::PathOf(const Ref<EngineObject>& asset) const {
    const std::string* known = pathOf.Find(asset.Owner());
    // No entry means an unknown asset, and a path is the answer. An empty path means that several
    // were kept, and the walk below returns the first still loaded.
    if (!known || !known->empty()) {
        return known ? *known : "";
    }
    for (const auto& [path, loadedAsset] : loaded.Entries()) {
        if (loadedAsset == asset) {
            return path;
        }
    }
    return "";
}

void AssetLibrary::Keep(const std::string& key, Ref<EngineObject> asset) {
    // A destroyed asset tests false, but its path goes as any other's.
    if (const Ref<EngineObject>* before = loaded.Find(key); before && *before != asset) {
        // Otherwise the replaced asset would still be reported under this key.
        Unindex(key, *before);
    }
    // An asset announced and then kept counts once, and keys from before the load are not taken
    // back if it fails.
    if (loadsUnderWay > 0 && !loaded.Contains(key)) {
        added.Add(key);
    }
    loaded.Set(key, asset);
    const std::string* known = pathOf.Find(asset.Owner());
    // Kept under "a.asset" and then "b.asset", an asset gets the empty path; kept twice under the
    // same key, it retains that key.
    pathOf.Set(asset.Owner(), known && *known != key ? std::string() : key);
}

void AssetLibrary::Forget(const std::string& key) {
    if (const Ref<EngineObject>* asset = loaded.Find(key)) {
        // Comes before the removal, since `asset` points into `loaded`.
        Unindex(key, *asset);
        loaded.Remove(key);
    }
}

void AssetLibrary::Unindex(const std::string& key, const Ref<EngineObject>& asset) {
    // An empty path is left in place, because the asset may still be loaded under another key.
    if (const std::string* known = pathOf.Find(asset.Owner()); known && *known == key) {
        pathOf.Remove(asset.Owner());
    }
}

void AssetLibrary::UnloadUnused() {
    for (auto path : loaded.Keys()) {
        const Ref<EngineObject>& asset = *loaded.Find(path);
        const int fromItself = OwnReferences(asset);
        // The one is the reference from `loaded`; `pathOf` holds a bare pointer and adds none. A
        // model with three components on its root is forgotten at a count of 4 and stays at 5.
        if (asset->ReferenceCount() <= fromItself + 1) {
            Forget(path);
        }
    }
    Heap::RequestCollection();
}

}  // namespace Engine
