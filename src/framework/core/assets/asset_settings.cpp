/*
 * Turns stored path and bundle settings into full paths and loads the bundles they name.
 * `ApplicationPath` resolves a folder against one of the application's own, `AssetBundleSettings`
 * picks between its own folder and load type and the game-wide defaults, and `AssetSettings` holds
 * those defaults and the list of bundles to load. The defaults are read through
 * `Qarn::GameSettings()` when they are needed, so the game settings have to be in place before a
 * bundle is resolved with them.
 */
#include "framework/core/assets/asset_settings.h"

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/core/assets/asset_source_cache.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(ApplicationPath, BaseData) {
    QARN_STORED(pathOrigin, path);
    QARN_MEANS(pathOrigin,
               "The folder `path` starts from: the game folder, the player's folder, the game's streaming folder or "
               "the player's cache folder; none, `path` is taken as it is written.");
    QARN_MEANS(path, "The folder below `pathOrigin`.");
}

QARN_CLASS(AssetBundleSettings, BaseData) {
    QARN_STORED(assetBundleName, ownPath, path, loadType);
    QARN_MEANS(assetBundleName, "The bundle's file name, within `path` or the game settings' bundle folder.");
    QARN_MEANS(ownPath, "Uses `path` and `loadType` in place of the game settings' bundle folder and way of loading.");
    QARN_MEANS(path, "The folder the bundle lies in, with `ownPath`.");
    QARN_MEANS(loadType, "How the bundle is loaded, with `ownPath`.");
}

QARN_CLASS(AssetSettings, BaseData) {
    QARN_STORED(unloadResourcesOnSceneChange, unloadAssetBundlesOnSceneChange, defaultAssetBundlePath,
                defaultAssetBundleLoadType, loadAssetBundle);
    QARN_MEANS(unloadResourcesOnSceneChange,
               "A scene change forgets the resources found so far and unloads those no longer used.");
    QARN_MEANS(unloadAssetBundlesOnSceneChange, "A scene change unloads every asset bundle loaded so far.");
    QARN_MEANS(defaultAssetBundlePath, "The folder that asset bundles without a path of their own are loaded from.");
    QARN_MEANS(defaultAssetBundleLoadType,
               "How asset bundles without their own path are loaded: from the file, or read into memory first.");
    QARN_MEANS(loadAssetBundle, "The asset bundles loaded when the game starts.");
}

std::string ApplicationPath::GetPath(ApplicationPathType origin, const std::string& path) {
    switch (origin) {
        case ApplicationPathType::DataPath:
            return Files::Join(Folders::Data(), path);
        case ApplicationPathType::PersistentDataPath:
            return Files::Join(Folders::PersistentData(), path);
        case ApplicationPathType::StreamingAssetsPath:
            return Files::Join(Folders::StreamingAssets(), path);
        case ApplicationPathType::TemporaryCachePath:
            return Files::Join(Folders::TemporaryCache(), path);
        // Leaves the switch for the plain return below, so with `None` the path `Mods/Art` stays
        // `Mods/Art`, while `DataPath` would join it to the data folder.
        case ApplicationPathType::None:
            break;
    }
    return path;
}

void AssetBundleSettings::SetOwnPath(bool value) {
    // Setting the same value again must not reach the assignments below, which would replace a
    // folder already chosen with a fresh streaming one. Switching off and on again does lose that
    // folder.
    if (value == ownPath) {
        return;
    }
    ownPath = value;
    path = value ? Make<ApplicationPath>(ApplicationPathType::StreamingAssetsPath) : Ref<ApplicationPath>();
}

AssetBundleLoadType AssetBundleSettings::LoadType() const {
    return ownPath ? loadType : Qarn::GameSettings()->assetSettings->defaultAssetBundleLoadType;
}

std::string AssetBundleSettings::GetBundlePath() const {
    // A record with `ownPath` set but no `path` uses the default folder, yet `LoadType` goes by
    // `ownPath` alone and still gives the record's own load type.
    const Ref<ApplicationPath> folder =
        ownPath && path ? path : Qarn::GameSettings()->assetSettings->defaultAssetBundlePath;
    return Files::Join(folder ? folder->Get() : std::string(), assetBundleName);
}

Ref<AssetBundle> AssetBundleSettings::LoadBundle() const {
    return AssetSourceCache::Instance()->LoadAssetBundle(GetBundlePath(), LoadType());
}

void AssetSettings::LoadAssetBundles() const {
    for (auto bundle : loadAssetBundle) {
        if (bundle) {
            // The returned bundle is dropped: the call is made to have `AssetSourceCache` load it
            // ahead of use.
            bundle->LoadBundle();
        }
    }
}

}  // namespace QarnFramework
