#pragma once

#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "framework/core/assets/asset_settings.h"

namespace QarnFramework {

/// Keeps the resources and bundles that asset sources have loaded.
class AssetSourceCache : public Managed {
    QARN_DECLARE(AssetSourceCache);

public:
    static Ref<AssetSourceCache> Instance();

    /// A path keeps its first answer, none included, until the cache is cleared.
    template <class T>
    Ref<T> GetFromResources(const std::string& resourcePath) {
        if (!resourcesCache.Contains(resourcePath)) {
            resourcesCache.Set(resourcePath, Assets::LoadResource<T>(resourcePath));
        }
        return As<T>(resourcesCache.Get(resourcePath));
    }

    template <class T>
    Ref<T> GetFromAssetBundle(const std::string& bundlePath, const std::string& assetName,
                              AssetBundleLoadType loadType) {
        Ref<AssetBundle> bundle = LoadAssetBundle(bundlePath, loadType);
        return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
    }

    /// A failure is a warning, and the next request tries again.
    Ref<AssetBundle> LoadAssetBundle(const std::string& bundlePath, AssetBundleLoadType loadType);
    /// The same, but a failure throws an error that gives the reason, and nothing is logged.
    Ref<AssetBundle> OpenAssetBundle(const std::string& bundlePath, AssetBundleLoadType loadType);
    void AddBundleToCache(const std::string& bundlePath, Ref<AssetBundle> bundle);
    void Clear(bool unloadResources, bool unloadAssetBundles);

private:
    OrderedMap<std::string, Ref<Managed>> resourcesCache;
    OrderedMap<std::string, Ref<AssetBundle>> assetBundleCache;
};

}  // namespace QarnFramework
