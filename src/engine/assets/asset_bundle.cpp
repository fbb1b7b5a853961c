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

List<Ref<EngineObject>> AssetBundle::LoadAssets(const std::string& name) {
    if (!library) {
        throw Error("The bundle \"" + Name() + "\" has been unloaded");
    }
    const std::string wanted = Text::ToLower(name);
    const auto isNamed = [&](const std::string& path) {
        return path == wanted || AssetLoader::WithoutExtension(path) == wanted;
    };
    return library->LoadAll("", [&](const std::string& file) {
        const std::string path = Text::ToLower(file);
        return isNamed(path) || isNamed(path.substr(path.rfind('/') + 1));
    });
}

Ref<AssetRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    const auto request = Make<AssetRequest>();
    request->Run(this, name);
    return request;
}

void AssetBundle::Unload() {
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
    Guarded(nullptr, [&] { assets = bundle->LoadAssets(name); });
    SetProgress(0.9f);
    co_await NextFrame();
    Finish();
}

}  // namespace Engine
