#pragma once

#include "framework/core/assets/asset_settings.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

using QarnProjectLoaded = Callback<void(Ref<QarnProjectAsset>)>;

/// Takes the project out of an asset bundle.
class QarnProjectAssetBundleLoader : public BaseData {
    QARN_DECLARE(QarnProjectAssetBundleLoader);

public:
    std::string assetName;
    std::string assetBundleName;
    ApplicationPathType pathOrigin = ApplicationPathType::DataPath;
    std::string path;
    AssetBundleLoadType loadType = AssetBundleLoadType::LoadFromFile;
    bool loadAsync = false;

    /// None when the bundle cannot be read or holds no such project; `Failure` then says why.
    Ref<QarnProjectAsset> GetProjectAsset();
    /// Calls `loaded` once, with the project or with none.
    Routine GetProjectAssetAsync(QarnProjectLoaded loaded);
    /// The first half is the bundle's, the second the asset's.
    float Progress() const;
    /// Why the last load gave no project, naming the project and the bundle; empty after one that gave it.
    const std::string& Failure() const { return failure; }

private:
    std::string BundlePath() const;
    /// Throws an error that gives the reason when the bundle cannot even be asked for.
    Ref<BundleRequest> RequestBundle() const;
    /// The project of the bundle that was read, or none with `failure` said.
    Ref<QarnProjectAsset> Found(Ref<QarnProjectAsset> project);
    void Fail(std::string_view reason);

    float progress = 0;
    Ref<LoadRequest> loadRequest;
    std::string failure;
};

}  // namespace QarnFramework
