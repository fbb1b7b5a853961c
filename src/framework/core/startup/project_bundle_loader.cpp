/*
 * Opens an asset bundle and takes one named project asset out of it, either within the call or
 * across frames. Both ways build the path from the stored fields, go through the shared bundle
 * cache and end in Found, which passes on the project or records why there is none. Errors thrown
 * on the way to a bundle are caught and kept as text in `failure`, so a caller sees an empty
 * result and not an exception. While the routine waits, `loadRequest` holds the request in flight
 * and Progress reads it.
 */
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
    QARN_MEANS(assetName, "The name in the bundle of the project asset that the game starts from.");
    QARN_MEANS(assetBundleName, "The bundle's file name, in the folder that `pathOrigin` and `path` give.");
    QARN_MEANS(pathOrigin,
               "The folder `path` starts from: the game folder, the player's folder, the game's streaming folder or "
               "the player's cache folder; none, `path` is taken as it is written.");
    QARN_MEANS(path, "The folder below `pathOrigin` that holds the bundle.");
    QARN_MEANS(loadType,
               "How the bundle is opened: from its file, or read whole into memory first; with `loadAsync` either "
               "takes frames.");
    QARN_MEANS(loadAsync,
               "The bundle is read while frames go on, and the starter reports its progress; off, the scene waits "
               "until it is read.");
}

// Built afresh from the fields at each call, so the request, the cache key and the failure text
// name the same bundle only while the fields stay unchanged during a load.
std::string QarnProjectAssetBundleLoader::BundlePath() const {
    return Files::Join(ApplicationPath::GetPath(pathOrigin, path), assetBundleName);
}

Ref<QarnProjectAsset> QarnProjectAssetBundleLoader::GetProjectAsset() {
    failure.clear();
    try {
        const Ref<AssetBundle> bundle = AssetSourceCache::Instance()->OpenAssetBundle(BundlePath(), loadType);
        // No bundle is taken to mean an unknown load type; the throw sends it through the same
        // catch as a read error.
        if (!bundle) {
            throw Error("the load type " + ToString(static_cast<int>(loadType)) + " is not known");
        }
        return Found(bundle->LoadAsset<QarnProjectAsset>(assetName));
    } catch (const std::exception& error) {
        Fail(error.what());
        return {};
    }
}

Ref<BundleRequest> QarnProjectAssetBundleLoader::RequestBundle() const {
    const std::string bundlePath = BundlePath();
    switch (loadType) {
        case AssetBundleLoadType::LoadFromFile:
            // Only reading the bundle takes frames: what keeps it from being read at all is said at once, as a read
            // says it.
            if (!Files::Exists(Folders::Confine(bundlePath, "asset bundle"))) {
                AssetBundle::ReadFile(bundlePath);
            }
            return AssetBundle::LoadFromFileAsync(bundlePath);
        // Reading the bytes happens here, before any wait; only what follows is left to the
        // request.
        case AssetBundleLoadType::LoadFromMemory:
            return AssetBundle::LoadFromMemoryAsync(AssetBundle::ReadFile(bundlePath));
    }
    // Reached when the stored number matches neither case: a 7 gives "the load type 7 is not
    // known".
    throw Error("the load type " + ToString(static_cast<int>(loadType)) + " is not known");
}

// `loaded` is taken by value, so it lives in the coroutine through the waits. The loader must
// outlive the routine too, since its members are written after each wait.
Routine QarnProjectAssetBundleLoader::GetProjectAssetAsync(QarnProjectLoaded loaded) {
    failure.clear();
    Ref<QarnProjectAsset> project;
    Ref<BundleRequest> bundleRequest;
    try {
        bundleRequest = RequestBundle();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    if (!bundleRequest) {
        // The starter hears of it within the frame, before the rest of the scene plays without a project.
        loaded(project);
        co_return;
    }
    // Set before the wait, since Progress is asked for while the routine is suspended.
    loadRequest = bundleRequest;
    co_await bundleRequest->Wait();
    progress = 0.5F * bundleRequest->Progress();
    // Cleared once its half is in `progress`; otherwise Progress would count it twice, 0.5 + 0.5
    // for a bundle just read.
    loadRequest = {};
    if (const Ref<AssetBundle> bundle = bundleRequest->Bundle()) {
        // Stored under the path that GetProjectAsset opens by.
        AssetSourceCache::Instance()->AddBundleToCache(BundlePath(), bundle);
        const Ref<AssetRequest> assetRequest = bundle->LoadAssetAsync(assetName);
        loadRequest = assetRequest;
        co_await assetRequest->Wait();
        progress = bundleRequest->Progress();
        loadRequest = {};
        project = Found(assetRequest->Result<QarnProjectAsset>());
    } else {
        Fail(bundleRequest->Failure().empty() ? "the bundle cannot be read" : bundleRequest->Failure());
    }
    loaded(project);
}

Ref<QarnProjectAsset> QarnProjectAssetBundleLoader::Found(Ref<QarnProjectAsset> project) {
    if (!project) {
        Fail("the bundle holds no project of that name");
    }
    return project;
}

/// The readers' errors begin with the bundle's path, which the message gives already.
void QarnProjectAssetBundleLoader::Fail(std::string_view reason) {
    const std::string shown = Files::Shown(BundlePath());
    for (const std::string& prefix : {shown + ": ", "asset bundle \"" + shown + "\": "}) {
        // At most one prefix is cut, and only the view moves: "<path>: no access" becomes "no
        // access". A reason that was nothing but the prefix ends up empty and gets the general
        // wording below.
        if (reason.starts_with(prefix)) {
            reason.remove_prefix(prefix.size());
            break;
        }
    }
    failure = "The project \"" + assetName + "\" cannot be read from the bundle \"" + shown +
              "\": " + std::string(reason.empty() ? "it cannot be read" : reason);
}

float QarnProjectAssetBundleLoader::Progress() const {
    // With the bundle request at 0.6 and `progress` at 0 this gives 0.3; with `progress` at 0.5
    // and the asset request at 0.4, 0.7.
    return loadRequest ? progress + 0.5F * loadRequest->Progress() : progress;
}

}  // namespace QarnFramework
