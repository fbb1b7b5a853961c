/*
 * Opens a zip archive as an asset library and finds assets in it by loose names. Loading from a
 * path reads the bytes and hands them to the load from memory, which wraps them in a library;
 * names are matched against an index built at the first lookup. The asynchronous calls run the
 * same blocking functions inside a request's routine, so the work is put off to a later frame, not
 * spread over several.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/asset_library.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/input_limits.h"

namespace Engine {

QARN_CLASS(AssetBundle, EngineObject) {
    QARN_HOLDS(library);
}

AssetBundle::AssetBundle(Ref<AssetLibrary> library) : library(library) {}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    // Read outside the try, so that only errors from opening the archive get the path put in front
    // here.
    std::string bytes = ReadFile(path);
    try {
        const Ref<AssetBundle> bundle = LoadFromMemory(std::move(bytes));
        bundle->SetName(path.substr(path.rfind('/') + 1));
        return bundle;
    } catch (const Error& error) {
        throw Error(Files::Shown(path) + ": " + error.what());
    }
}

std::string AssetBundle::ReadFile(const std::string& path) {
    return Files::Read(Folders::Confine(path, "asset bundle"), Limits().bundleBytes);
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes) {
    return Make<AssetBundle>(Make<AssetLibrary>(FileSource::OfArchive(std::move(bytes))));
}

Ref<BundleRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    const auto request = Make<BundleRequest>();
    request->Run([path] { return LoadFromFile(path); });
    return request;
}

Ref<BundleRequest> AssetBundle::LoadFromMemoryAsync(std::string bytes) {
    const auto request = Make<BundleRequest>();
    request->Run([bytes = std::move(bytes)]() mutable { return LoadFromMemory(std::move(bytes)); });
    return request;
}

// Needs `library`, which LoadAssets checks first. "Data/Hero.asset" is listed under
// "data/hero.asset", "data/hero", "hero.asset" and "hero". For a file in the root the path and
// file forms coincide, and `names` keeps it from being listed twice. The listed path keeps its own
// case for the load.
const OrderedMap<std::string, List<std::string>>& AssetBundle::PathsByName() {
    if (!pathsByName) {
        pathsByName.emplace();
        for (const std::string& path : library->FilesBelow("")) {
            if (!AssetLoader::For(path)) {
                continue;
            }
            const std::string lower = Text::ToLower(path);
            const std::string file = lower.substr(lower.rfind('/') + 1);
            List<std::string> names;
            for (std::string name :
                 {lower, AssetLoader::WithoutExtension(lower), file, AssetLoader::WithoutExtension(file)}) {
                if (!names.Contains(name)) {
                    names.Add(name);
                    (*pathsByName)[name].Add(path);
                }
            }
        }
    }
    return *pathsByName;
}

List<Ref<EngineObject>> AssetBundle::LoadAssets(const std::string& name) {
    if (!library) {
        throw Error("The bundle \"" + Name() + "\" has been unloaded");
    }
    List<Ref<EngineObject>> assets;
    for (const std::string& path : PathsByName().GetOr(Text::ToLower(name))) {
        Guarded(nullptr, [&] { assets.Add(library->Load(path)); });
    }
    return assets;
}

Ref<AssetRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    const auto request = Make<AssetRequest>();
    request->Run(this, name);
    return request;
}

void AssetBundle::Unload() {
    // LoadAssets tells an unloaded bundle by this null.
    library = nullptr;
    DestroyNow(this);
}

QARN_CLASS(BundleRequest, LoadRequest) {
    QARN_HOLDS(bundle);
}

Routine BundleRequest::Run(std::function<Ref<AssetBundle>()> load) {
    co_await NextFrame();
    try {
        bundle = load();
    } catch (const std::exception& error) {
        // Kept for Failure() instead of thrown on, so that the routine still reaches Finish.
        failure = error.what();
    }
    SetProgress(0.9f);
    co_await NextFrame();
    Finish();
}

QARN_CLASS(AssetRequest, LoadRequest) {
    QARN_HOLDS(assets);
}

Routine AssetRequest::Run(Ref<AssetBundle> bundle, std::string name) {
    co_await NextFrame();
    // Should the bundle be unloaded before this frame, the error stays inside Guarded and the
    // request finishes without assets.
    Guarded(nullptr, [&] { assets = bundle->LoadAssets(name); });
    SetProgress(0.9f);
    co_await NextFrame();
    Finish();
}

}  // namespace Engine
