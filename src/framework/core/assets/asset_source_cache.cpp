/*
 * Keeps one shared cache of loaded resources and bundles, made on the first request for it. A
 * bundle request goes from LoadAssetBundle to OpenAssetBundle, which looks the path up and reads
 * the file only on a miss. The first turns an exception of the second into a warning and an empty
 * reference.
 */
#include "framework/core/assets/asset_source_cache.h"

#include <mutex>

#include "framework/core/reset_hook.h"

namespace QarnFramework {

QARN_CLASS(AssetSourceCache, Managed) {
    QARN_HOLDS(resourcesCache, assetBundleCache);
}

namespace {

Ref<AssetSourceCache> assetSourceCache;
std::mutex assetSourceCacheLock;
const ResetHook kResetAssetSourceCache([] { assetSourceCache = {}; });

Ref<AssetBundle> ReadBundle(const std::string& bundlePath, AssetBundleLoadType loadType) {
    switch (loadType) {
        case AssetBundleLoadType::LoadFromMemory:
            return AssetBundle::LoadFromMemory(AssetBundle::ReadFile(bundlePath));
        case AssetBundleLoadType::LoadFromFile:
            return AssetBundle::LoadFromFile(bundlePath);
    }
    return {};
}

}  // namespace

Ref<AssetSourceCache> AssetSourceCache::Instance() {
    if (!assetSourceCache) {
        const std::lock_guard lock(assetSourceCacheLock);
        if (!assetSourceCache) {
            assetSourceCache = Make<AssetSourceCache>();
        }
    }
    return assetSourceCache;
}

Ref<AssetBundle> AssetSourceCache::LoadAssetBundle(const std::string& bundlePath, AssetBundleLoadType loadType) {
    try {
        return OpenAssetBundle(bundlePath, loadType);
    } catch (const std::exception& error) {
        LogWarning("Couldn't load asset bundle at path: " + bundlePath + "\n" + error.what());
        return {};
    }
}

Ref<AssetBundle> AssetSourceCache::OpenAssetBundle(const std::string& bundlePath, AssetBundleLoadType loadType) {
    // The path alone is the key: a bundle first read with LoadFromFile also answers a later
    // LoadFromMemory request.
    if (const Ref<AssetBundle>* cached = assetBundleCache.Find(bundlePath)) {
        return *cached;
    }
    // A throw here skips the Set below, so a failed path stays unlisted and is read again next
    // time.
    auto bundle = ReadBundle(bundlePath, loadType);
    assetBundleCache.Set(bundlePath, bundle);
    return bundle;
}

void AssetSourceCache::AddBundleToCache(const std::string& bundlePath, Ref<AssetBundle> bundle) {
    // The first entry for a path wins; a later bundle is ignored without a word to the caller.
    if (!assetBundleCache.Contains(bundlePath)) {
        assetBundleCache.Set(bundlePath, bundle);
    }
}

void AssetSourceCache::Clear(bool unloadResources, bool unloadAssetBundles) {
    if (unloadResources) {
        // Emptied first, so that the cache's own references no longer hold the resources when the
        // unused ones are unloaded.
        resourcesCache = {};
        Assets::UnloadUnused();
    }
    if (unloadAssetBundles) {
        for (const auto& [path, bundle] : assetBundleCache) {
            // An entry may be empty, since AddBundleToCache stores what it is given.
            if (bundle) {
                bundle->Unload();
            }
        }
        assetBundleCache = {};
    }
}

}  // namespace QarnFramework
