/*
 * Holds the one open library and a separate table of assets built by code. OpenFolder must come
 * before Load, while LoadResources also works without a folder, from the table alone.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_library.h"

namespace Engine::Assets {
namespace {

Ref<AssetLibrary> library;
OrderedMap<std::string, List<Ref<EngineObject>>> addedResources;

}  // namespace

Ref<EngineObject> Load(const std::string& path) {
    return Library()->Load(path);
}

// Assets added by code come before those from files, so LoadResource prefers them.
List<Ref<EngineObject>> LoadResources(const std::string& path) {
    List<Ref<EngineObject>> assets = addedResources.GetOr(path);
    if (library) {
        // Only files found below "resources" are compared with the path, so it cannot lead anywhere else.
        assets.AddRange(library->LoadAll("resources", [&](const std::string& file) {
            // For "ui/box", both resources/ui/box.png and resources/ui/box.json match.
            return AssetLoader::WithoutExtension(file) == "resources/" + path;
        }));
    }
    return assets;
}

void AddResource(const std::string& path, Ref<EngineObject> asset) {
    addedResources[path].Add(asset);
}

void UnloadUnused() {
    if (library) {
        library->UnloadUnused();
    }
}

std::string PathOf(const Ref<EngineObject>& asset) {
    return library ? library->PathOf(asset) : "";
}

void OpenFolder(const std::string& folder) {
    // Only the library is replaced; added resources stay until Reset.
    library = Make<AssetLibrary>(FileSource::OfFolder(folder));
}
Ref<AssetLibrary> Library() {
    return library ? library : throw Error("No game is open");
}

void Reset() {
    library = nullptr;
    addedResources.Clear();
}

}  // namespace Engine::Assets
