#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/load_request.h"

namespace Engine {

/// A zip archive of assets, which refer only to each other.
class AssetBundle : public EngineObject {
    QARN_DECLARE(AssetBundle);

    std::string objectName;

public:
    const std::string& Name() override { return objectName; }
    void SetName(const std::string& value) override { objectName = value; }
    explicit AssetBundle(Ref<AssetLibrary> library);

    /// These two throw an error that gives the reason.
    static Ref<AssetBundle> LoadFromFile(const std::string& path);
    static Ref<AssetBundle> LoadFromMemory(std::string bytes);
    /// A request that fails ends without a bundle, and says why.
    static Ref<BundleRequest> LoadFromFileAsync(const std::string& path);
    static Ref<BundleRequest> LoadFromMemoryAsync(std::string bytes);
    /// The bytes of a bundle's file below the game's folders. A file longer than a bundle may unpack to is refused
    /// before it is read.
    static std::string ReadFile(const std::string& path);

    /// The assets with that path or file name, with or without extension and in any case. A malformed one is logged.
    List<Ref<EngineObject>> LoadAssets(const std::string& name);
    /// None when the bundle has no such asset of that kind.
    template <class T>
    Ref<T> LoadAsset(const std::string& name);
    Ref<AssetRequest> LoadAssetAsync(const std::string& name);

    /// Closes the archive and destroys the bundle. The assets taken from it live on.
    void Unload();

private:
    /// The assets' paths under each name that finds them, in the order of the paths; made when first asked for, since
    /// what a bundle holds never changes.
    const OrderedMap<std::string, List<std::string>>& PathsByName();

    Ref<AssetLibrary> library;
    std::optional<OrderedMap<std::string, List<std::string>>> pathsByName;
};

class BundleRequest : public LoadRequest {
    QARN_DECLARE(BundleRequest);

public:
    Ref<AssetBundle> Bundle() const { return bundle; }
    /// Why there is no bundle, once the request is done; empty when there is one.
    const std::string& Failure() const { return failure; }

private:
    friend class AssetBundle;

    Routine Run(std::function<Ref<AssetBundle>()> load);

    Ref<AssetBundle> bundle;
    std::string failure;
};

class AssetRequest : public LoadRequest {
    QARN_DECLARE(AssetRequest);

public:
    template <class T>
    Ref<T> Result() const {
        return FirstOfKind<T>(assets);
    }

private:
    friend class AssetBundle;

    Routine Run(Ref<AssetBundle> bundle, std::string name);

    List<Ref<EngineObject>> assets;
};

template <class T>
Ref<T> AssetBundle::LoadAsset(const std::string& name) {
    return FirstOfKind<T>(LoadAssets(name));
}

}  // namespace Engine
