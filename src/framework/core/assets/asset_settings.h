#pragma once

#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

enum class ApplicationPathType : int { None, DataPath, PersistentDataPath, StreamingAssetsPath, TemporaryCachePath };

enum class AssetBundleLoadType : int { LoadFromFile, LoadFromMemory };

/// A folder, given from one of the application's own.
class ApplicationPath : public BaseData {
    QARN_DECLARE(ApplicationPath);

public:
    ApplicationPathType pathOrigin = ApplicationPathType::DataPath;
    std::string path;

    ApplicationPath() = default;
    explicit ApplicationPath(ApplicationPathType origin) : pathOrigin(origin) {}

    static std::string GetPath(ApplicationPathType origin, const std::string& path);
    std::string Get() const { return GetPath(pathOrigin, path); }
};

/// Names one asset bundle. Without a path of its own it lies where the game's `AssetSettings` say.
class AssetBundleSettings : public BaseData {
    QARN_DECLARE(AssetBundleSettings);

public:
    std::string assetBundleName;
    bool ownPath = false;
    Ref<ApplicationPath> path;
    AssetBundleLoadType loadType = AssetBundleLoadType::LoadFromFile;

    AssetBundleSettings() = default;
    explicit AssetBundleSettings(std::same_as<bool> auto useOwnPath) { SetOwnPath(useOwnPath); }
    explicit AssetBundleSettings(std::string name) : assetBundleName(std::move(name)) {}

    const std::string& Name() const { return assetBundleName; }
    void SetOwnPath(bool value);
    AssetBundleLoadType LoadType() const;
    std::string GetBundlePath() const;
    Ref<AssetBundle> LoadBundle() const;
};

/// Where the game's bundles are, which of them load at the start, and what is dropped at a scene change.
class AssetSettings : public BaseData {
    QARN_DECLARE(AssetSettings);

public:
    bool unloadResourcesOnSceneChange = false;
    bool unloadAssetBundlesOnSceneChange = false;
    Ref<ApplicationPath> defaultAssetBundlePath = Make<ApplicationPath>(ApplicationPathType::StreamingAssetsPath);
    AssetBundleLoadType defaultAssetBundleLoadType = AssetBundleLoadType::LoadFromFile;
    List<Ref<AssetBundleSettings>> loadAssetBundle;

    void LoadAssetBundles() const;
};

}  // namespace QarnFramework
