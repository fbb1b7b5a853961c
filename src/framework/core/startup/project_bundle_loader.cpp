#include "framework/core/startup/project_bundle_loader.h"

#include "engine/assets/asset_bundle.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/core/assets/asset_source_cache.h"
#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(QarnProjectAssetBundleLoader, BaseData) {
    QARN_STORED(assetName, assetBundleName, pathOrigin, path, loadType, loadAsync);
    QARN_HOLDS(loadRequest);
}

std::string QarnProjectAssetBundleLoader::BundlePath() const {
    return Files::Join(ApplicationPath::GetPath(pathOrigin, path), assetBundleName);
}

Ref<QarnProjectAsset> QarnProjectAssetBundleLoader::GetProjectAsset() {
    return AssetSourceCache::Instance()->GetFromAssetBundle<QarnProjectAsset>(BundlePath(), assetName, loadType);
}

Ref<BundleRequest> QarnProjectAssetBundleLoader::RequestBundle() const {
    const std::string bundlePath = BundlePath();
    if (loadType == AssetBundleLoadType::LoadFromFile) {
        return AssetBundle::LoadFromFileAsync(bundlePath);
    }
    if (loadType == AssetBundleLoadType::LoadFromMemory && Files::Exists(bundlePath)) {
        std::string bytes = Files::Read(Folders::Confine(bundlePath, "asset bundle"));
        if (!bytes.empty()) {
            return AssetBundle::LoadFromMemoryAsync(std::move(bytes));
        }
    }
    return {};
}

Routine QarnProjectAssetBundleLoader::GetProjectAssetAsync(QarnProjectLoaded loaded) {
    Ref<QarnProjectAsset> project;
    const Ref<BundleRequest> bundleRequest = RequestBundle();
    if (!bundleRequest) {
        co_await NextFrame();
    } else {
        loadRequest = bundleRequest;
        co_await bundleRequest->Wait();
        progress = 0.5F * bundleRequest->Progress();
        loadRequest = {};
        if (const Ref<AssetBundle> bundle = bundleRequest->Bundle()) {
            AssetSourceCache::Instance()->AddBundleToCache(BundlePath(), bundle);
            const Ref<AssetRequest> assetRequest = bundle->LoadAssetAsync(assetName);
            if (assetRequest) {
                loadRequest = assetRequest;
                co_await assetRequest->Wait();
                progress = bundleRequest->Progress();
                loadRequest = {};
                project = assetRequest->Result<QarnProjectAsset>();
            }
        }
    }
    loaded(project);
}

float QarnProjectAssetBundleLoader::Progress() const {
    return loadRequest ? progress + 0.5F * loadRequest->Progress() : progress;
}

}  // namespace QarnFramework
