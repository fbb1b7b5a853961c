#pragma once

#include "engine/assets/asset.h"

/// The assets of the game folder. Each file is loaded once and then shared.
namespace Engine::Assets {

/// By its path from the game folder. Throws an error that names the file and the reason.
Ref<EngineObject> Load(const std::string& path);

/// The assets at a path below "resources/", which is given without extension. One that is malformed is logged.
List<Ref<EngineObject>> LoadResources(const std::string& path);

/// None when there is no such resource of that kind.
template <class T>
Ref<T> LoadResource(const std::string& path) {
    return FirstOfKind<T>(LoadResources(path));
}

/// Makes an asset that was built by code a resource.
void AddResource(const std::string& path, Ref<EngineObject> asset);

/// Forgets the loaded assets that nothing else refers to.
void UnloadUnused();

/// The path in the game folder of an asset loaded from it; "" for any other.
std::string PathOf(const Ref<EngineObject>& asset);

/// Serves the assets from the folder from now on.
void OpenFolder(const std::string& folder);
/// Throws while no folder is open.
Ref<AssetLibrary> Library();
void Reset();

}  // namespace Engine::Assets
